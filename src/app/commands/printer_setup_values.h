// SPDX-License-Identifier: GPL-3.0-or-later
// The printer set-up form without widgets: what each printer offers, what the form shows on
// opening, what follows from choosing another printer, and the choice its OK hands back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/commands/print_commands.h"
#include "app/printer_service.h"
#include "editing/style_values.h"

namespace lobirex::app {

using editing::FieldError;

// One entry of a list in the form: the setting's value and the text shown for it.
struct SetupItem {
  int value = 0;
  std::string text;
  bool operator==(const SetupItem&) const = default;
};

// A paper the printer takes: a standard one by its Qt page-size id, or one of the printer's
// own by its size.
struct PaperItem {
  std::string text;
  std::optional<int> paperId;
  std::optional<int> widthTenthMm;
  std::optional<int> heightTenthMm;
  bool operator==(const PaperItem&) const = default;
};

// What one printer offers. An empty list is a setting the printer does not report: the form
// leaves it to the printer's own default.
struct PrinterOffer {
  std::string name;
  std::vector<PaperItem> papers;
  std::vector<SetupItem> sources;      // input tray ids
  std::vector<SetupItem> qualities;    // dots per inch
  std::vector<SetupItem> colors;       // 1 colour, 0 monochrome
  std::vector<SetupItem> duplexModes;  // as PrinterSettings::duplex
  PrinterSettings defaults;            // what the printer uses when nothing is chosen
};

// The printer set-up form. The list members are indexes into the lists of the chosen
// printer's offer, -1 where it offers none.
struct PrinterSetupValues {
  std::vector<PrinterOffer> printers;
  int cmbPrinter = -1;
  int cmbPaperSize = -1;
  int cmbPaperSource = -1;
  bool optLandscape = false;
  int cmbQuality = -1;
  int cmbColor = -1;
  int cmbDuplex = -1;

  // The form on opening: the printer named as `current` (letter case aside; else the first
  // one) with the settings of `current`, each one not set or not offered taking the printer's
  // default.
  static PrinterSetupValues shown(const PrinterInfo& current, std::vector<PrinterOffer> printers);
  // Another printer chosen: each setting keeps its value where that printer offers it and
  // takes the printer's default otherwise.
  void choosePrinter(int index);
  // The chosen printer's offer; nullptr when none is chosen.
  const PrinterOffer* chosen() const;

  // Refuses a list position outside its list.
  std::optional<FieldError> check() const;
  // What OK hands back: the printer's name and its settings (the copies are not the form's).
  PrinterSetupChoice apply() const;
};

}  // namespace lobirex::app
