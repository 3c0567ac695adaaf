// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/printer_setup_values.h"

#include <algorithm>

namespace lobirex::app {

namespace {

// Returns the position of the first item whose value equals `value`, so a duplicated value
// resolves to its earlier entry. An unset value or one the list lacks gives -1. For example, with
// values {300, 600} and value 600 the result is 1.
int positionOf(const std::vector<SetupItem>& items, const std::optional<int>& value) {
  if (!value) return -1;
  const auto it = std::find_if(items.begin(), items.end(),
                               [&](const SetupItem& item) { return item.value == *value; });
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// The paper the settings name: a size of the printer's own when they hold one, else a
// standard paper.
int paperPositionOf(const std::vector<PaperItem>& papers, const PrinterSettings& s) {
  // When the settings hold both a custom width and a custom height, the paper is matched by size
  // alone and its paperId is ignored. Otherwise it is matched by paperId. Settings with neither
  // match no paper, which gives -1.
  const auto it = std::find_if(papers.begin(), papers.end(), [&](const PaperItem& p) {
    if (s.customWidthTenthMm && s.customHeightTenthMm) {
      return p.widthTenthMm == s.customWidthTenthMm && p.heightTenthMm == s.customHeightTenthMm;
    }
    return s.paperId && p.paperId == s.paperId;
  });
  return it == papers.end() ? -1 : static_cast<int>(it - papers.begin());
}

// The wanted position, else the default's, else the first of a list that is not empty.
int firstOf(int wanted, int byDefault, std::size_t size) {
  // For example, wanted -1 and default 2 gives 2; both -1 with three entries gives 0; both -1 with
  // an empty list gives -1.
  if (wanted >= 0) return wanted;
  if (byDefault >= 0) return byDefault;
  return size > 0 ? 0 : -1;
}

// An empty list accepts only -1, while a non-empty list refuses -1, so every list the printer
// offers must have a selection. With a size of 3, positions 0 to 2 pass and -1 and 3 fail.
bool within(int position, std::size_t size) {
  return size == 0 ? position == -1 : position >= 0 && position < static_cast<int>(size);
}

// A negative position yields no value, which leaves that setting to the printer. Callers keep any
// non-negative position inside the list.
std::optional<int> valueAt(const std::vector<SetupItem>& items, int position) {
  if (position < 0) return std::nullopt;
  return items[static_cast<std::size_t>(position)].value;
}

// The settings the form shows, as the printer would use them.
PrinterSettings settingsOf(const PrinterSetupValues& v) {
  // With no printer chosen, every setting of the default-constructed result stays unset.
  PrinterSettings s;
  const PrinterOffer* offer = v.chosen();
  if (!offer) return s;
  // Both the id and the size are copied, so that paperPositionOf on another printer can match a
  // printer's own paper by its size.
  if (v.cmbPaperSize >= 0) {
    const PaperItem& paper = offer->papers[static_cast<std::size_t>(v.cmbPaperSize)];
    s.paperId = paper.paperId;
    s.customWidthTenthMm = paper.widthTenthMm;
    s.customHeightTenthMm = paper.heightTenthMm;
  }
  s.landscape = v.optLandscape;
  s.paperSource = valueAt(offer->sources, v.cmbPaperSource);
  s.resolution = valueAt(offer->qualities, v.cmbQuality);
  // Colour is set only when a colour entry is chosen; any non-zero value means colour.
  if (const std::optional<int> color = valueAt(offer->colors, v.cmbColor)) s.color = *color != 0;
  s.duplex = valueAt(offer->duplexModes, v.cmbDuplex);
  return s;
}

// Shows `wanted` on the printer at `index`, each setting it does not offer at its default.
void showOn(PrinterSetupValues& v, int index, const PrinterSettings& wanted) {
  // The index must lie within `printers`; shown() and choosePrinter() ensure this before calling.
  v.cmbPrinter = index;
  const PrinterOffer& offer = v.printers[static_cast<std::size_t>(index)];
  const PrinterSettings& d = offer.defaults;
  // Turns the bool setting into the 1/0 value that the colors list holds.
  const auto color = [](const std::optional<bool>& c) -> std::optional<int> {
    if (!c) return std::nullopt;
    return *c ? 1 : 0;
  };
  // Every list follows the same order: the wanted value's position, else the printer default's
  // position, else the first entry, else -1 for a list the printer does not offer.
  v.cmbPaperSize = firstOf(paperPositionOf(offer.papers, wanted), paperPositionOf(offer.papers, d),
                           offer.papers.size());
  v.cmbPaperSource = firstOf(positionOf(offer.sources, wanted.paperSource),
                             positionOf(offer.sources, d.paperSource), offer.sources.size());
  // Landscape falls back from the wanted value to the printer's default, then to portrait.
  v.optLandscape = wanted.landscape.value_or(d.landscape.value_or(false));
  v.cmbQuality = firstOf(positionOf(offer.qualities, wanted.resolution),
                         positionOf(offer.qualities, d.resolution), offer.qualities.size());
  v.cmbColor = firstOf(positionOf(offer.colors, color(wanted.color)),
                       positionOf(offer.colors, color(d.color)), offer.colors.size());
  v.cmbDuplex = firstOf(positionOf(offer.duplexModes, wanted.duplex),
                        positionOf(offer.duplexModes, d.duplex), offer.duplexModes.size());
}

}  // namespace

PrinterSetupValues PrinterSetupValues::shown(const PrinterInfo& current,
                                             std::vector<PrinterOffer> printers) {
  PrinterSetupValues v;
  v.printers = std::move(printers);
  // With no printers, every position, cmbPrinter included, stays -1, so chosen() is null and
  // check() reports cmbPrinter.
  if (v.printers.empty()) return v;
  const auto it = std::find_if(v.printers.begin(), v.printers.end(), [&](const PrinterOffer& p) {
    return samePrinterName(p.name, current.name);
  });
  if (it == v.printers.end()) {
    // Empty settings make every setting take the first printer's defaults.
    showOn(v, 0, {});
  } else {
    showOn(v, static_cast<int>(it - v.printers.begin()), current.settings);
  }
  return v;
}

void PrinterSetupValues::choosePrinter(int index) {
  if (index < 0 || index >= static_cast<int>(printers.size())) return;
  // settingsOf must read the old printer's positions before showOn overwrites cmbPrinter and the
  // positions. An out-of-range index leaves the form unchanged.
  showOn(*this, index, settingsOf(*this));
}

const PrinterOffer* PrinterSetupValues::chosen() const {
  if (cmbPrinter < 0 || cmbPrinter >= static_cast<int>(printers.size())) return nullptr;
  return &printers[static_cast<std::size_t>(cmbPrinter)];
}

std::optional<FieldError> PrinterSetupValues::check() const {
  const PrinterOffer* offer = chosen();
  // The first failing field is returned: the printer first, then the lists in form order.
  if (!offer) return FieldError{"cmbPrinter"};
  if (!within(cmbPaperSize, offer->papers.size())) return FieldError{"cmbPaperSize"};
  if (!within(cmbPaperSource, offer->sources.size())) return FieldError{"cmbPaperSource"};
  if (!within(cmbQuality, offer->qualities.size())) return FieldError{"cmbQuality"};
  if (!within(cmbColor, offer->colors.size())) return FieldError{"cmbColor"};
  if (!within(cmbDuplex, offer->duplexModes.size())) return FieldError{"cmbDuplex"};
  return std::nullopt;
}

PrinterSetupChoice PrinterSetupValues::apply() const {
  PrinterSetupChoice choice;
  // With no printer chosen, the name stays empty and every setting stays unset.
  if (const PrinterOffer* offer = chosen()) choice.printerName = offer->name;
  choice.settings = settingsOf(*this);
  return choice;
}

}  // namespace lobirex::app
