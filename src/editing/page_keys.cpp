// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/page_keys.h"

#include "editing/data_cursor_keys.h"
#include "editing/page_marks.h"

namespace lobirex::editing {

PageKeys::PageKeys(core::Document& doc, const core::PageView& view, PageWindowState& state,
                   PagePort& port, std::function<VerticalBar()> bar,
                   std::function<void(int)> scrollTo)
    : m_doc(doc),
      m_view(view),
      m_state(state),
      m_port(port),
      m_bar(std::move(bar)),
      m_scrollTo(std::move(scrollTo)) {}

void PageKeys::keyDown(int keyCode) {
  // Without a bar callback the key is stepped against a default-constructed VerticalBar.
  const VerticalBar bar = m_bar ? m_bar() : VerticalBar{};
  PageState& page = m_state.page;
  const KeyStep step = stepPageKey(keyCode, m_doc, bar, page.cursor);
  // A cancelling step drops the paste, every object selection, every drawing mode and a live drag.
  // It then hides each feedback shape by walking the Feedback values 0 to kFeedbackCount-1 before
  // the full redraw.
  if (step.cancelModes) {
    page.PasteMode = 0;
    page.clearObjectSelections();
    page.clearDrawModes();
    // As after every release: an outline left by a drag would go on following the pointer.
    page.DragActive = 0;
    for (int k = 0; k < kFeedbackCount; ++k) m_port.hideFeedback(static_cast<Feedback>(k));
    m_port.fullRedraw();
  }
  // The scroll happens only when the step names a value and the window supplied a scroll callback.
  if (step.scrollTo && m_scrollTo) m_scrollTo(*step.scrollTo);
  if (step.showCursor) showCursor();
}

void PageKeys::nothingPicked() {
  PageState& page = m_state.page;
  // The search runs at the press point the click stored. Its result moves the cursor, sets
  // PickAxis and the status line, and gives the mark to draw.
  const CursorSearch found =
      searchDataCursor(m_doc, m_state.hits, m_view, page.PressX, page.PressY);
  applyCursorSearch(found, page.cursor);
  page.PickAxis = static_cast<std::int16_t>(found.pickAxis);
  m_port.setStatusText(found.status);
  drawMark(found.mark);
}

void PageKeys::showCursor() {
  // The redraw comes first so the previous mark is gone before the new readout's mark is drawn.
  m_port.fullRedraw();
  const CursorReadout shown = showDataCursor(m_doc, m_state.page.cursor);
  m_port.setStatusText(shown.status);
  drawMark(shown.mark);
}

void PageKeys::drawMark(const CursorMark& mark) {
  // A mark of shape None draws nothing and does not report marks drawn either.
  if (mark.shape == CursorMark::Shape::None) return;
  {
    MarkPainter marks(m_port.markDevice());
    drawCursorMark(marks, markInWindow(mark, m_view));
  }
  m_port.marksDrawn();
}

}  // namespace lobirex::editing
