// SPDX-License-Identifier: GPL-3.0-or-later
// Which commands of the limit-line window can be chosen, as a pure function of the moment
// and the window's state; the window applies the result to its menu bar and popup. Items
// not listed here (Input, the line settings, symmetric output, output axes, close and the
// popup's Input) are always enabled.
#pragma once

namespace lobirex::limitlines {

enum class Moment {
  Activation,       // shown, or back from one of its dialogs
  SelectionChange,  // the user changed the grid's selection
  PopupOpen,        // the popup is about to open
  AfterDelete,
  AfterCut,
  AfterInsert,
  AfterPaste,
  AfterCopy,
};

struct CommandStates {
  // Menu bar.
  bool mnuChange = false;
  bool mnuDelete = false;
  bool mnuMove = false;
  bool mnuSoffset = false;
  // Popup.
  bool mnuPchange = false;
  bool mnuSpmove2 = false;
  bool mnuPcut = false;
  bool mnuPcopy = false;
  bool mnuPdel = false;
  bool mnuPoffset = false;
  bool mnuPins = false;
  bool mnuPpaste = false;

  bool operator==(const CommandStates&) const = default;
};

struct WindowMoment {
  Moment moment = Moment::Activation;
  int count = 0;            // SpecLineCount
  int row = 1;              // the grid's current row
  bool rangeMode = false;   // MultiSelect is -1
  bool bufferFull = false;  // Insert and Paste follow the copy buffer
};

// The states after `m`, starting from `current` (what a moment leaves alone it keeps).
CommandStates commandStates(const WindowMoment& m, const CommandStates& current);

}  // namespace lobirex::limitlines
