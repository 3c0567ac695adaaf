// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/qt/qt_folder_browser.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "setup/qt/setup_widgets.h"

namespace lobirex::setup {
namespace {

// Paths are kept as the raw bytes of the CP932 Text, so selectedFolder returns them unchanged,
// with no round trip through QString.
constexpr int kPathRole = Qt::UserRole;
// Marks an item whose subfolders have already been read, so expanding it again adds no duplicates.
constexpr int kFilledRole = Qt::UserRole + 1;

// An item whose folders are read when it opens.
QTreeWidgetItem* folderItem(const QString& name, const Text& path) {
  auto* item = new QTreeWidgetItem({name});
  item->setData(0, kPathRole, QByteArray::fromStdString(path));
  // The expander is shown before any children exist, since the folders are read only when the item
  // opens.
  item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  return item;
}

}  // namespace

FolderBrowserDialog::FolderBrowserDialog(const FolderTree& tree, QWidget* parent)
    : QDialog(parent), m_folders(tree) {
  setObjectName(QStringLiteral("dlgFolder"));
  resize(320, 380);
  auto* layout = new QVBoxLayout(this);
  m_title = new QLabel(this);
  m_title->setObjectName(QStringLiteral("lblTitle"));
  m_title->setTextFormat(Qt::PlainText);
  m_title->setWordWrap(true);
  m_tree = new QTreeWidget(this);
  m_tree->setObjectName(QStringLiteral("tvwFolders"));
  m_tree->setHeaderHidden(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
  layout->addWidget(m_title);
  layout->addWidget(m_tree);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(m_tree, &QTreeWidget::itemExpanded, this, &FolderBrowserDialog::expand);
  // OK is enabled only while some item is current.
  connect(m_tree, &QTreeWidget::currentItemChanged, this, [buttons](QTreeWidgetItem* current) {
    buttons->button(QDialogButtonBox::Ok)->setEnabled(current != nullptr);
  });
}

void FolderBrowserDialog::reset(const QString& title) {
  setWindowTitle(title);
  m_title->setText(title);
  m_tree->clear();
  for (const Text& drive : m_folders.drives()) {
    // A drive name gets a trailing backslash, so "C:" is stored as "C:\".
    m_tree->addTopLevelItem(folderItem(qcp(drive), drive + "\\"));
  }
  // After a reset nothing is selected, so selectedFolder returns "" until the user picks an item.
  m_tree->setCurrentItem(nullptr);
}

void FolderBrowserDialog::expand(QTreeWidgetItem* item) {
  if (item->data(0, kFilledRole).toBool()) return;
  item->setData(0, kFilledRole, true);
  const Text path = item->data(0, kPathRole).toByteArray().toStdString();
  const std::vector<Text> names = m_folders.subfolders(path);
  for (const Text& name : names) {
    // The child path is the parent path joined with a backslash separator, for example "C:\A" with
    // "B" giving "C:\A\B", as the header describes.
    item->addChild(folderItem(qcp(name), AddBackslash(path, "B") + name));
  }
  // A folder with no subfolders loses its expander once it has been opened.
  if (names.empty()) item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

Text FolderBrowserDialog::selectedFolder() const {
  const QTreeWidgetItem* item = m_tree->currentItem();
  if (!item) return "";
  return item->data(0, kPathRole).toByteArray().toStdString();
}

std::optional<Text> QtFolderBrowser::browse(const Text& title, int) {
  m_dialog.reset(qcp(title));
  // Presetting Rejected means a result left from an earlier accepted showing cannot count, and any
  // close without OK is treated as a cancel.
  m_dialog.setResult(QDialog::Rejected);
  m_shows.showModal(m_dialog);
  if (m_dialog.result() != QDialog::Accepted) return std::nullopt;
  const Text folder = m_dialog.selectedFolder();
  // An accepted dialog with no selection also yields nullopt.
  if (folder.empty()) return std::nullopt;
  return folder;
}

}  // namespace lobirex::setup
