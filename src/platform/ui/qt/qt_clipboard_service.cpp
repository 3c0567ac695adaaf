// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/qt_clipboard_service.h"

#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QMimeData>
#include <QString>

namespace lobirex::ui {

std::optional<std::string> QtClipboardService::text() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard != nullptr ? clipboard->mimeData() : nullptr;
  if (data == nullptr || !data->hasText()) return std::nullopt;
  const QString text = data->text();
  if (text.isEmpty()) return std::nullopt;
  return text.toStdString();
}

void QtClipboardService::setItems(const std::vector<ClipboardItem>& items) {
  auto* data = new QMimeData;
  for (const ClipboardItem& item : items)
    data->setData(QString::fromStdString(item.mimeType),
                  QByteArray(reinterpret_cast<const char*>(item.bytes.data()),
                             static_cast<qsizetype>(item.bytes.size())));
  QGuiApplication::clipboard()->setMimeData(data);  // the clipboard owns it from here
}

void QtBusyService::setBusy(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace lobirex::ui
