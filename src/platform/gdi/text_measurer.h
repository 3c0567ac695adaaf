// SPDX-License-Identifier: GPL-3.0-or-later
// Measuring text without a device: the metafile targets measure on "the printer", and a
// measuring pass measures in the window's own font. Both ask in points and get 1/1440 inch.
#pragma once

#include <string_view>

#include "platform/gdi/gdi_types.h"

namespace lobirex::gdi {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Width of the text and height of the character cell, in 1/1440 inch.
  virtual SizeF measure(const MeasureFont& font, std::string_view utf8) const = 0;
};

// A font-free stand-in for tests: every CP932 byte is half an em wide and the cell is one em
// high, so expected values can be worked out by hand.
class FixedPitchMeasurer final : public TextMeasurer {
 public:
  SizeF measure(const MeasureFont& font, std::string_view utf8) const override;
};

// The extent of a text in a logical font of a device whose logical unit is 1/1440 inch (the
// font height is in twips), rounded to whole units.
Size measureInLogicalFont(const TextMeasurer& measurer, const LogFont& font, std::string_view utf8);

}  // namespace lobirex::gdi
