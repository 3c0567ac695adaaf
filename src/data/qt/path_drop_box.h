// SPDX-License-Identifier: GPL-3.0-or-later
// The path box of the drag-and-drop input and the re-input file-name dialog.
#pragma once

#include <QPlainTextEdit>

namespace lobirex::data {

// A multi-line path box that takes files dropped from the desktop: the first local file of
// a drop replaces the text; a drop without a local file leaves the text as it was.
class PathDropBox final : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit PathDropBox(QWidget* parent = nullptr);

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace lobirex::data
