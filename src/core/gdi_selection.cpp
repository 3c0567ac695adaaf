// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gdi_selection.h"

#include <algorithm>

#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace lobirex::core {
namespace {

// Faces that are not offered are selected with the values the offered list gives every
// face outside the preferred set.
constexpr std::uint8_t kOtherCharSet = 1;
constexpr std::uint8_t kOtherPitchFamily = 0;
// The face field holds at most 31 bytes of the Japanese code page and a closing zero.
constexpr int kFaceBytes = 31;

}  // namespace

void GraphExtents::Widen(float x, float y) {
  if (x < ExtentMinX) ExtentMinX = x;
  if (x > ExtentMaxX) ExtentMaxX = x;
  if (y < ExtentMinY) ExtentMinY = y;
  if (y > ExtentMaxY) ExtentMaxY = y;
}

gdi::Device* DrawingState::TargetDevice(gdi::Device& form) const {
  const std::optional<core::OutputTarget> target = outputTargetOf(OutputTarget);
  if (!target) return nullptr;
  switch (*target) {
    case OutputTarget::Screen:
      return &form;
    case OutputTarget::Printer:
      return PrinterDC;
    case OutputTarget::WindowsMetafile:
    case OutputTarget::EnhancedMetafile:
      return MetafileDC;
  }
  return nullptr;
}

void DrawingState::SelectPen(gdi::Device& form, float k, float widthMm, gdi::ColorRef color) {
  if (measuring()) return;
  gdi::Device* dev = TargetDevice(form);
  if (!dev) return;
  // The width in device units is computed wide and kept within what a pen can hold: a thick
  // line at a high zoom must not wrap round to a thin or negative one.
  std::int32_t w = text::roundToDevice(static_cast<double>(k) * widthMm);
  w = std::clamp(w, 1, std::max(1, dev->caps().maxPenWidth));
  Selection.NewPen = dev->createPen({gdi::PenStyle::Solid, w, color});
  Selection.OldPen = dev->selectObject(Selection.NewPen);
  if (Selection.OldPen != 0) dev->deleteObject(Selection.OldPen);
}

void DrawingState::SelectBrush(gdi::Device& form, std::int16_t fillFlag, gdi::ColorRef color) {
  if (measuring()) return;
  gdi::Device* dev = TargetDevice(form);
  if (!dev) return;
  const gdi::LogBrush brush = fillFlag == -1 ? gdi::LogBrush{gdi::BrushStyle::Solid, color}
                                             : gdi::LogBrush{gdi::BrushStyle::Hollow, 0};
  Selection.NewBrush = dev->createBrush(brush);
  Selection.OldBrush = dev->selectObject(Selection.NewBrush);
}

void DrawingState::restoreTool(gdi::Device& form, gdi::Handle oldTool, gdi::Handle newTool) {
  if (measuring()) return;
  gdi::Device* dev = TargetDevice(form);
  if (!dev) return;
  if (oldTool != 0) dev->selectObject(oldTool);
  dev->deleteObject(newTool);
}

void DrawingState::RestoreBrush(gdi::Device& form) {
  restoreTool(form, Selection.OldBrush, Selection.NewBrush);
}

void DrawingState::SelectPenAndBrush(gdi::Device& form, float k, std::int16_t markerType,
                                     float markerSize, float penWidthMm, gdi::ColorRef penColor,
                                     std::int16_t fillFlag, gdi::ColorRef fillColor) {
  if (!validTarget()) return;
  Selection.CurrentMarkerType = markerType;
  Selection.CurrentMarkerSize = markerSize;
  SelectPen(form, k, penWidthMm, penColor);
  SelectBrush(form, fillFlag, fillColor);
}

void DrawingState::SelectFont(gdi::Device& form, float k, std::string_view faceName, float sizeMm,
                              gdi::ColorRef color, std::int32_t angle, std::int16_t bold,
                              std::int16_t italic, std::int16_t transparent) {
  if (!validTarget()) return;
  Selection.CurrentFontAngle = static_cast<float>(angle);
  if (measuring()) {
    // The window's own font measures the texts of a measuring pass; no font object is made.
    gdi::MeasureFont mf;
    mf.face = std::string(faceName);
    mf.points = std::max(1.0, static_cast<double>(k) * sizeMm / 20.0);
    mf.color = color;
    form.setWindowFont(mf);
    Selection.CurrentFontSize = sizeMm;
    return;
  }
  gdi::Device* dev = TargetDevice(form);
  if (!dev) return;
  Selection.CurrentFontSize = sizeMm;
  Selection.CurrentFontName = std::string(faceName);

  gdi::LogFont& lf = Selection.CurrentLogFont;
  const std::int32_t h = text::roundToDevice(static_cast<double>(k) * sizeMm);
  lf.height = -std::max(h, 1);
  const OfferedFonts& fonts = *m_fonts;
  const int count = std::min<int>(fonts.FontCount, static_cast<int>(fonts.FontList.size()) - 1);
  int found = 0;
  for (int i = 1; i <= count; ++i) {
    if (fonts.FontList[static_cast<std::size_t>(i)] == faceName) {
      found = i;
      break;
    }
  }
  lf.faceName = text::utf8PrefixWithinCp932Bytes(faceName, kFaceBytes);
  if (found != 0) {
    const auto at = static_cast<std::size_t>(found);
    lf.charSet = at < fonts.FontCharSet.size() ? fonts.FontCharSet[at] : kOtherCharSet;
    lf.pitchAndFamily =
        at < fonts.FontPitchFamily.size() ? fonts.FontPitchFamily[at] : kOtherPitchFamily;
  } else {
    // A face that is not offered (a graph from another machine) keeps its own name, so the
    // font it renders in comes from that name alone, never from the face drawn before it.
    lf.charSet = kOtherCharSet;
    lf.pitchAndFamily = kOtherPitchFamily;
  }
  // Tenths of a degree, from an angle brought into (-360, 360) first: any direction of a free
  // text fits, where the plain product would overflow.
  lf.escapement = (angle % 360) * 10;
  lf.weight = bold == -1 ? 700 : 400;
  lf.italic = italic == -1 ? 1 : 0;

  Selection.NewFont = dev->createFont(lf);
  Selection.OldFont = dev->selectObject(Selection.NewFont);
  dev->setTextColor(color);
  dev->setBkMode(transparent == -1 ? gdi::BkMode::Transparent : gdi::BkMode::Opaque);
}

void DrawingState::RestoreFont(gdi::Device& form) {
  restoreTool(form, Selection.OldFont, Selection.NewFont);
}

void DrawingState::SetTextAlignment(gdi::Device& form, std::int16_t horizontal,
                                    std::int16_t vertical) {
  if (!validTarget()) return;
  Selection.TextAlignHoriz = horizontal;
  Selection.TextAlignVert = vertical;
  if (measuring()) return;
  gdi::Device* dev = TargetDevice(form);
  if (!dev) return;
  unsigned flags = gdi::ta::kLeft;
  if (horizontal == 1) {
    flags = gdi::ta::kCenter;
  } else if (horizontal == 2) {
    flags = gdi::ta::kRight;
  }
  dev->setTextAlign(flags | gdi::ta::kTop | gdi::ta::kNoUpdateCp);
}

void DrawingState::PresetExportLogFont() {
  gdi::LogFont& lf = Selection.CurrentLogFont;
  lf.width = 0;
  lf.escapement = 0;
  lf.orientation = 0;
  lf.weight = 400;
  lf.italic = 0;
  lf.underline = 0;
  lf.strikeOut = 0;
  lf.outPrecision = 3;
  lf.clipPrecision = 2;
  lf.quality = 1;
}

}  // namespace lobirex::core
