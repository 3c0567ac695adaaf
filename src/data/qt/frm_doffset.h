// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog of the offset command (frmDoffset): the total offsets of a trace or a range,
// with the three normalisations.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "core/dialog_transfer.h"
#include "core/records.h"
#include "data/offset_values.h"
#include "platform/ui/qt/form_dialog.h"
#include "platform/ui/text_prompt_service.h"

namespace lobirex::data {

class frmDoffset final : public ui::FormDialog {
  Q_OBJECT
 public:
  frmDoffset(core::DialogFlags& flags, ui::ModalShowService& shows, ui::MessageService& messages,
             ui::TextPromptService& prompts, QWidget* parent = nullptr);
  // Shows the dialog on the selection of `table`; OK applies the edited totals. True after OK.
  bool edit(core::TraceTable& table, const OffsetSelection& selection);

  bool AngleOffsetEdited() const { return m_angleEdited; }
  bool AmpOffsetEdited() const { return m_ampEdited; }
  QString angleText() const { return m_angle->text(); }
  QString ampText() const { return m_amp->text(); }

 protected:
  void onActivate() override;

 private:
  void setEdited(QLineEdit* field, bool& flag);
  void fill(QLineEdit* field, const std::string& text);
  bool confirm(std::string_view what, std::string_view title);
  void okClicked();

  ui::TextPromptService& m_prompts;
  core::TraceTable* m_table = nullptr;
  OffsetSelection m_sel;
  QLabel* m_heading;
  QLineEdit* m_angle;
  QLineEdit* m_amp;
  bool m_angleEdited = false;
  bool m_ampEdited = false;
};

}  // namespace lobirex::data
