// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs of the legend window: a new entry (frmExplInp), the change of an entry
// (frmExplch), frame and fill (frmExplrec), the sample-line length (frmExplength), and the
// position dialogs, one implementation (LegendLocForm) whose four members differ by the
// member table of legend_values.h. Each works on the legend of axis EditAxisIndex, is
// created once, reloads its fields at every showing and stores them on OK only.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/document.h"
#include "core/qt/form_environment.h"
#include "editing/qt/checked_form.h"
#include "platform/ui/color_dialog_service.h"
#include "platform/ui/qt/color_swatch.h"
#include "platform/ui/qt/form_dialog.h"
#include "series/legend_values.h"

namespace lobirex::series {

class LegendPositionPicture;

// A dialog on the legend of the axis being edited.
class LegendForm : public ui::FormDialog {
  Q_OBJECT
 public:
  explicit LegendForm(const core::FormEnvironment& context);

 protected:
  core::Axis& axis();
  core::DialogFlags& flags() { return m_flags; }

 private:
  core::Document& m_doc;
  core::DialogFlags& m_flags;
};

// The two entry dialogs: a numbered label, the text and its ON/OFF box; OK is the default
// and Cancel the cancel button, and both leave the focus in the text for the next showing.
class LegendEntryForm : public LegendForm {
  Q_OBJECT
 public:
  LegendEntryForm(const core::FormEnvironment& context, const char* name, std::string_view caption,
                  const char* labelName, const char* textName);

 protected:
  // Checks and stores the entry; false when a check refused it.
  virtual bool store() = 0;

  QLabel* m_number = nullptr;
  QLineEdit* m_text = nullptr;
  QCheckBox* m_shown = nullptr;

 private:
  void okClicked();
  void cancelClicked();
};

class frmExplInp final : public LegendEntryForm {
  Q_OBJECT
 public:
  explicit frmExplInp(const core::FormEnvironment& context);

 protected:
  void onActivate() override;
  bool store() override;
};

class frmExplch final : public LegendEntryForm {
  Q_OBJECT
 public:
  explicit frmExplch(const core::FormEnvironment& context);

 protected:
  void onActivate() override;
  bool store() override;
};

class frmExplrec final : public LegendForm {
  Q_OBJECT
 public:
  explicit frmExplrec(const core::FormEnvironment& context);

 protected:
  void onActivate() override;

 private:
  void okClicked();
  void frameToggled();

  ui::FormColorDialog m_colorDialog;
  QCheckBox* m_frame = nullptr;
  ui::ColorSwatch* m_frameColor = nullptr;
  QComboBox* m_width = nullptr;
  QCheckBox* m_fill = nullptr;
  QLabel* m_fillLabel = nullptr;
  ui::ColorSwatch* m_fillColor = nullptr;
};

class frmExplength final : public LegendForm {
  Q_OBJECT
 public:
  explicit frmExplength(const core::FormEnvironment& context);

 protected:
  void onActivate() override;

 private:
  void okClicked();

  QLineEdit* m_length = nullptr;
};

// The position dialogs: a circled position number chosen from a picture of the axis kind,
// and the offsets from that position.
class LegendLocForm : public LegendForm {
  Q_OBJECT
 public:
  LegendLocForm(const core::FormEnvironment& context, const LegendLocMember& member);
  const LegendLocMember& member() const { return m_member; }

 protected:
  void onActivate() override;

 private:
  void okClicked();

  const LegendLocMember& m_member;
  QComboBox* m_position = nullptr;
  QLineEdit* m_dx = nullptr;
  QLineEdit* m_dy = nullptr;
};

class frmExplLoc final : public LegendLocForm {
  Q_OBJECT
 public:
  explicit frmExplLoc(const core::FormEnvironment& c) : LegendLocForm(c, *legendLocMember(1)) {}
};
class frmPexpLoc final : public LegendLocForm {
  Q_OBJECT
 public:
  explicit frmPexpLoc(const core::FormEnvironment& c) : LegendLocForm(c, *legendLocMember(2)) {}
};
class frmHexpLoc final : public LegendLocForm {
  Q_OBJECT
 public:
  explicit frmHexpLoc(const core::FormEnvironment& c) : LegendLocForm(c, *legendLocMember(3)) {}
};
class frmSMexpLoc final : public LegendLocForm {
  Q_OBJECT
 public:
  explicit frmSMexpLoc(const core::FormEnvironment& c) : LegendLocForm(c, *legendLocMember(4)) {}
};

}  // namespace lobirex::series
