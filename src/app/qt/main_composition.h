// SPDX-License-Identifier: GPL-3.0-or-later
// The composition root of lobidesk: builds the services (the screen's own, or the ones a
// test passes), the main window, its controller, the forms the commands open and the menu
// commands, and wires them together. Nothing else constructs these.
#pragma once

#include <memory>

#include "app/commands/menu_commands.h"
#include "app/main_controller.h"
#include "app/main_session.h"
#include "app/printer_service.h"
#include "app/titled_message_service.h"
#include "core/page_pass.h"
#include "editing/page_keys.h"
#include "platform/gdi/qt/qt_font_catalog.h"
#include "platform/ui/qt/color_swatch.h"
#include "platform/ui/qt/modal_show_service.h"
#include "platform/ui/qt/qt_clipboard_service.h"
#include "platform/ui/qt/qt_file_dialog_service.h"
#include "platform/ui/qt/qt_message_service.h"

namespace lobirex::ui {
class PopupMenuService;
}  // namespace lobirex::ui

namespace lobirex::app {

class frmMain;
class QtAxisCopyForm;
class QtNewGraphDialogs;
class QtPagePort;
class QtPrintSurface;
class QtPrinterSetupService;
class QtStyleForms;
class QtWindowForms;
class QtZoomPercentDialog;
class QtMetaSelDialog;

// The boxes and choosers the program shows; a null member takes the screen's own. Tests
// pass scripted ones.
struct WindowServices {
  ui::MessageService* messages = nullptr;
  ui::ModalShowService* shows = nullptr;
  ui::FileDialogService* files = nullptr;
  ui::ColorDialogService* colors = nullptr;
  ui::PopupMenuService* popups = nullptr;
  PrinterSetupService* printerSetup = nullptr;
  ui::ClipboardService* clipboard = nullptr;
};

class MainComposition {
 public:
  MainComposition(MainSession& session, PrinterService& printers, GraphReaders readers,
                  WindowServices services = {});
  ~MainComposition();
  MainComposition(const MainComposition&) = delete;
  MainComposition& operator=(const MainComposition&) = delete;

  frmMain& window() { return *m_window; }
  MainController& controller() { return *m_controller; }
  // Every box goes through this one: it gives an untitled box the program's name.
  ui::MessageService& messages() { return *m_titled; }
  MenuCommands& commands() { return *m_commands; }
  PrintCommands& print() { return m_commands->print(); }
  QtPagePort& pagePort() { return *m_pagePort; }
  // The data cursor and the keys of the page.
  editing::PageKeys& pageKeys() { return *m_pageKeys; }

 private:
  gdi::QtFontCatalog m_fonts;
  core::AxisGraphPasses m_graphs;
  std::unique_ptr<frmMain> m_window;
  ui::QtMessageService m_qtMessages;
  ui::QtModalShowService m_qtShows;
  ui::QtFileDialogService m_qtFiles;
  std::unique_ptr<TitledMessageService> m_titled;
  std::unique_ptr<QtZoomPercentDialog> m_zoomPercent;
  gdi::QtTextMeasurer m_measurer{m_fonts};
  ui::QtColorDialogService m_qtColors;
  ui::QtClipboardService m_qtClipboard;
  ui::QtBusyService m_qtBusy;
  std::unique_ptr<ui::PopupMenuService> m_qtPopups;
  std::unique_ptr<QtNewGraphDialogs> m_newGraph;
  std::unique_ptr<QtAxisCopyForm> m_axisCopy;
  std::unique_ptr<QtStyleForms> m_styles;
  std::unique_ptr<QtWindowForms> m_windowForms;
  FormTable m_formTable;
  std::unique_ptr<MainController> m_controller;
  std::unique_ptr<QtPrintSurface> m_printSurface;
  std::unique_ptr<QtPrinterSetupService> m_qtPrinterSetup;
  std::unique_ptr<QtMetaSelDialog> m_metaSel;
  std::unique_ptr<MenuCommands> m_commands;
  std::unique_ptr<QtPagePort> m_pagePort;
  std::unique_ptr<editing::PageKeys> m_pageKeys;
};

}  // namespace lobirex::app
