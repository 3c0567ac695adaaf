// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/fixed_frame.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace lobirex::ui {
namespace {

constexpr const char* kNoMinimiseName = "lobirexNoMinimise";

// Undoes a minimise the window manager performed anyway.
class NoMinimise final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange) {
      auto* w = static_cast<QWidget*>(watched);
      if (w->windowState() & Qt::WindowMinimized) {
        // Window managers minimise a dialog's owner along with it: both come back.
        if (QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : nullptr)
          restore(*owner);
        restore(*w);
      }
    }
    return false;
  }

 private:
  static void restore(QWidget& w) {
    w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
    // The window manager may still be busy minimising: ask again once it is done.
    QTimer::singleShot(0, &w, [target = QPointer<QWidget>(&w)] {
      if (!target || !target->isVisible()) return;
      if (target->windowState() & Qt::WindowMaximized) {
        target->showMaximized();
      } else {
        target->showNormal();
      }
    });
  }
};

}  // namespace

void keepUnminimised(QWidget& window) {
  // Found by name: the filter has no meta-object of its own, so a search by type would take
  // any child (a layout, a button) for it and the window would never get one.
  if (!window.findChild<QObject*>(QString::fromLatin1(kNoMinimiseName),
                                  Qt::FindDirectChildrenOnly)) {
    auto* filter = new NoMinimise(&window);
    filter->setObjectName(QString::fromLatin1(kNoMinimiseName));
    window.installEventFilter(filter);
  }
}

void makeFixedFrame(QDialog& dialog) {
  Qt::WindowFlags flags = dialog.windowFlags();
  // Without the customise hint the window manager gives every button it likes.
  const bool closable = !(flags & Qt::CustomizeWindowHint) || (flags & Qt::WindowCloseButtonHint);
  flags &= ~(Qt::WindowType_Mask | Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint);
  flags |= Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  flags.setFlag(Qt::WindowCloseButtonHint, closable);
  if (flags != dialog.windowFlags()) dialog.setWindowFlags(flags);

  keepUnminimised(dialog);

  // A dialog with a parent is transient for the parent's window; one without belongs to the
  // window the user was working in.
  if (!dialog.parentWidget()) {
    QWidget* owner = QApplication::activeWindow();
    if (owner && owner != &dialog) {
      dialog.winId();
      owner->winId();
      dialog.windowHandle()->setTransientParent(owner->windowHandle());
    }
  }
}

}  // namespace lobirex::ui
