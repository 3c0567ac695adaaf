// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs that the data window and its commands open. The window's close box discards
// the window but not these: whoever shows the window keeps them beside it, so each dialog
// keeps what it remembers from one use to the next (the columns of frmDataLoc, the path of
// frmDragDropInp, the averaging count of frmSmthNo). Each is created on first use. Their
// parent outlives the window; the window itself is their owner, which they are centred on.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "core/dialog_transfer.h"
#include "data/qt/frm_data_input_fname.h"
#include "data/qt/frm_data_loc.h"
#include "data/qt/frm_data_pnum.h"
#include "data/qt/frm_dedit.h"
#include "data/qt/frm_dmove.h"
#include "data/qt/frm_doffset.h"
#include "data/qt/frm_drag_drop_inp.h"
#include "data/qt/qt_analysis_dialogs.h"
#include "platform/ui/busy_service.h"
#include "platform/ui/message_service.h"
#include "platform/ui/qt/modal_show_service.h"
#include "platform/ui/text_prompt_service.h"

namespace lobirex::data {

class DataWindowDialogs {
 public:
  // The forms are children of `parent`, which must outlive the data window.
  DataWindowDialogs(core::DialogFlags& flags, ui::ModalShowService& shows,
                    ui::MessageService& messages, ui::BusyService& busy, QWidget* parent);
  ~DataWindowDialogs();
  DataWindowDialogs(const DataWindowDialogs&) = delete;
  DataWindowDialogs& operator=(const DataWindowDialogs&) = delete;

  // The window the dialogs are shown over: each data window names itself when it is built.
  void setOwner(QWidget* owner);

  frmDataLoc& dataLoc();
  frmDataPnum& dataPnum();
  frmDragDropInp& dragDrop();
  frmDataInputFname& inputFname();
  QtAnalysisDialogs& analysis() { return m_analysis; }
  frmDmove& move();
  // The prompts of the first use stay with the form.
  frmDoffset& offset(ui::TextPromptService& prompts);
  frmDedit& editor();

 private:
  core::DialogFlags& m_flags;
  ui::ModalShowService& m_shows;
  ui::MessageService& m_messages;
  ui::BusyService& m_busy;
  QWidget* m_parent;
  QPointer<QWidget> m_owner;
  QtAnalysisDialogs m_analysis;
  std::unique_ptr<frmDataLoc> m_dataLoc;
  std::unique_ptr<frmDataPnum> m_dataPnum;
  std::unique_ptr<frmDragDropInp> m_dragDrop;
  std::unique_ptr<frmDataInputFname> m_fname;
  std::unique_ptr<frmDmove> m_move;
  std::unique_ptr<frmDoffset> m_offset;
  std::unique_ptr<frmDedit> m_editor;
};

}  // namespace lobirex::data
