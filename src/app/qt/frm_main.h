// SPDX-License-Identifier: GPL-3.0-or-later
// frmMain: the one main window. It mirrors the menu model, keeps the page in a persistent
// back buffer that paint events only copy, and forwards every event to MainController.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/file_commands.h"
#include "app/main_controller.h"
#include "app/titled_message_service.h"
#include "core/gdi_selection.h"
#include "core/page_pass.h"
#include "platform/gdi/qt/qt_font_catalog.h"
#include "platform/gdi/qt/qt_painter_device.h"
#include "platform/ui/qt/modal_show_service.h"
#include "platform/ui/qt/qt_file_dialog_service.h"
#include "platform/ui/qt/qt_message_service.h"

class QAction;
class QLabel;
class QMenu;
class QScrollBar;
class QToolBar;

namespace lobirex::app {

class frmDispSizeN;
class QtNewGraphDialogs;

// The boxes and choosers the window shows; a null member takes the screen's own. Tests
// pass scripted ones.
struct WindowServices {
  ui::MessageService* messages = nullptr;
  ui::ModalShowService* shows = nullptr;
  ui::FileDialogService* files = nullptr;
};

// Everything the program holds while it runs, owned by main and passed by reference.
struct MainSession {
  std::unique_ptr<core::Document> doc = std::make_unique<core::Document>();
  core::PageView view;
  core::WorkBuffers work;
  core::DialogFlags flags;
  MainWindowState state;
  // The drawing state of every page pass; it reads the offered fonts built at start-up.
  core::DrawingState drawing{state.fonts};
};

// The drawing area: shows the back buffer, and nothing else.
class PageCanvas final : public QWidget {
  Q_OBJECT
 public:
  explicit PageCanvas(QWidget* parent = nullptr);
  // Where the picture comes from: the back buffer, which may be replaced when it is resized.
  void setImageSource(std::function<const QImage&()> source) { m_source = std::move(source); }

 signals:
  void resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::function<const QImage&()> m_source;
};

class frmMain final : public QMainWindow, public MainWindowPort {
  Q_OBJECT
 public:
  frmMain(MainSession& session, PrinterService& printers, GraphReaders readers,
          QWidget* parent = nullptr);
  frmMain(MainSession& session, PrinterService& printers, GraphReaders readers,
          WindowServices services, QWidget* parent = nullptr);
  ~frmMain() override;

  // Form_Load: false when the program must end without showing the window.
  bool load(StartupEnvironment env);

  // The axis engines the page pass draws with (the program's own engines unless replaced);
  // nullptr draws only the paper and the drawing objects.
  void setGraphPasses(const core::AxisGraphPasses* graphs) { m_graphs = graphs; }

  MainController& controller() { return *m_controller; }
  ui::MessageService& messages() { return m_titled; }
  // The action of a menu item or toolbar button by its name; nullptr when there is none.
  QAction* action(const std::string& name) const;
  QMenu* menu(const std::string& name) const;
  PageCanvas* canvas() const { return m_canvas; }
  QToolBar* toolbar() const { return m_toolbar; }
  QLabel* statusLabel() const { return m_status; }
  // The drawn page, complete.
  const QImage& pageImage();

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
  bool showZoomPercentDialog() override;
  void openHelpPage(const std::filesystem::path& page) override;
  void quit() override;
  bool takeScaleLabelOverflow() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  void buildToolbar();
  void syncMenus();
  void runCommand(const std::string& name);
  void canvasResized();
  double twipsPerPixel() const;

  MainSession& m_session;
  gdi::QtFontCatalog m_fonts;
  ui::QtMessageService m_qtMessages;
  TitledMessageService m_titled;
  ui::QtModalShowService m_qtShows;
  ui::QtFileDialogService m_qtFiles;
  ui::ModalShowService& m_shows;
  ui::FileDialogService& m_files;
  std::unique_ptr<gdi::QtBackBufferDevice> m_device;
  std::unique_ptr<MainController> m_controller;
  std::unique_ptr<QtNewGraphDialogs> m_newGraphDialogs;
  std::unique_ptr<FileCommands> m_fileCommands;
  gdi::QtTextMeasurer m_printerText{m_fonts};
  core::AxisGraphPasses m_engineGraphs;
  const core::AxisGraphPasses* m_graphs = &m_engineGraphs;

  PageCanvas* m_canvas = nullptr;
  QScrollBar* m_hScroll = nullptr;
  QScrollBar* m_vScroll = nullptr;
  QToolBar* m_toolbar = nullptr;
  QLabel* m_status = nullptr;
  QPointer<frmDispSizeN> m_dispSizeN;
  std::map<std::string, QAction*> m_actions;
  std::map<std::string, QMenu*> m_menus;
  QSize m_laidOutSize;   // the drawing area of the last full redraw, in pixels
  int m_vScrollTop = 1;  // the vertical bar's value at its top end
  bool m_busy = false;
  bool m_loaded = false;
  bool m_resizing = false;
};

}  // namespace lobirex::app
