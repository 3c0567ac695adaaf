// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/main_composition.h"

#include <QPointer>

#include "app/qt/frm_disp_size_n.h"
#include "app/qt/frm_main.h"
#include "app/qt/frm_meta_sel.h"
#include "app/qt/frm_version.h"
#include "app/qt/qt_command_forms.h"
#include "app/qt/qt_new_graph_dialogs.h"
#include "app/qt/qt_page_port.h"
#include "app/qt/qt_print_job.h"
#include "axes/qt/axis_settings_forms.h"
#include "axes/qt/frm_def_axpara.h"
#include "axes/qt/frm_def_draw_set.h"
#include "data/qt/frm_data.h"
#include "engines/graph_passes.h"
#include "limitlines/qt/limit_line_window.h"
#include "platform/ui/qt/form_builders.h"
#include "platform/ui/qt/popup_menu_service.h"
#include "series/qt/frm_expl.h"
#include "series/qt/frm_scatter.h"

namespace lobirex::app {

// The N % dialog on the screen, created on first use and kept.
class QtZoomPercentDialog final : public ZoomPercentDialog {
 public:
  // Holds references only: the session and services must outlive the dialog, because the form is
  // made from them at the first ask.
  QtZoomPercentDialog(MainSession& session, ui::ModalShowService& shows,
                      ui::MessageService& messages, QWidget* parent)
      : m_session(session), m_shows(shows), m_messages(messages), m_parent(parent) {}
  ~QtZoomPercentDialog() override = default;

  // The form is made on the first ask and bound to the session's ZoomPercent and DialogAccepted.
  // Later asks reuse it, so those session fields must outlive this dialog.
  bool askZoomPercent() override {
    if (!m_form) {
      m_form =
          std::make_unique<frmDispSizeN>(m_session.view.ZoomPercent, m_session.flags.DialogAccepted,
                                         m_shows, m_messages, m_parent);
    }
    // Returns what showModal returns; the percent itself is reached through the ZoomPercent
    // reference the form holds.
    return m_form->showModal();
  }

 private:
  MainSession& m_session;
  ui::ModalShowService& m_shows;
  ui::MessageService& m_messages;
  // A QPointer turns null when the parent widget is destroyed, so a form made after that gets no
  // parent instead of a dangling one.
  QPointer<QWidget> m_parent;
  std::unique_ptr<frmDispSizeN> m_form;
};

namespace {

void setCaption(ui::FormDialog& form, const std::string& caption) {
  form.setWindowTitle(ui::form::qs(caption));
}

// The entry of a form that `form()` gives, created on first use; `callerCaption`: the form
// takes its caption from its caller (the axis it edits).
template <typename Get>
FormTable::Entry entryOf(Get form, bool callerCaption) {
  // The getter is copied into each callable and called on every show, so a form is fetched only
  // when first needed, not when the table is filled. Entries without a caller caption leave
  // setCaption empty.
  FormTable::Entry entry;
  entry.show = [form] { form().showModal(); };
  if (callerCaption) {
    entry.setCaption = [form](const std::string& caption) { setCaption(form(), caption); };
  }
  return entry;
}

// Enters the window forms the commands open by name. The axis dialogs read their axis, which
// the caller has set in EditAxisIndex, when shown.
void enterWindowForms(FormTable& table, QtWindowForms& forms) {
  // The entries hold this raw pointer, so they must not run after `forms` is gone. In
  // MainComposition the form table is declared after the window forms and is therefore destroyed
  // first.
  QtWindowForms* f = &forms;
  table.add(Form::frmData, entryOf(
                               [f]() -> auto& { return f->dataWindow(); }, false));
  table.add(Form::frmScatter, entryOf(
                                  [f]() -> auto& { return f->seriesWindow(); }, false));
  table.add(Form::frmExpl, entryOf(
                               [f]() -> auto& { return f->legendWindow(); }, true));
  table.add(Form::frmSpcl, entryOf(
                               [f]() -> auto& { return f->limitLineWindow(); }, false));
  table.add(Form::frmRaxSet, entryOf(
                                 [f]() -> auto& { return f->axisForms().rax(); }, true));
  table.add(Form::frmPaxSet, entryOf(
                                 [f]() -> auto& { return f->axisForms().pax(); }, true));
  table.add(Form::frmHaxSet, entryOf(
                                 [f]() -> auto& { return f->axisForms().hax(); }, true));
  table.add(Form::frmSmiaxSet, entryOf(
                                   [f]() -> auto& { return f->axisForms().smiax(); }, true));
  table.add(Form::frmParrowDet, entryOf(
                                    [f]() -> auto& { return f->axisForms().arrow(); }, true));
  // The two title forms also get setTitleTab, which presets a tab on the form.
  FormTable::Entry title = entryOf(
      [f]() -> auto& { return f->axisForms().title(); }, true);
  title.setTitleTab = [f](int tab) { f->axisForms().title().presetTab(tab); };
  table.add(Form::frmTitleSet, std::move(title));
  FormTable::Entry title2 = entryOf(
      [f]() -> auto& { return f->axisForms().title2(); }, true);
  title2.setTitleTab = [f](int tab) { f->axisForms().title2().presetTab(tab); };
  table.add(Form::frmTitleSet2, std::move(title2));
  table.add(Form::frmDefAxpara, entryOf(
                                    [f]() -> auto& { return f->defaultAxes(); }, false));
  table.add(Form::frmDefDrawSet, entryOf(
                                     [f]() -> auto& { return f->defaultDrawing(); }, false));
  table.add(Form::frmVersion, entryOf(
                                  [f]() -> auto& { return f->version(); }, false));
}

}  // namespace

// Members are built in their declaration order, not the order written here. m_fonts comes before
// m_window, which takes it, and m_window comes before the message, file and colour services that
// take its pointer.
MainComposition::MainComposition(MainSession& session, PrinterService& printers,
                                 GraphReaders readers, WindowServices services)
    : m_graphs(engines::makeAxisGraphPasses()),
      m_window(std::make_unique<frmMain>(session, m_fonts)),
      m_qtMessages(m_window.get()),
      m_qtFiles(m_window.get()),
      m_qtColors(m_window.get()),
      m_qtPopups(std::make_unique<ui::QtPopupMenuService>()) {
  ui::ModalShowService& shows = services.shows ? *services.shows : m_qtShows;
  ui::FileDialogService& files = services.files ? *services.files : m_qtFiles;
  ui::ClipboardService& clipboard = services.clipboard ? *services.clipboard : m_qtClipboard;
  // Every box the controller, forms and commands show goes through this wrapper, whichever message
  // service it wraps.
  m_titled = std::make_unique<TitledMessageService>(
      services.messages ? *services.messages : m_qtMessages, std::string(kProgramTitle));
  // Made before the controller, which holds a reference to it.
  m_zoomPercent = std::make_unique<QtZoomPercentDialog>(session, shows, *m_titled, m_window.get());
  m_controller = std::make_unique<MainController>(
      *session.doc, session.view, session.work, session.flags, session.state, *m_window,
      MainController::Services{*m_titled, printers, m_fonts, std::move(readers), *m_zoomPercent});
  ui::PopupMenuService& popups = services.popups ? *services.popups : *m_qtPopups;
  const FormServices forms{
      session,       *m_titled, shows,  services.colors ? *services.colors : m_qtColors,
      files,         clipboard, popups, m_qtBusy,
      m_window.get()};
  m_newGraph = std::make_unique<QtNewGraphDialogs>(forms);
  m_axisCopy = std::make_unique<QtAxisCopyForm>(forms);
  m_styles = std::make_unique<QtStyleForms>(forms);
  // The window forms take the style forms, so m_styles must be made first.
  m_windowForms = std::make_unique<QtWindowForms>(forms, *m_styles);
  enterWindowForms(m_formTable, *m_windowForms);
  // The graph passes are read from the window on each call, so the setGraphPasses call below has
  // taken effect by the time the surface asks for them.
  m_printSurface = std::make_unique<QtPrintSurface>(
      session, m_fonts, [w = m_window.get()] { return w->graphPasses(); }, shows, *m_titled,
      m_window.get());
  m_qtPrinterSetup =
      std::make_unique<QtPrinterSetupService>(printers, shows, *m_titled, m_window.get());
  m_metaSel = std::make_unique<QtMetaSelDialog>(session.flags.DialogAccepted, shows, *m_titled,
                                                m_window.get());
  m_commands = std::make_unique<MenuCommands>(
      *session.doc, session.view, session.flags, session.state, *m_window, *m_controller,
      FileCommands::Services{*m_titled, files, *m_newGraph},
      PrintCommands::Services{*m_printSurface,
                              services.printerSetup ? *services.printerSetup : *m_qtPrinterSetup,
                              printers, files},
      ExportCommands::Services{*m_titled, files, clipboard, *m_metaSel, *m_window},
      CommandForms{m_formTable, *m_axisCopy, *m_styles, session.transfer, m_measurer});
  // Done only once both MenuCommands and the controller exist; the controller's commands are what
  // MenuCommands attaches to.
  m_commands->attach(m_controller->commands());
  m_window->setController(*m_controller);
  // m_graphs is declared before m_window, so it outlives the window that points at it.
  m_window->setGraphPasses(&m_graphs);
  m_pagePort =
      std::make_unique<QtPagePort>(session, *m_window, *m_controller,
                                   QtPagePort::Services{*m_titled, *m_styles, popups, m_measurer});
  // A click that picks nothing asks the data cursor what lies under it; the keys step it.
  m_pageKeys = std::make_unique<editing::PageKeys>(
      *session.doc, session.view, session.state, *m_pagePort,
      [&state = session.state] { return keyStepBar(state.verticalBar); },
      [controller = m_controller.get()](int value) { controller->scrollVerticallyTo(value); });
  // The page editor and the window reach the page keys only through these two callables, which are
  // set once the keys exist.
  m_pagePort->editor().setNothingPicked([keys = m_pageKeys.get()] { keys->nothingPicked(); });
  m_window->setKeyPreview([keys = m_pageKeys.get()](int key) { keys->keyDown(key); });
}

// The members go in reverse order: the commands and forms before the window that parents them.
MainComposition::~MainComposition() = default;

}  // namespace lobirex::app
