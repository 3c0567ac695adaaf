// SPDX-License-Identifier: GPL-3.0-or-later
// The file choosers on the screen: a modal QFileDialog over the parent window.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "platform/ui/file_dialog_service.h"

namespace lobirex::ui {

class QtFileDialogService final : public FileDialogService {
 public:
  explicit QtFileDialogService(QWidget* parent = nullptr) : m_parent(parent) {}
  std::optional<std::string> choose(const FileDialogRequest& request) override;

 private:
  QPointer<QWidget> m_parent;
};

// The classic filter "desc|a;b|desc2|c|" as Qt's name filters "desc (a b)", "desc2 (c)".
QStringList qtNameFilters(const std::string& filter);

}  // namespace lobirex::ui
