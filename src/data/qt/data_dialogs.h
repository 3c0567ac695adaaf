// SPDX-License-Identifier: GPL-3.0-or-later
// The small dialogs of the data inputs: the read-position dialog, the point-count check,
// the drag-and-drop input window and the re-input file-name dialog. Each is created once
// and only hidden between uses.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "data/data_input_values.h"
#include "platform/ui/qt/form_dialog.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace lobirex::data {

// Places and sizes given in 1/1440 inch, in pixels of the widget's screen.
int twipsToPixelsX(const QWidget& w, double twips);
int twipsToPixelsY(const QWidget& w, double twips);
void placeTwips(QWidget& w, double x, double y, double width, double height);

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

class frmDataLoc final : public ui::FormDialog {
  Q_OBJECT
 public:
  frmDataLoc(std::int16_t& dialogAccepted, ui::ModalShowService& shows,
             ui::MessageService& messages, QWidget* parent = nullptr);

  void setLines(const std::vector<std::string>& lines);
  void clearLines();
  void setColumns(int angleCol, int ampCol);
  DataLocValues values() const;

 protected:
  void onActivate() override;

 private:
  void selectLine(int index);

  QListWidget* m_list;
  QCheckBox* m_auto;
  QLabel* m_startLabel;
  QLineEdit* m_start;
  QLineEdit* m_angle;
  QLineEdit* m_amp;
};

class frmDataPnum final : public ui::FormDialog {
  Q_OBJECT
 public:
  frmDataPnum(std::int16_t& dialogAccepted, ui::ModalShowService& shows,
              ui::MessageService& messages, QWidget* parent = nullptr);
  void setCount(const QString& text);

 private:
  QLabel* m_count;
};

class frmDragDropInp final : public ui::FormDialog {
  Q_OBJECT
 public:
  frmDragDropInp(std::int16_t& dialogAccepted, ui::ModalShowService& shows,
                 ui::MessageService& messages, QWidget* parent = nullptr);
  // The whole text of the box: the path.
  std::string path() const;

 private:
  PathDropBox* m_box;
};

class frmDataInputFname final : public ui::FormDialog {
  Q_OBJECT
 public:
  frmDataInputFname(std::int16_t& dialogAccepted, ui::ModalShowService& shows,
                    ui::MessageService& messages, QWidget* parent = nullptr);
  // The path the next activation puts into the box.
  void setOffered(const std::string& path) { m_offered = path; }
  std::string path() const;

 protected:
  void onActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PathDropBox* m_box;
  QPushButton* m_ok;
  std::string m_offered;
};

}  // namespace lobirex::data
