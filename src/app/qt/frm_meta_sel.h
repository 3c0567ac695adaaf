// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard copy's question: which metafile format the picture goes out in.
#pragma once

#include <cstdint>
#include <memory>

#include "app/commands/export_commands.h"
#include "platform/ui/qt/form_dialog.h"

class QCheckBox;

namespace lobirex::app {

class frmMetaSel final : public ui::FormDialog {
  Q_OBJECT
 public:
  // OK stores the tick in clipboardFormatEmf; Cancel and the close box keep it.
  frmMetaSel(std::int16_t& clipboardFormatEmf, std::int16_t& dialogAccepted,
             ui::ModalShowService& shows, ui::MessageService& messages, QWidget* parent = nullptr);

 protected:
  void onActivate() override;

 private:
  void okClicked();

  std::int16_t& m_clipboardFormatEmf;
  QCheckBox* m_enhMeta = nullptr;
};

// MetaSelDialog on the screen: the form is created on first use and kept.
class QtMetaSelDialog final : public MetaSelDialog {
 public:
  QtMetaSelDialog(std::int16_t& dialogAccepted, ui::ModalShowService& shows,
                  ui::MessageService& messages, QWidget* parent);
  ~QtMetaSelDialog() override;
  bool ask(std::int16_t& clipboardFormatEmf) override;

 private:
  std::int16_t& m_dialogAccepted;
  ui::ModalShowService& m_shows;
  ui::MessageService& m_messages;
  QWidget* m_parent;
  std::int16_t* m_formatOfForm = nullptr;
  std::unique_ptr<frmMetaSel> m_form;
};

}  // namespace lobirex::app
