// SPDX-License-Identifier: GPL-3.0-or-later
// The dash and gap lengths of the five broken line types, each shown under a picture of its
// pattern.
#pragma once

#include <QWidget>
#include <vector>

#include "series/qt/series_length_dialog.h"

namespace lobirex::series {

// A fixed picture of a dash pattern: the segments from the left, dashes and gaps in turn
// (starting with a dash), the first ones marked with their length names below.
class PatternPicture final : public QWidget {
  Q_OBJECT
 public:
  struct Segment {
    double length;     // in picture units; the whole pattern is scaled to the width
    const char* mark;  // "L1", "L2", "Ls" or nullptr
  };
  PatternPicture(std::vector<Segment> segments, QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<Segment> m_segments;
};

class frmLineTypeDet final : public LengthDialog {
  Q_OBJECT
 public:
  explicit frmLineTypeDet(const core::FormEnvironment& context);
  LineTypeDetValues values() const;

 protected:
  void showValues(bool builtIn) override;
  void okClicked() override;

 private:
  const LineTypeDetValues m_builtIn;  // set once when the form is made
};

}  // namespace lobirex::series
