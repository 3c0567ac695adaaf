// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitlines/command_states.h"

namespace lobirex::limitlines {

// Starts from a copy of `current` and overwrites only what the moment decides; every moment then
// sets popup Insert and Paste from bufferFull, so AfterCopy changes just those two.
CommandStates commandStates(const WindowMoment& m, const CommandStates& current) {
  CommandStates s = current;
  // "On": the current row holds a line.
  const bool on = m.row >= 1 && m.row <= m.count;
  const auto setBar = [&s](bool change, bool del, bool move, bool offset) {
    s.mnuChange = change;
    s.mnuDelete = del;
    s.mnuMove = move;
    s.mnuSoffset = offset;
  };
  switch (m.moment) {
    case Moment::Activation: {
      // By the count alone: the commands themselves do nothing on a row without a line.
      const bool any = m.count > 0;
      setBar(any, any, any, any);
      s.mnuPchange = s.mnuPcut = s.mnuPcopy = s.mnuPdel = s.mnuPoffset = any;
      break;
    }
    case Moment::SelectionChange:
      // With a range selected, Change and Move stay off even on a line row, while Delete and
      // Offset follow whether the current row holds a line.
      if (m.rangeMode) {
        setBar(false, on, false, on);
      } else {
        setBar(on, on, on, on);
      }
      break;
    case Moment::PopupOpen: {
      // Change, Move, Cut and Copy need one line row outside range mode; Delete and Offset only
      // need the current row to hold a line.
      const bool single = on && !m.rangeMode;
      s.mnuPchange = s.mnuSpmove2 = s.mnuPcut = s.mnuPcopy = single;
      s.mnuPdel = s.mnuPoffset = on;
      break;
    }
    case Moment::AfterDelete:
    case Moment::AfterCut:
      // The bar keeps its states while the current row still holds a line; it is cleared when none
      // does, e.g. after the last line goes and count is 0.
      if (!on) setBar(false, false, false, false);
      break;
    case Moment::AfterInsert:
      setBar(on, on, on, on);
      break;
    case Moment::AfterPaste:
      // Offset keeps whatever state it had before the paste.
      setBar(on, on, on, s.mnuSoffset);
      break;
    case Moment::AfterCopy:
      break;
  }
  s.mnuPins = s.mnuPpaste = m.bufferFull;
  return s;
}

}  // namespace lobirex::limitlines
