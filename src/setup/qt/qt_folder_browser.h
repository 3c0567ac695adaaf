// SPDX-License-Identifier: GPL-3.0-or-later
// The folder browser on the screen: a tree of the machine's drives and their folders, the
// title above it, OK and Cancel. Folders are read when their branch opens.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QTreeWidget>

#include "platform/ui/qt/modal_show_service.h"
#include "setup/machine/folder_tree.h"

namespace lobirex::setup {

class FolderBrowserDialog final : public QDialog {
  Q_OBJECT
 public:
  explicit FolderBrowserDialog(const FolderTree& tree, QWidget* parent = nullptr);

  // Fills the tree anew (the drives, closed) and shows `title`.
  void reset(const QString& title);
  // The selected folder: "C:\" for a drive, "C:\A\B" below it; "" when nothing is selected.
  Text selectedFolder() const;
  QTreeWidget* tree() const { return m_tree; }

 private:
  void expand(QTreeWidgetItem* item);

  const FolderTree& m_folders;
  QLabel* m_title;
  QTreeWidget* m_tree;
};

class QtFolderBrowser final : public FolderBrowserService {
 public:
  QtFolderBrowser(const FolderTree& tree, ui::ModalShowService& shows, QWidget* parent = nullptr)
      : m_dialog(tree, parent), m_shows(shows) {}

  std::optional<Text> browse(const Text& title, int flags) override;
  FolderBrowserDialog& dialog() { return m_dialog; }

 private:
  FolderBrowserDialog m_dialog;
  ui::ModalShowService& m_shows;
};

}  // namespace lobirex::setup
