// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/acceptance_checks.h"

#include <algorithm>
#include <cstddef>

#include "core/graph_file_slots.h"

namespace lobirex::editing {

namespace {

std::optional<std::string> refusedUnless(bool stored) {
  if (stored) return std::nullopt;
  return std::string(ui::kInputErrorText);
}

// The label as the axis holds it; null for one it does not hold (the check then asks
// whether a new label fits beside the others).
const core::ScaleLabel* labelOf(const core::Axis& axis, int label) {
  if (label < 1 || label > std::clamp<int>(axis.ScaleLabelCount, 0, core::kMaxScaleLabels))
    return nullptr;
  return &axis.scaleLabels[static_cast<std::size_t>(label)];
}

// A label (text, face) fits when the other labels leave room for it.
AcceptanceCheck scaleLabelCheck(const core::Axis& axis, int label, bool textChanges) {
  const core::ScaleLabel* l = labelOf(axis, label);
  std::string kept = l ? (textChanges ? l->ScaleLabelFontName : l->ScaleLabelText) : std::string();
  const std::size_t others = core::scaleLabelSlotBytes(axis, label);
  return [kept = std::move(kept), others, textChanges](std::string_view value) {
    const std::string_view text = textChanges ? value : std::string_view(kept);
    const std::string_view face = textChanges ? std::string_view(kept) : value;
    return refusedUnless(core::fileKeepsText(value) &&
                         others + core::scaleLabelBytes(text, face) <= core::kScaleLabelSlot);
  };
}

}  // namespace

AcceptanceCheck textObjectTextCheck(std::string fontName) {
  return [face = std::move(fontName)](std::string_view text) {
    return refusedUnless(core::fileKeepsText(text) && core::textObjectFits(text, face));
  };
}

AcceptanceCheck textObjectFaceCheck(std::string text) {
  return [text = std::move(text)](std::string_view face) {
    return refusedUnless(core::fileKeepsText(face) && core::textObjectFits(text, face));
  };
}

AcceptanceCheck scaleLabelTextCheck(const core::Axis& axis, int label) {
  return scaleLabelCheck(axis, label, true);
}

AcceptanceCheck scaleLabelFaceCheck(const core::Axis& axis, int label) {
  return scaleLabelCheck(axis, label, false);
}

}  // namespace lobirex::editing
