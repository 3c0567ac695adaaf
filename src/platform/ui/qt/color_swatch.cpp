// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/color_swatch.h"

#include <QColor>
#include <QColorDialog>
#include <QMouseEvent>

namespace lobirex::ui {
namespace {

// The low byte is red, the next green, the next blue, and the top byte is ignored: 0x0000FF is red
// (255, 0, 0).
QColor toQColor(std::uint32_t c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

std::uint32_t fromQColor(const QColor& c) {
  return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
         (static_cast<std::uint32_t>(c.blue()) << 16);
}

}  // namespace

std::optional<std::uint32_t> FormColorDialog::choose() {
  // The chooser starts on the form's last choice, not on the calling swatch's colour; a cancel
  // leaves m_last unchanged.
  const std::optional<std::uint32_t> chosen = m_service.chooseColor(m_last);
  if (chosen) m_last = *chosen & 0xFFFFFF;
  // The value goes back as the service gave it, top byte included; only m_last and the swatch's
  // colour are masked.
  return chosen;
}

ColorSwatch::ColorSwatch(FormColorDialog& dialog, QWidget* parent)
    : QFrame(parent), m_dialog(dialog) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(true);
  setMinimumSize(40, 20);
  // Paints the initial white background; the colorChanged emitted here has no receiver yet.
  setColor(m_color);
}

void ColorSwatch::setColor(std::uint32_t color) {
  m_color = color & 0xFFFFFF;
  QPalette p = palette();
  p.setColor(QPalette::Window, toQColor(m_color));
  setPalette(p);
  // Emitted on every call, even when the colour did not change.
  emit colorChanged(m_color);
}

void ColorSwatch::pick() {
  if (const std::optional<std::uint32_t> chosen = m_dialog.choose()) setColor(*chosen);
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent* event) {
  // Picks only when the left button is released inside the frame, so a press dragged off the
  // swatch opens nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) pick();
  QFrame::mouseReleaseEvent(event);
}

std::optional<std::uint32_t> QtColorDialogService::chooseColor(std::uint32_t start) {
  const QColor c = QColorDialog::getColor(toQColor(start), m_parent);
  // QColorDialog gives an invalid colour when the user cancels.
  if (!c.isValid()) return std::nullopt;
  return fromQColor(c);
}

}  // namespace lobirex::ui
