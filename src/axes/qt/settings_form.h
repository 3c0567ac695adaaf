// SPDX-License-Identifier: GPL-3.0-or-later
// What the settings forms of an existing axis share: their context, the builders of their
// labelled controls, and the moving of texts, ticks and colours between the controls and
// the value structs through the structs' binding tables.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "axes/settings_fields.h"
#include "core/dialog_transfer.h"
#include "core/document.h"
#include "core/name_tables.h"
#include "core/qt/form_environment.h"
#include "platform/ui/color_dialog_service.h"
#include "platform/ui/qt/color_swatch.h"
#include "platform/ui/qt/form_builders.h"
#include "platform/ui/qt/form_dialog.h"
#include "platform/ui/qt/tab_control.h"

namespace lobirex::axes {

using ui::form::qs;

class SettingsForm : public ui::FormDialog {
  Q_OBJECT
 public:
  // The axis EditAxisIndex names.
  core::Axis& axis();

 protected:
  // The axis forms caption their OK button "ＯＫ", the title forms "OK".
  SettingsForm(const core::FormEnvironment& context, const char* name, std::string_view caption,
               std::string_view okCaption = "ＯＫ");

  QLineEdit* entry(const char* name);
  QComboBox* combo(const char* name, std::span<const std::string_view> items = {});
  QComboBox* fontCombo(const char* name);
  QComboBox* sizeCombo(const char* name);
  QCheckBox* box(const char* name, std::string_view caption);
  QRadioButton* option(const char* name, std::string_view caption);
  ui::ColorSwatch* swatch(const char* name);
  // A label before `buddy` (its shortcut letter moves the focus there), named `name`.
  QLabel* label(std::string_view caption, QWidget* buddy = nullptr, const char* name = nullptr);
  // A row of a page grid: label, field and an optional note after it.
  void row(QGridLayout* grid, int r, std::string_view caption, QWidget* field,
           std::string_view after = {});
  // The same with the label named `labelName`.
  void row(QGridLayout* grid, int r, const char* labelName, std::string_view caption,
           QWidget* field);
  // A group box with a grid of its own.
  QGridLayout* frame(const char* name, std::string_view caption, QGroupBox** box = nullptr);
  // The scale-number font: fraFontSet with cmbFnNumber, cmbFsNumber, lblFcNumberd, chkbold
  // and chkItalic, labelled by lblFnNumber, lblFsNumber (lblFspoint after it) and lblFcNumber.
  QWidget* scaleFontFrame();
  // The pens of the outer frame (frame `outerName`) and of the inner lines (fraGrid) into
  // rows `r` and `r` + 1 of a page, labelled lblAxoutlw, lblAxoutlc, lblAxinlw, lblAxinlc.
  void penFrames(QGridLayout* page, int r, const char* outerName);
  // A tab page with a grid.
  QGridLayout* page(QTabWidget* tabs, std::string_view title);
  // The OK and Cancel buttons beside the tabs, `below` under them.
  void layOut(QTabWidget* tabs, QWidget* below = nullptr);

  // The fields of a binding table: their leave-check (texts the file must keep are checked
  // at OK only) and, unless named in `noKeys`, Enter to OK and Esc putting back `esc`.
  // Fields named in `caretToEnd` put the caret behind their text when they get the focus.
  template <class V>
  void guard(std::span<const TextBinding<V>> texts, std::function<std::string(const char*)> esc,
             std::initializer_list<std::string_view> noKeys = {},
             std::initializer_list<std::string_view> caretToEnd = {}) {
    auto named = [](std::initializer_list<std::string_view> names, const char* name) {
      return std::find(names.begin(), names.end(), std::string_view(name)) != names.end();
    };
    for (const TextBinding<V>& b : texts) {
      QWidget* w = findChild<QWidget*>(b.name);
      if (!w) continue;
      guardField(w, b.name, b.check, b.kind, esc, !named(noKeys, b.name),
                 named(caretToEnd, b.name));
    }
  }

  template <class V>
  void writeTexts(const V& v, std::span<const TextBinding<V>> texts) {
    for (const TextBinding<V>& b : texts) setText(b.name, v.*(b.member));
  }
  template <class V>
  void writeFlags(const V& v, std::span<const FlagBinding<V>> flags) {
    for (const FlagBinding<V>& b : flags) setOn(b.name, v.*(b.member));
  }
  template <class V>
  void writeColors(const V& v, std::span<const ColorBinding<V>> colors) {
    for (const ColorBinding<V>& b : colors) setColor(b.name, v.*(b.member));
  }
  template <class V>
  void readTexts(V& v, std::span<const TextBinding<V>> texts) const {
    for (const TextBinding<V>& b : texts) v.*(b.member) = text(b.name);
  }
  template <class V>
  void readFlags(V& v, std::span<const FlagBinding<V>> flags) const {
    for (const FlagBinding<V>& b : flags) v.*(b.member) = on(b.name);
  }
  template <class V>
  void readColors(V& v, std::span<const ColorBinding<V>> colors) const {
    for (const ColorBinding<V>& b : colors) v.*(b.member) = color(b.name);
  }

  // All texts, ticks and colours of a values struct into the controls, or out of them.
  template <class V>
  void showValues(const V& v, std::span<const TextBinding<V>> texts,
                  std::span<const FlagBinding<V>> flags, std::span<const ColorBinding<V>> colors) {
    writeTexts<V>(v, texts);
    writeFlags<V>(v, flags);
    writeColors<V>(v, colors);
  }
  template <class V>
  void readValues(V& v, std::span<const TextBinding<V>> texts,
                  std::span<const FlagBinding<V>> flags,
                  std::span<const ColorBinding<V>> colors) const {
    readTexts<V>(v, texts);
    readFlags<V>(v, flags);
    readColors<V>(v, colors);
  }

  // True when OK may store. Otherwise the refused field's page comes to the front, its
  // message shows and it gets the focus.
  bool passes(const std::optional<FieldError>& error);

  core::Document& doc() { return m_context.doc; }
  core::DialogFlags& flags() { return m_context.flags; }
  const core::OfferedFonts& fonts() const { return m_context.fonts; }
  QPushButton* okButton() { return m_ok; }
  QPushButton* cancelButton() { return m_cancel; }

 private:
  void guardField(QWidget* w, const char* name, TextCheck check, ui::FieldKind kind,
                  const std::function<std::string(const char*)>& esc, bool keys, bool caretToEnd);
  std::string text(const char* name) const;
  void setText(const char* name, const std::string& text);
  bool on(const char* name) const;
  void setOn(const char* name, bool on);
  core::ColorRef color(const char* name) const;
  void setColor(const char* name, core::ColorRef color);

  core::FormEnvironment m_context;
  ui::FormColorDialog m_colorDialog;
  // The offered faces and sizes: one list each, shared by every combo of the form.
  QStringListModel* m_fontModel = nullptr;
  QStringListModel* m_sizeModel = nullptr;
  QPushButton* m_ok = nullptr;
  QPushButton* m_cancel = nullptr;
};

}  // namespace lobirex::axes
