// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/text_gestures.h"

#include <optional>

#include "core/text_box.h"
#include "editing/acceptance_checks.h"
#include "editing/page_marks.h"
#include "editing/page_objects.h"
#include "editing/paste_gesture.h"

namespace lobirex::editing {

// ---------------------------------------------------------------------------------------
// Placing a new text

bool TextPlaceGesture::press(const PageMouseEvent&) {
  // Returning false leaves the press to the other gestures.
  PageState& p = page();
  // With PasteMode the press is the text paste's, which comes first.
  if (p.TextPlaceMode != kT) return false;
  p.DragActive = kT;  // the release asks for the text
  // True claims the press; the text is only asked for at the release.
  return true;
}

bool TextPlaceGesture::move(float, float) {
  return false;  // nothing to show until the text is known
}

bool TextPlaceGesture::release(const PageMouseEvent&) {
  // The release acts only while the text command is armed; otherwise it is left to other gestures.
  if (page().TextPlaceMode != kT) return false;
  createText();
  return true;
}

void TextPlaceGesture::createText() {
  // The new text takes the default face.
  const std::optional<TextInpValues> answer =
      m_ctx.port().askText("ﾃｷｽﾄの入力", "", "0", textObjectTextCheck(doc().DefaultFontName));
  // Cancel (nullopt) or an empty text places nothing, and the document stays unmodified.
  if (!answer || answer->rtxTextInp.empty()) return;
  core::Document& d = doc();
  // When the table is full, the answer is dropped without a message, after the dialog has already
  // been shown.
  if (d.TextCount >= core::kMaxObjects) return;
  const PageState& p = page();
  d.GraphModified = kT;
  // The count is raised first, so n is the new text's 1-based slot. Resetting the slot keeps no
  // field from an earlier text that used it.
  const int n = ++d.TextCount;
  core::TextObject& t = d.texts[at(n)];
  t = core::TextObject{};
  t.TextString = answer->rtxTextInp;
  // The anchor is offset by -0.1 in x and +0.1 in y from the press point.
  t.TextX1 = p.PressX - 0.1f;
  t.TextY1 = p.PressY + 0.1f;
  // The dialog refuses a direction that is no whole number; should one get through, the
  // text is written along the page.
  t.TextDirection = TextInpValues::directionOf(answer->cmbDirect).value_or(0);
  t.TextFontName = d.DefaultFontName;
  t.TextColor = d.DefaultFontColor;
  t.TextFontSize = d.DefaultFontSize;
  t.TextBold = d.DefaultFontBold;
  t.TextItalic = d.DefaultFontItalic;
  // Fills the text's box points from its string, font and the current view. This must come before
  // the nearest axis is looked up for text n.
  core::RecomputeTextBox(t, m_ctx.view(), m_ctx.port().textMeasurer(), 1.02f);
  t.TextAxis = core::NearestAxisForText(d, n);
  // Nothing is marked for redraw piecemeal; the whole page is redrawn.
  m_ctx.port().fullRedraw();
}

// ---------------------------------------------------------------------------------------
// Moving a selected text

void TextMoveGesture::loadTextPolygon(int n, float dx, float dy) {
  const core::TextObject& t = doc().texts[at(n)];
  core::PolygonTable& poly = page().polygon;
  // Loads the corners in the order 1, 3, 2, 4 so that vertices 1..4 go round the box, which the
  // outline drawing relies on. Vertex 5 is carried along so that the release can move it too.
  const float xs[] = {t.TextX1, t.TextX3, t.TextX2, t.TextX4, t.TextBoxRight};
  const float ys[] = {t.TextY1, t.TextY3, t.TextY2, t.TextY4, t.TextBoxBottom};
  for (int k = 0; k < 5; ++k) {
    poly.PolygonX[at(k + 1)] = xs[k] + dx;
    poly.PolygonY[at(k + 1)] = ys[k] + dy;
  }
}

bool TextMoveGesture::press(const PageMouseEvent&) {
  PageState& p = page();
  // Needs a left press, a selected text and a selected index within the text count; anything else
  // leaves the press to other gestures.
  if (p.TextSelected != kT || !pressedLeft() || !inTable(p.SelectedText, doc().TextCount)) {
    return false;
  }
  // When the Ctrl copy is refused, the press is still claimed, but no drag starts.
  if (pressedCtrl() && duplicateRefused(m_ctx, kText)) return true;
  loadTextPolygon(p.SelectedText, 0.0f, 0.0f);
  // Tests only vertices 1..4, the turned box. A press outside it (-1) is left to other gestures.
  if (core::PointInPolygon(p.polygon, p.PressX, p.PressY, 4) != -1) {
    p.TextMoveDrag = kT;
    p.DragActive = kT;
    return true;
  }
  return false;
}

bool TextMoveGesture::move(float x, float y) {
  PageState& p = page();
  if (p.TextMoveDrag != kT || !inTable(p.SelectedText, doc().TextCount)) return false;
  m_ctx.setDisplacement(x, y);
  // Reloaded from the stored text plus the current offset on each move, so offsets do not
  // accumulate.
  loadTextPolygon(p.SelectedText, p.DragDX, p.DragDY);
  const core::PolygonTable& poly = p.polygon;
  for (int k = 0; k < 4; ++k) {
    const int from = k + 1;
    // Edges 1→2, 2→3, 3→4, then 4 back to 1, each drawn dotted red in its own feedback slot
    // TextLine0..+3.
    const int to = k == 3 ? 1 : k + 2;
    m_ctx.showLine(static_cast<Feedback>(static_cast<int>(Feedback::TextLine0) + k),
                   poly.PolygonX[at(from)], poly.PolygonY[at(from)], poly.PolygonX[at(to)],
                   poly.PolygonY[at(to)], 1, kMarkRed, BorderStyle::Dotted);
  }
  return true;
}

bool TextMoveGesture::release(const PageMouseEvent&) {
  PageState& p = page();
  if (p.TextMoveDrag != kT) return false;
  // The drag ends before the index check, so a text that is gone still ends it; the release is
  // claimed either way.
  p.TextMoveDrag = 0;
  core::Document& d = doc();
  if (!inTable(p.SelectedText, d.TextCount)) return true;
  core::TextObject& t = d.texts[at(p.SelectedText)];
  const core::PolygonTable& poly = p.polygon;
  // Vertices go back to the corners they were loaded from: vertex 2 to corner 3 and vertex 3 to
  // corner 2.
  t.TextX1 = poly.PolygonX[1];
  t.TextY1 = poly.PolygonY[1];
  t.TextX3 = poly.PolygonX[2];
  t.TextY3 = poly.PolygonY[2];
  t.TextX2 = poly.PolygonX[3];
  t.TextY2 = poly.PolygonY[3];
  t.TextX4 = poly.PolygonX[4];
  t.TextY4 = poly.PolygonY[4];
  t.TextBoxRight = poly.PolygonX[5];
  t.TextBoxBottom = poly.PolygonY[5];
  // The moved text may now be nearest a different axis, so its axis is looked up again before the
  // commit.
  t.TextAxis = core::NearestAxisForText(d, p.SelectedText);
  m_ctx.commit();
  return true;
}

}  // namespace lobirex::editing
