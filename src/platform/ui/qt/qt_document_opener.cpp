// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/qt_document_opener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace lobirex::ui {

// The path is handed to the desktop as a file URL; the result is openUrl's, false when no handler
// took it.
bool QtDocumentOpener::open(const std::filesystem::path& document) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(document.string())));
}

}  // namespace lobirex::ui
