// SPDX-License-Identifier: GPL-3.0-or-later
// The text prompt as a small Qt dialog: the prompt above an entry holding the default answer
// (selected, so typing replaces it), OK and Cancel.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "platform/ui/qt/modal_show_service.h"
#include "platform/ui/text_prompt_service.h"

namespace lobirex::ui {

class TextPromptDialog final : public QDialog {
  Q_OBJECT
 public:
  explicit TextPromptDialog(QWidget* parent = nullptr);
  void load(const TextPromptRequest& request);
  QString answer() const;

 private:
  QLabel* m_prompt;
  QLineEdit* m_answer;
};

class QtTextPromptService final : public TextPromptService {
 public:
  QtTextPromptService(ModalShowService& shows, QWidget* parent);
  std::string ask(const TextPromptRequest& request) override;
  TextPromptDialog& dialog() { return *m_dialog; }

 private:
  ModalShowService& m_shows;
  TextPromptDialog* m_dialog;
};

}  // namespace lobirex::ui
