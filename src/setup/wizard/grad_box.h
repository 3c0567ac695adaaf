// SPDX-License-Identifier: GPL-3.0-or-later
// The banded two-colour gradient of the installer's background: the bands as rectangles and
// colours, computed without a device, and the control's properties with their change rules.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gdi/gdi_types.h"

namespace lobirex::setup {

enum class TGradDirection { gdHorizontal = 0, gdVertical = 1 };

// One filled rectangle, right and bottom exclusive, in the control's pixels.
struct GradBand {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  gdi::ColorRef color = 0;
  bool operator==(const GradBand&) const = default;
};

// The rectangles the gradient paints, in painting order: GradStep + 2 bands of one rounded
// thickness (at least 1 pixel), then the rest of the box in the end colour when more than a
// band's thickness is left. Bands may lie partly or wholly outside the box; the device clips
// them. A rest narrower than one band stays unpainted.
std::vector<GradBand> gradBands(int width, int height, gdi::ColorRef startColor,
                                gdi::ColorRef endColor, std::uint8_t gradStep,
                                TGradDirection direction);

// The parts of `bands` that fall inside a width x height box, empty ones dropped.
std::vector<GradBand> clippedBands(const std::vector<GradBand>& bands, int width, int height);

// The gradient control's own properties. Setting a colour or the step always repaints and
// reports a change, even to the same value; the direction only when it differs.
class GradBoxProperties {
 public:
  using Notify = std::function<void()>;

  gdi::ColorRef StartColor() const { return m_startColor; }
  gdi::ColorRef EndColor() const { return m_endColor; }
  std::uint8_t GradStep() const { return m_gradStep; }
  TGradDirection Direction() const { return m_direction; }

  void setStartColor(gdi::ColorRef color);
  void setEndColor(gdi::ColorRef color);
  void setGradStep(std::uint8_t step);
  void setDirection(TGradDirection direction);

  // OnChange: called after a property was set. The repaint request comes first.
  void setOnChange(Notify onChange) { m_onChange = std::move(onChange); }
  void setRepaint(Notify repaint) { m_repaint = std::move(repaint); }

  std::vector<GradBand> bands(int width, int height) const {
    return gradBands(width, height, m_startColor, m_endColor, m_gradStep, m_direction);
  }

 private:
  void changed();

  gdi::ColorRef m_startColor = 0xFFFFFF;
  gdi::ColorRef m_endColor = 0;
  std::uint8_t m_gradStep = 128;
  TGradDirection m_direction = TGradDirection::gdVertical;
  Notify m_onChange;
  Notify m_repaint;
};

}  // namespace lobirex::setup
