// SPDX-License-Identifier: GPL-3.0-or-later
// Colour swatches: a framed label whose background is the value. A click opens the colour
// chooser of its form, which starts on the colour chosen last in that form during the run
// (black before the first choice), never on the swatch's own colour.
#pragma once

#include <QFrame>
#include <cstdint>
#include <optional>

#include "platform/ui/color_dialog_service.h"

class QWidget;

namespace lobirex::ui {

// One per form: the chooser and the colour it returned last.
class FormColorDialog {
 public:
  explicit FormColorDialog(ColorDialogService& service) : m_service(service) {}
  std::optional<std::uint32_t> choose();
  std::uint32_t lastColor() const { return m_last; }

 private:
  ColorDialogService& m_service;
  std::uint32_t m_last = 0;
};

class ColorSwatch final : public QFrame {
  Q_OBJECT
 public:
  ColorSwatch(FormColorDialog& dialog, QWidget* parent = nullptr);
  std::uint32_t color() const { return m_color; }  // 0x00BBGGRR
  void setColor(std::uint32_t color);
  // What a click does: opens the chooser and takes a chosen colour.
  void pick();

 signals:
  void colorChanged(std::uint32_t color);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  FormColorDialog& m_dialog;
  std::uint32_t m_color = 0xFFFFFF;
};

// The chooser on the screen.
class QtColorDialogService final : public ColorDialogService {
 public:
  explicit QtColorDialogService(QWidget* parent = nullptr) : m_parent(parent) {}
  std::optional<std::uint32_t> chooseColor(std::uint32_t start) override;

 private:
  QWidget* m_parent;
};

}  // namespace lobirex::ui
