// SPDX-License-Identifier: GPL-3.0-or-later
// frmMain: the one main window, and only the window. It mirrors the menu model, keeps the
// page in a persistent back buffer that paint events only copy, and forwards every event to
// MainController. The composition root (main_composition.h) builds it with the services,
// the controller, the forms and the commands.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/commands/export_commands.h"
#include "app/main_controller.h"
#include "app/main_session.h"
#include "core/page_pass.h"
#include "editing/page_port.h"
#include "platform/gdi/qt/qt_font_catalog.h"
#include "platform/gdi/qt/qt_painter_device.h"

class QAction;
class QLabel;
class QMenu;
class QScrollBar;
class QToolBar;

namespace lobirex::app {

// The drawing area: shows the back buffer and, over it, the page editor's feedback shapes,
// which a redraw of the back buffer leaves in place.
class PageCanvas final : public QWidget {
  Q_OBJECT
 public:
  explicit PageCanvas(QWidget* parent = nullptr);
  // Where the picture comes from: the back buffer, which may be replaced when it is resized.
  void setImageSource(std::function<const QImage&()> source) { m_source = std::move(source); }
  // Feedback shape `which` (editing::Feedback) in window units; nullopt hides it.
  void setFeedback(int which, const std::optional<editing::FeedbackShape>& shape);
  const std::optional<editing::FeedbackShape>& feedback(int which) const {
    return m_feedback[static_cast<std::size_t>(which)];
  }
  // 1/1440 inch per pixel, to place the feedback shapes.
  void setTwipsPerPixel(double tpp) { m_tpp = tpp; }

 signals:
  void resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::function<const QImage&()> m_source;
  std::array<std::optional<editing::FeedbackShape>, editing::kFeedbackCount> m_feedback;
  double m_tpp = 15.0;
};

class frmMain final : public QMainWindow, public MainWindowPort, public PageSurface {
  Q_OBJECT
 public:
  frmMain(MainSession& session, const gdi::QtFontCatalog& fonts, QWidget* parent = nullptr);
  ~frmMain() override;

  // The controller the window forwards its events to; set once, before load().
  void setController(MainController& controller) { m_controller = &controller; }

  // The start-up: false when the program must end without showing the window.
  bool load(StartupEnvironment env);

  // The axis engines the page pass draws with; nullptr (until set) draws only the paper and
  // the drawing objects.
  void setGraphPasses(const core::AxisGraphPasses* graphs) { m_graphs = graphs; }
  const core::AxisGraphPasses* graphPasses() const { return m_graphs; }

  // The action of a menu item or toolbar button by its name; nullptr when there is none.
  QAction* action(const std::string& name) const;
  QMenu* menu(const std::string& name) const;
  PageCanvas* canvas() const { return m_canvas; }
  QToolBar* toolbar() const { return m_toolbar; }
  QLabel* statusLabel() const { return m_status; }
  // The drawn page, complete.
  const QImage& pageImage();
  // The device of the drawn page, on which marks are drawn until the next redraw.
  gdi::Device& backBuffer() { return *m_device; }
  // Page passes run so far (each full redraw with an axis runs one).
  int pagePassCount() const { return m_pagePasses; }

  // MainWindowPort.
  void setCaption(const std::string& caption) override;
  void setStatusText(const std::string& text) override;
  void menusChanged() override;
  DrawAreaSize drawArea() override;
  void clearWindow() override;
  void drawPage() override;
  void setScrollBars(const ScrollBars& bars) override;
  void setBusy(bool busy) override;
  void parkFocus() override;
  void openHelpPage(const std::filesystem::path& page) override;
  void quit() override;
  bool takeScaleLabelOverflow() override;
  void moveVerticalThumb(int value) override;

  // Every key pressed while the window or one of its controls has the focus, by its
  // virtual-key code, before the control gets it (the control still does).
  void setKeyPreview(std::function<void(int)> handler) { m_keyPreview = std::move(handler); }

  // PageSurface: the pictures of the clipboard copy and the export.
  core::PageContext pageContext() override;
  std::vector<std::uint8_t> renderPng(gdi::Size px,
                                      const std::function<void(gdi::Device&)>& draw) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Sees every key pressed in the window before the focused control does, and lets it pass.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenus();
  void buildToolbar();
  void syncMenus();
  void runCommand(const std::string& name);
  void canvasResized();
  double twipsPerPixel() const;
  // Scroll-bar moves are drawn from the event loop, once for all the moves that arrived
  // before it ran: a thumb drag that outruns the redraw shows only the latest position.
  void queueScroll();
  void drawQueuedScroll();

  MainSession& m_session;
  const gdi::QtFontCatalog& m_fonts;
  MainController* m_controller = nullptr;
  std::unique_ptr<gdi::QtBackBufferDevice> m_device;
  gdi::QtTextMeasurer m_printerText{m_fonts};
  const core::AxisGraphPasses* m_graphs = nullptr;
  std::function<void(int)> m_keyPreview;

  PageCanvas* m_canvas = nullptr;
  QScrollBar* m_hScroll = nullptr;
  QScrollBar* m_vScroll = nullptr;
  QToolBar* m_toolbar = nullptr;
  QLabel* m_status = nullptr;
  std::map<std::string, QAction*> m_actions;
  std::map<std::string, QMenu*> m_menus;
  QSize m_laidOutSize;   // the drawing area of the last full redraw, in pixels
  int m_vScrollTop = 1;  // the vertical bar's value at its top end
  int m_pagePasses = 0;
  bool m_busy = false;
  bool m_loaded = false;
  bool m_resizing = false;
  // The bars' latest values not drawn yet, in the controller's terms.
  std::optional<int> m_queuedH;
  std::optional<int> m_queuedV;
  QTimer m_scrollTimer;
};

}  // namespace lobirex::app
