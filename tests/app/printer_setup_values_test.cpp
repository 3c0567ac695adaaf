// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/printer_setup_values.h"

#include <gtest/gtest.h>

namespace lobirex::app {
namespace {

// Paper ids shared by both printers' offers and by the settings, so a paper chosen on one printer
// can be found on the other.
constexpr int kA4 = 1;
constexpr int kA3 = 2;

// An office printer with two trays, two resolutions, colour and duplex; A4, A3 and a paper of
// its own size.
PrinterOffer office() {
  // Banner has no id, only a size of 1000 by 3000 tenths of a millimetre. The defaults sit at the
  // second place in the source and quality lists, and at the first place for colour and duplex.
  PrinterOffer o;
  o.name = "Office";
  o.papers = {{"A4", kA4, {}, {}}, {"A3", kA3, {}, {}}, {"Banner", {}, 1000, 3000}};
  o.sources = {{1, "Lower"}, {6, "Auto"}};
  o.qualities = {{300, "300 dpi"}, {600, "600 dpi"}};
  o.colors = {{1, "Color"}, {0, "Mono"}};
  o.duplexModes = {{0, "None"}, {2, "Long side"}};
  o.defaults.paperId = kA4;
  o.defaults.paperSource = 6;
  o.defaults.resolution = 600;
  o.defaults.color = true;
  o.defaults.duplex = 0;
  o.defaults.landscape = false;
  return o;
}

// The PDF printer: papers, one resolution and colour, no trays and no duplex.
PrinterOffer pdf() {
  // The source and duplex lists are left empty, so their positions come out as -1.
  PrinterOffer o;
  o.name = "PDF";
  o.papers = {{"A4", kA4, {}, {}}, {"A3", kA3, {}, {}}};
  o.qualities = {{300, "300 dpi"}};
  o.colors = {{1, "Color"}, {0, "Mono"}};
  o.defaults.paperId = kA4;
  o.defaults.resolution = 300;
  o.defaults.color = true;
  return o;
}

// Only the name and settings are filled in; default settings stand for nothing chosen yet.
PrinterInfo printerNamed(const std::string& name, PrinterSettings settings = {}) {
  PrinterInfo info;
  info.name = name;
  info.settings = settings;
  return info;
}

// Gathers the control positions so that one comparison checks them all, and operator<< prints them
// in failure messages.
struct Positions {
  int printer, paper, source, quality, color, duplex;
  bool landscape;
  bool operator==(const Positions&) const = default;
};

Positions positions(const PrinterSetupValues& v) {
  return {v.cmbPrinter, v.cmbPaperSize, v.cmbPaperSource, v.cmbQuality,
          v.cmbColor,   v.cmbDuplex,    v.optLandscape};
}

std::ostream& operator<<(std::ostream& out, const Positions& p) {
  return out << p.printer << " " << p.paper << " " << p.source << " " << p.quality << " " << p.color
             << " " << p.duplex << (p.landscape ? " landscape" : " portrait");
}

// The offers are {pdf, office}, so Office is at position 1. In the first case the name matches
// without regard to case, and the 1000x3000 size matches Banner at paper position 2. Source 1 maps
// to position 0, 300 dpi to 0, mono to colour position 1 and duplex 2 to position 1. Unoffered
// values fall back to the defaults, giving the same positions as nothing chosen. An unknown
// printer opens on position 0, the PDF printer, with its own defaults, and landscape is dropped.
TEST(PrinterSetupValues, OpensOnTheCurrentPrinterWithItsSettingsElseItsDefaults) {
  PrinterSettings chosen;
  chosen.customWidthTenthMm = 1000;
  chosen.customHeightTenthMm = 3000;
  chosen.paperSource = 1;
  chosen.resolution = 300;
  chosen.color = false;
  chosen.duplex = 2;
  chosen.landscape = true;
  PrinterSettings unoffered;
  unoffered.paperId = 99;
  unoffered.paperSource = 4;
  unoffered.resolution = 1200;
  struct Case {
    const char* what;
    PrinterInfo current;
    Positions expected;
  };
  const Case cases[] = {
      {"every setting chosen, the name in another case",
       printerNamed("OFFICE", chosen),
       {1, 2, 0, 0, 1, 1, true}},
      {"nothing chosen yet", printerNamed("Office"), {1, 0, 1, 1, 0, 0, false}},
      {"settings the printer does not offer",
       printerNamed("Office", unoffered),
       {1, 0, 1, 1, 0, 0, false}},
      {"a printer no longer installed", printerNamed("Gone", chosen), {0, 0, -1, 0, 0, -1, false}},
  };
  for (const Case& c : cases) {
    // The order of the offers list decides the cmbPrinter positions.
    const PrinterSetupValues v = PrinterSetupValues::shown(c.current, {pdf(), office()});
    EXPECT_EQ(positions(v), c.expected) << c.what;
    EXPECT_EQ(v.check(), std::nullopt) << c.what;
  }
}

TEST(PrinterSetupValues, AnotherPrinterKeepsWhatItOffersAndTakesItsDefaultsForTheRest) {
  PrinterSettings chosen;
  chosen.paperId = kA3;
  chosen.paperSource = 1;
  chosen.resolution = 600;
  chosen.color = false;
  chosen.duplex = 2;
  chosen.landscape = true;
  PrinterSetupValues v =
      PrinterSetupValues::shown(printerNamed("Office", chosen), {office(), pdf()});
  // Position 1 of {office, pdf} is the PDF printer. A3 sits at position 1 there, 600 dpi is
  // unoffered so its only resolution is used, and the empty tray and duplex lists give -1.
  v.choosePrinter(1);
  // A3, landscape and monochrome stay; the PDF printer's one resolution; no tray, no duplex.
  EXPECT_EQ(positions(v), (Positions{1, 1, -1, 0, 1, -1, true}));
  // apply leaves source and duplex at their default values because the PDF printer lists neither.
  PrinterSetupChoice choice = v.apply();
  EXPECT_EQ(choice.printerName, "PDF");
  PrinterSettings onPdf;
  onPdf.paperId = kA3;
  onPdf.landscape = true;
  onPdf.resolution = 300;
  onPdf.color = false;
  EXPECT_EQ(choice.settings, onPdf);

  // Back on the office printer: its default tray, 300 dpi kept, duplex at its default.
  v.choosePrinter(0);
  EXPECT_EQ(positions(v), (Positions{0, 1, 1, 0, 1, 0, true}));
  // An out-of-range index leaves every position unchanged.
  v.choosePrinter(7);  // no such printer: nothing changes
  EXPECT_EQ(positions(v), (Positions{0, 1, 1, 0, 1, 0, true}));
}

TEST(PrinterSetupValues, OkHandsBackThePrinterAndEverySetting) {
  // The lower-case name still finds Office. The positions pick Banner, tray id 1, 300 dpi, mono
  // and duplex id 2.
  PrinterSetupValues v = PrinterSetupValues::shown(printerNamed("office"), {office(), pdf()});
  v.cmbPaperSize = 2;
  v.cmbPaperSource = 0;
  v.cmbQuality = 0;
  v.cmbColor = 1;
  v.cmbDuplex = 1;
  v.optLandscape = true;
  ASSERT_EQ(v.check(), std::nullopt);
  const PrinterSetupChoice choice = v.apply();
  EXPECT_EQ(choice.printerName, "Office");  // as the printer is listed
  PrinterSettings expected;
  expected.customWidthTenthMm = 1000;  // a paper of the printer's own size, by its size
  expected.customHeightTenthMm = 3000;
  expected.paperSource = 1;
  expected.resolution = 300;
  expected.color = false;
  expected.duplex = 2;
  expected.landscape = true;
  EXPECT_EQ(choice.settings, expected);
  EXPECT_FALSE(choice.paperRefused);
}

TEST(PrinterSetupValues, CheckRefusesAPositionOutsideItsList) {
  struct Case {
    const char* control;
    // A pointer to member lets one loop write any of the int position fields.
    int PrinterSetupValues::*member;
    int position;
  };
  // Office lists two entries in each list except papers, which has three, and there are two
  // printers. So 2 and 3 are one past the end, and -1 is refused wherever a list is offered.
  const Case cases[] = {
      {"cmbPrinter", &PrinterSetupValues::cmbPrinter, 2},
      {"cmbPrinter", &PrinterSetupValues::cmbPrinter, -1},
      {"cmbPaperSize", &PrinterSetupValues::cmbPaperSize, 3},
      {"cmbPaperSize", &PrinterSetupValues::cmbPaperSize, -1},  // the printer offers papers
      {"cmbPaperSource", &PrinterSetupValues::cmbPaperSource, 2},
      {"cmbQuality", &PrinterSetupValues::cmbQuality, -2},
      {"cmbColor", &PrinterSetupValues::cmbColor, 2},
      {"cmbDuplex", &PrinterSetupValues::cmbDuplex, 5},
  };
  for (const Case& c : cases) {
    PrinterSetupValues v = PrinterSetupValues::shown(printerNamed("Office"), {office(), pdf()});
    v.*c.member = c.position;
    const std::optional<FieldError> error = v.check();
    ASSERT_TRUE(error.has_value()) << c.control << " " << c.position;
    EXPECT_EQ(error->control, c.control);
  }
  // A list the printer does not offer holds no position.
  PrinterSetupValues onPdf = PrinterSetupValues::shown(printerNamed("PDF"), {office(), pdf()});
  EXPECT_EQ(onPdf.check(), std::nullopt);
  onPdf.cmbDuplex = 0;
  EXPECT_EQ(onPdf.check(), FieldError{"cmbDuplex"});
  EXPECT_EQ(PrinterSetupValues::shown(printerNamed("PDF"), {}).check(), FieldError{"cmbPrinter"});
}

}  // namespace
}  // namespace lobirex::app
