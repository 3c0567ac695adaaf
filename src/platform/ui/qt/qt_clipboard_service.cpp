// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/qt_clipboard_service.h"

#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QMimeData>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <utility>

namespace lobirex::ui {

namespace {

// The clipboard's content as the command made it: each form's bytes are held here once and
// copied out only when a program asks for that form.
class ItemsMimeData final : public QMimeData {
 public:
  explicit ItemsMimeData(std::vector<ClipboardItem> items) : m_items(std::move(items)) {}

  QStringList formats() const override {
    QStringList out;
    for (const ClipboardItem& item : m_items) out << QString::fromStdString(item.mimeType);
    return out;
  }
  bool hasFormat(const QString& mimeType) const override { return find(mimeType) != nullptr; }

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override {
    const ClipboardItem* item = find(mimeType);
    if (item == nullptr) return QMimeData::retrieveData(mimeType, type);
    return QByteArray(reinterpret_cast<const char*>(item->bytes.data()),
                      static_cast<qsizetype>(item->bytes.size()));
  }

 private:
  const ClipboardItem* find(const QString& mimeType) const {
    const std::string wanted = mimeType.toStdString();
    for (const ClipboardItem& item : m_items)
      if (item.mimeType == wanted) return &item;
    return nullptr;
  }

  std::vector<ClipboardItem> m_items;
};

}  // namespace

std::optional<std::string> QtClipboardService::text() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard != nullptr ? clipboard->mimeData() : nullptr;
  if (data == nullptr || !data->hasText()) return std::nullopt;
  const QString text = data->text();
  if (text.isEmpty()) return std::nullopt;
  return text.toStdString();
}

void QtClipboardService::setItems(std::vector<ClipboardItem> items) {
  auto data = std::make_unique<ItemsMimeData>(std::move(items));
  QGuiApplication::clipboard()->setMimeData(data.release());  // the clipboard owns it from here
}

void QtBusyService::setBusy(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace lobirex::ui
