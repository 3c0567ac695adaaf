// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/qt/path_drop_box.h"

#include <QMimeData>
#include <QUrl>

namespace lobirex::data {

// Wrapping at the widget width keeps a long path on several visible rows instead of scrolling
// sideways.
PathDropBox::PathDropBox(QWidget* parent) : QPlainTextEdit(parent) {
  setAcceptDrops(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

// Accepting URLs lets a file dropped from the desktop in even when the drop carries no plain text.
bool PathDropBox::canInsertFromMimeData(const QMimeData* source) const {
  return source->hasUrls() || QPlainTextEdit::canInsertFromMimeData(source);
}

void PathDropBox::insertFromMimeData(const QMimeData* source) {
  if (!source->hasUrls()) {
    QPlainTextEdit::insertFromMimeData(source);  // typing and pasting stay ordinary
    return;
  }
  // The URLs are scanned in order. The first local file replaces the whole text and puts the
  // cursor at its end, and non-local URLs are skipped.
  for (const QUrl& url : source->urls()) {
    if (url.isLocalFile()) {
      setPlainText(url.toLocalFile());
      moveCursor(QTextCursor::End);
      return;
    }
  }
}

}  // namespace lobirex::data
