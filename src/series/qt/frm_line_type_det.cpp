// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/qt/frm_line_type_det.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <numeric>

#include "platform/ui/qt/form_builders.h"

namespace lobirex::series {

using namespace ui::form;

// ---- PatternPicture ------------------------------------------------------------------------

PatternPicture::PatternPicture(std::vector<Segment> segments, QWidget* parent)
    : QWidget(parent), m_segments(std::move(segments)) {
  // m_segments is already filled by the initializer list, so the hint covers the whole pattern and
  // the minimum keeps every segment visible.
  setMinimumSize(sizeHint());
}

namespace {
// One scale for every picture, so the patterns compare as their lengths do.
constexpr double kPixelsPerUnit = 2.2;
// Blank pixels at each end of the pattern; sizeHint counts it twice.
constexpr double kMargin = 12.0;
}  // namespace

QSize PatternPicture::sizeHint() const {
  const double total = std::accumulate(m_segments.begin(), m_segments.end(), 0.0,
                                       [](double sum, const Segment& s) { return sum + s.length; });
  // For simple(kDot, kDotGap) the lengths 8+10+8+10+8 give 44 units, so the width is qRound(24 +
  // 44 × 2.2) = qRound(120.8) = 121 pixels; the height leaves room for the lines and one row of
  // mark text.
  return {qRound(2 * kMargin + total * kPixelsPerUnit), 22 + fontMetrics().height()};
}

void PatternPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  const double scale = kPixelsPerUnit;
  constexpr int kLineY = 7;
  constexpr int kMeasureY = 15;
  const QColor ink = palette().color(QPalette::WindowText);

  double x = kMargin;
  // The flag flips after every segment, so segments 0, 2 and 4 are drawn as dashes and 1 and 3
  // stay blank as gaps.
  bool dash = true;
  for (const Segment& s : m_segments) {
    const double x1 = x + s.length * scale;
    // x stays a double and only each end is rounded, so rounding does not add up along the
    // pattern.
    const int a = qRound(x);
    const int b = qRound(x1);
    if (dash) {
      // The flat cap ends the 3-pixel line exactly at a and b instead of running half the pen
      // width past them.
      p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::FlatCap));
      p.drawLine(a, kLineY, b, kLineY);
    }
    if (s.mark) {
      // A measure line with end ticks under the segment and its name below it.
      p.setPen(QPen(ink, 1));
      // The ticks run from 11 to 19 pixels down, around the measure line at 15; the text box
      // starts at 19, just under them.
      p.drawLine(a, kMeasureY - 4, a, kMeasureY + 4);
      p.drawLine(b, kMeasureY - 4, b, kMeasureY + 4);
      p.drawLine(a, kMeasureY, b, kMeasureY);
      // The box reaches 20 pixels past each end, so a name wider than a short segment is still
      // centred under it.
      const QRect box(a - 20, kMeasureY + 4, b - a + 40, fontMetrics().height());
      p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, QString::fromLatin1(s.mark));
    }
    x = x1;
    dash = !dash;
  }
}

// ---- frmLineTypeDet ------------------------------------------------------------------------

namespace {

constexpr double kGap = 14.0;
constexpr double kLong = 40.0;
constexpr double kShort = 10.0;
constexpr double kDot = 8.0;
constexpr double kDotGap = 10.0;

// One group box per line type: its object and caption names, its picture and the length fields
// under it.
struct FrameLayout {
  const char* frame;
  const char* caption;
  const char* picture;
  std::vector<PatternPicture::Segment> segments;
  // The fields of the row: name, label, value.
  std::vector<std::tuple<const char*, const char*, float core::LinePattern::*>> fields;
};

// Three dashes and two gaps with only the first of each marked; simple(kLong, kGap) spans
// 40+14+40+14+40 = 148 units.
std::vector<PatternPicture::Segment> simple(double dash, double gap) {
  return {{dash, "L1"}, {gap, "Ls"}, {dash, nullptr}, {gap, nullptr}, {dash, nullptr}};
}

}  // namespace

// The built-in values are taken once here and kept for every reset.
frmLineTypeDet::frmLineTypeDet(const core::FormEnvironment& context)
    : LengthDialog(context, "frmLineTypeDet", "線種詳細設定", "初期値に戻す(&I)"),
      m_builtIn(LineTypeDetValues::builtIn()) {
  using LP = core::LinePattern;
  // The short dash uses 22 units, between kShort and kLong; the chain patterns show one marked
  // period and then part of the next.
  const std::vector<FrameLayout> frames = {
      {"fraDot",
       "点線",
       "picDot",
       simple(kDot, kDotGap),
       {{"rtxDotL1", "L1(mm)＝", &LP::PatternDotL1}, {"rtxDotLs", "Ls(mm)＝", &LP::PatternDotLs}}},
      {"fraLbr",
       "長破線",
       "picLbr",
       simple(kLong, kGap),
       {{"rtxLbrL1", "L1(mm)＝", &LP::PatternLbrL1}, {"rtxLbrLs", "Ls(mm)＝", &LP::PatternLbrLs}}},
      {"FraSbrL1",
       "短破線",
       "picSbr",
       simple(22.0, kGap),
       {{"rtxSbrL1", "L1(mm)＝", &LP::PatternSbrL1}, {"rtxSbrLs", "Ls(mm)＝", &LP::PatternSbrLs}}},
      {"fraDbr1",
       "一点鎖線",
       "picDbr1",
       {{kLong, "L1"},
        {kGap, "Ls"},
        {kShort, "L2"},
        {kGap, "Ls"},
        {kLong, nullptr},
        {kGap, nullptr},
        {kShort, nullptr}},
       {{"rtxDbr1L1", "L1(mm)＝", &LP::PatternDbr1L1},
        {"rtxDbr1L2", "L2(mm)＝", &LP::PatternDbr1L2},
        {"rtxDbr1Ls", "Ls(mm)＝", &LP::PatternDbr1Ls}}},
      {"fraDbr2",
       "二点鎖線",
       "picDbr2",
       {{kLong, "L1"},
        {kGap, "Ls"},
        {kShort, "L2"},
        {kGap, "Ls"},
        {kShort, "L2"},
        {kGap, "Ls"},
        {kLong, nullptr},
        {kGap, nullptr},
        {kShort, nullptr},
        {kGap, nullptr},
        {kShort, nullptr}},
       {{"rtxDbr2L1", "L1(mm)＝", &LP::PatternDbr2L1},
        {"rtxDbr2L2", "L2(mm)＝", &LP::PatternDbr2L2},
        {"rtxDbr2Ls", "Ls(mm)＝", &LP::PatternDbr2Ls}}},
  };

  auto* body = new QVBoxLayout;
  for (const FrameLayout& layout : frames) {
    auto* frame = named(new QGroupBox(qs(layout.caption), this), layout.frame);
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(named(new PatternPicture(layout.segments, frame), layout.picture), 0,
                     Qt::AlignLeft);
    auto* row = new QHBoxLayout;
    for (const auto& [name, caption, value] : layout.fields) {
      // lengthField ties the field to one member of core::LinePattern through the member pointer
      // from the table.
      QLineEdit* field = lengthField(frame, name, value);
      // The label name swaps the field's first three characters for "lbl": "rtxDotL1" becomes
      // "lblDotL1", so each field name needs at least three characters.
      const std::string labelName = std::string("lbl") + (name + 3);
      row->addWidget(label(frame, labelName.c_str(), caption, field));
      row->addWidget(field);
      row->addSpacing(10);
    }
    row->addStretch();
    inner->addLayout(row);
    body->addWidget(frame);
  }
  arrange(body);
}

LineTypeDetValues frmLineTypeDet::values() const {
  LineTypeDetValues v;
  // Each listed control's text is stored in the member of v that f.text points to.
  for (const auto& f : LineTypeDetValues::fieldList()) v.*f.text = str(text(f.control));
  return v;
}

void frmLineTypeDet::showValues(bool builtIn) {
  // A reset shows m_builtIn; any other call shows the lengths the document holds.
  const LineTypeDetValues v = builtIn ? m_builtIn : LineTypeDetValues::shown(m_context.doc);
  for (const auto& f : LineTypeDetValues::fieldList()) setText(f.control, v.*f.text);
}

void frmLineTypeDet::okClicked() {
  const LineTypeDetValues v = values();
  if (!passes(*this, v.check())) return;
  v.apply(m_context.doc);
  finishOk();
}

}  // namespace lobirex::series
