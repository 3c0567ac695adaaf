// SPDX-License-Identifier: GPL-3.0-or-later
// The editing items of the data window (delete, move, copy, cut, insert, offsets and the
// point editor), connected to their commands, with the copy buffer. A child of the window:
// it lives and goes with it; the dialogs it opens are the window's (DataWindowDialogs).
#pragma once

#include <QObject>

#include "data/qt/edit_dialogs.h"
#include "data/qt/frm_data.h"
#include "data/qt/frm_dedit.h"
#include "data/trace_list_commands.h"
#include "platform/ui/text_prompt_service.h"

namespace lobirex::data {

class EditMenus final : public QObject, public TraceListPort {
  Q_OBJECT
 public:
  // `context` is the one the window was made with.
  EditMenus(frmData& window, const core::FormEnvironment& context, ui::TextPromptService& prompts);

  TraceListCommands& list() { return m_list; }
  frmDmove& moveDialog() { return *m_move; }
  frmDoffset& offsetDialog() { return *m_offset; }
  frmDedit& pointEditor() { return *m_editor; }

  // mnuDoffset / mnuOffsetP.
  void setTraceOffsets();
  // mnuDedit on the current row.
  void editPoints();

  // TraceListPort
  RowTexts rowTexts(int row) const override;
  void setRowTexts(int row, const RowTexts& texts) override;
  void selectRow(int row) override;
  void setItemEnabled(std::string_view item, bool enabled) override;
  std::optional<int> askMoveDestination(int k, int count) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  GridSelection selection() const;

  frmData& m_window;
  core::FormEnvironment m_ctx;
  TraceListCommands m_list;
  // The window's dialogs, which outlive it.
  frmDmove* m_move;
  frmDoffset* m_offset;
  frmDedit* m_editor;
};

}  // namespace lobirex::data
