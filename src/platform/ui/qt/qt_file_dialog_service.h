// SPDX-License-Identifier: GPL-3.0-or-later
// The file choosers on the screen: a modal QFileDialog over the parent window.
#pragma once

#include <QFileDialog>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "platform/ui/file_dialog_service.h"

namespace lobirex::ui {

// The chooser the service shows. A name holding a wildcard ("*.wmf", the start name of some
// choosers) is a pattern to the user, never the file chosen: OK leaves the chooser open
// instead of returning a path with a "*" in it.
class PatternAwareFileDialog final : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;
  void accept() override;
};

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
