// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing state of a page pass: where the output goes (OutputTarget), whether the pass
// only measures (MeasureOnly, GraphExtents), and the pens, brushes, fonts, text alignment and
// marker style selected into the target's device. The primitives draw through it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/kinds.h"
#include "core/name_tables.h"
#include "core/piece_budget.h"
#include "platform/gdi/device.h"
#include "platform/gdi/text_measurer.h"

namespace lobirex::core {

// OutputTarget codes (core/kinds.h). Any other value draws nothing.
inline constexpr std::int16_t kTargetScreen = stored(OutputTarget::Screen);
inline constexpr std::int16_t kTargetPrinter = stored(OutputTarget::Printer);
inline constexpr std::int16_t kTargetWindowsMetafile = stored(OutputTarget::WindowsMetafile);
inline constexpr std::int16_t kTargetEnhancedMetafile = stored(OutputTarget::EnhancedMetafile);

// What a measuring pass met, in page millimetres. The start values mean "nothing yet".
struct GraphExtents {
  float ExtentMinX = 100000.0f;
  float ExtentMaxX = -100000.0f;
  float ExtentMinY = 100000.0f;
  float ExtentMaxY = -100000.0f;

  // Back to the start values, before a measuring pass.
  void Reset() { *this = GraphExtents{}; }
  // Widens the box by a point.
  void Widen(float x, float y);
};

// The tools and text state of the pass in progress; carried over from pass to pass.
struct GdiSelection {
  gdi::Handle NewPen = 0;
  gdi::Handle OldPen = 0;
  gdi::Handle NewBrush = 0;
  gdi::Handle OldBrush = 0;
  gdi::Handle NewFont = 0;
  gdi::Handle OldFont = 0;
  gdi::LogFont CurrentLogFont;    // the description fonts are created from; persists
  float CurrentFontSize = 0.0f;   // mm
  std::string CurrentFontName;    // not written while measuring
  float CurrentFontAngle = 0.0f;  // degrees, counter-clockwise
  std::int16_t CurrentMarkerType = 0;
  float CurrentMarkerSize = 0.0f;   // mm
  std::int16_t TextAlignHoriz = 0;  // 0 left, 1 center, 2 right
  std::int16_t TextAlignVert = 0;   // 0 top, 1 middle, 2 bottom
};

// One per program run, owned by the application. `form` is the window's own device (the main
// window or the preview), used for the screen target and for measuring; PrinterDC and
// MetafileDC are set by the print and export commands for their passes. `k` is the device
// units per page millimetre of the current view (|ViewScreenWidth| / |ViewWidthMm|).
class DrawingState {
 public:
  // `fonts` is the offered font list, built once at start-up; it must outlive this state.
  explicit DrawingState(const OfferedFonts& fonts) : m_fonts(&fonts) {}

  std::int16_t OutputTarget = kTargetScreen;
  std::int16_t MeasureOnly = 0;  // -1 during a measuring pass
  GraphExtents Extents;
  GdiSelection Selection;
  gdi::Device* PrinterDC = nullptr;
  gdi::Device* MetafileDC = nullptr;
  // A Windows metafile too large for 16-bit coordinates is drawn at 1440 / n units per inch:
  // n, a divisor of 1440; 1 whenever the picture fits.
  std::int16_t MetafileUnitDivisor = 1;
  // Measures text for the metafile targets, as the printer renders it; where no printer
  // answers, a measurer of the same fonts at 1440 units per inch (gdi::QtTextMeasurer).
  const gdi::TextMeasurer* PrinterTextMeasurer = nullptr;
  // Size in device units of the text block DrawTextRotated last wrote to the screen; the
  // axis drawers take a title's hit rectangle from it.
  float LastTextX = 0.0f;
  float LastTextY = 0.0f;
  // The dash pieces and spaced markers this pass may still draw; the page pass refills it.
  core::PieceBudget PieceBudget;
  // Set by an axis drawer whose scale-label rebuild needed more labels than the table
  // holds; the caller reports it once after the pass and clears it.
  bool ScaleLabelOverflow = false;

  bool measuring() const { return MeasureOnly == -1; }
  // The device of the current target; nullptr when the target draws nothing.
  gdi::Device* TargetDevice(gdi::Device& form) const;

  void SelectPen(gdi::Device& form, float k, float widthMm, gdi::ColorRef color);
  void SelectBrush(gdi::Device& form, std::int16_t fillFlag, gdi::ColorRef color);
  void SelectPenAndBrush(gdi::Device& form, float k, std::int16_t markerType, float markerSize,
                         float penWidthMm, gdi::ColorRef penColor, std::int16_t fillFlag,
                         gdi::ColorRef fillColor);
  // angle in degrees, counter-clockwise; any whole number is accepted.
  void SelectFont(gdi::Device& form, float k, std::string_view faceName, float sizeMm,
                  gdi::ColorRef color, std::int32_t angle, std::int16_t bold, std::int16_t italic,
                  std::int16_t transparent);
  void RestoreFont(gdi::Device& form);
  void RestoreBrush(gdi::Device& form);
  void SetTextAlignment(gdi::Device& form, std::int16_t horizontal, std::int16_t vertical);

  // The font description the clipboard and metafile export set before their passes; it
  // stays for every later font on every target.
  void PresetExportLogFont();

 private:
  bool validTarget() const {
    return OutputTarget >= kTargetScreen && OutputTarget <= kTargetEnhancedMetafile;
  }

  // Selects the replaced tool again and deletes the one that was selected.
  void restoreTool(gdi::Device& form, gdi::Handle oldTool, gdi::Handle newTool);

  const OfferedFonts* m_fonts;
};

}  // namespace lobirex::core
