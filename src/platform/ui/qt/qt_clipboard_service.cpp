// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/qt_clipboard_service.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>

namespace lobirex::ui {

void QtClipboardService::setItems(const std::vector<ClipboardItem>& items) {
  auto* data = new QMimeData;
  for (const ClipboardItem& item : items)
    data->setData(QString::fromStdString(item.mimeType),
                  QByteArray(reinterpret_cast<const char*>(item.bytes.data()),
                             static_cast<qsizetype>(item.bytes.size())));
  QGuiApplication::clipboard()->setMimeData(data);  // the clipboard owns it from here
}

}  // namespace lobirex::ui
