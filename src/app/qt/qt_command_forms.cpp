// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/qt_command_forms.h"

#include "app/qt/frm_version.h"
#include "axes/qt/axis_settings_forms.h"
#include "axes/qt/frm_axis_copy.h"
#include "axes/qt/frm_def_axpara.h"
#include "axes/qt/frm_def_draw_set.h"
#include "data/qt/data_window_dialogs.h"
#include "data/qt/frm_data.h"
#include "editing/qt/frm_set_arhead.h"
#include "editing/qt/frm_set_font.h"
#include "editing/qt/frm_setbrs.h"
#include "editing/qt/frm_setlin.h"
#include "editing/qt/text_dialogs.h"
#include "limitlines/qt/limit_line_window.h"
#include "platform/ui/qt/form_builders.h"
#include "platform/ui/qt/qt_text_prompt_service.h"
#include "series/qt/frm_expl.h"
#include "series/qt/frm_scatter.h"

namespace lobirex::app {

namespace {

// Sets the title of any form type that has setWindowTitle, converting the caption with
// ui::form::qs; the style forms below are reused, so each show sets the caption its caller passes.
template <typename Form>
void setCaption(Form& form, std::string_view caption) {
  form.setWindowTitle(ui::form::qs(caption));
}

}  // namespace

QtAxisCopyForm::QtAxisCopyForm(const FormServices& services) : m_services(services) {}
QtAxisCopyForm::~QtAxisCopyForm() = default;

// The form is built on the first call and kept, so later calls show the same instance; a show that
// reports false gives nullopt, and OK gives the target the form reports.
std::optional<int> QtAxisCopyForm::copyAxis() {
  if (!m_form) {
    m_form = std::make_unique<axes::frmAxisCopy>(*m_services.session.doc, m_services.session.flags,
                                                 m_services.messages, m_services.shows,
                                                 m_services.parent);
  }
  if (!m_form->showModal()) return std::nullopt;
  return m_form->target();
}

QtStyleForms::QtStyleForms(const FormServices& services) : m_services(services) {}
QtStyleForms::~QtStyleForms() = default;

// Each style form follows one pattern: build on first use, set this caller's caption, show it
// modally, and read the values back only after OK.
std::optional<editing::SetlinValues> QtStyleForms::setLine(std::string_view caption) {
  if (!m_setlin) m_setlin = std::make_unique<editing::frmSetlin>(m_services.environment());
  setCaption(*m_setlin, caption);
  if (!m_setlin->showModal()) return std::nullopt;
  return m_setlin->values();
}

std::optional<editing::SetbrsValues> QtStyleForms::setFill(std::string_view caption) {
  if (!m_setbrs) m_setbrs = std::make_unique<editing::frmSetbrs>(m_services.environment());
  setCaption(*m_setbrs, caption);
  if (!m_setbrs->showModal()) return std::nullopt;
  return m_setbrs->values();
}

// The font dialog is built here, not in setFont, so the legend window gets the same instance even
// when no font command has run yet; it is bound to the session's font list.
editing::frmSetFont& QtStyleForms::fontDialog() {
  if (!m_setFont) {
    m_setFont = std::make_unique<editing::frmSetFont>(m_services.environment(),
                                                      m_services.session.state.fonts);
  }
  return *m_setFont;
}

std::optional<editing::SetFontValues> QtStyleForms::setFont(std::string_view caption,
                                                            editing::AcceptanceCheck faceCheck) {
  editing::frmSetFont& form = fontDialog();
  setCaption(form, caption);
  // The check is handed to this one show, so each caller can refuse a face by its own rule.
  if (!form.showModal(std::move(faceCheck))) return std::nullopt;
  return form.values();
}

std::optional<editing::SetArheadValues> QtStyleForms::setArrowhead(std::string_view caption) {
  if (!m_setArhead) m_setArhead = std::make_unique<editing::frmSetArhead>(m_services.environment());
  setCaption(*m_setArhead, caption);
  if (!m_setArhead->showModal()) return std::nullopt;
  return m_setArhead->values();
}

std::optional<editing::TextInpValues> QtStyleForms::editText(std::string_view caption,
                                                             std::string_view text,
                                                             std::string_view direction,
                                                             editing::AcceptanceCheck textCheck) {
  if (!m_textInp) m_textInp = std::make_unique<editing::frmTextInp>(m_services.environment());
  setCaption(*m_textInp, caption);
  // Each call fills the reused form with its text and direction before the show, so the dialog
  // starts from what this caller passes.
  m_textInp->setContents(text, direction);
  if (!m_textInp->showModal(std::move(textCheck))) return std::nullopt;
  return m_textInp->values();
}

std::optional<editing::TextInp1Values> QtStyleForms::editLine(std::string_view caption,
                                                              std::string_view text,
                                                              editing::AcceptanceCheck textCheck) {
  if (!m_textInp1) m_textInp1 = std::make_unique<editing::frmTextInp1>(m_services.environment());
  setCaption(*m_textInp1, caption);
  m_textInp1->setContents(text);
  if (!m_textInp1->showModal(std::move(textCheck))) return std::nullopt;
  return m_textInp1->values();
}

QtWindowForms::QtWindowForms(const FormServices& services, QtStyleForms& styles)
    : m_services(services), m_styles(styles) {}
QtWindowForms::~QtWindowForms() = default;

data::frmData& QtWindowForms::dataWindow() {
  // The close box discards the window; the next showing builds it again. The old one goes
  // once the new one stands, so the new window never takes the old one's address. Its
  // dialogs stay, with what they remember.
  std::unique_ptr<data::frmData> discarded;
  if (m_data && m_data->closedForGood()) discarded = std::move(m_data);
  // The dialogs are built once, before any data window, because each window gets only a raw
  // pointer to them; they stay alive across every rebuild of the window.
  if (!m_dataDialogs) {
    m_dataDialogs = std::make_unique<data::DataWindowDialogs>(m_services.session.flags,
                                                              m_services.shows, m_services.messages,
                                                              m_services.busy, m_services.parent);
  }
  if (!m_data) {
    // The prompt service is also built once and shared by every data window built later.
    if (!m_prompts)
      m_prompts = std::make_unique<ui::QtTextPromptService>(m_services.shows, m_services.parent);
    // m_dataInput and m_analysis are members of this object, so a rebuilt window works on the
    // previous window's file names and analysis.
    m_data = std::make_unique<data::frmData>(m_services.environment(), m_dataInput, m_analysis,
                                             *m_prompts, m_services.parent, m_dataDialogs.get());
  }
  return *m_data;
}

series::frmScatter& QtWindowForms::seriesWindow() {
  if (!m_scatter) m_scatter = std::make_unique<series::frmScatter>(m_services.environment());
  return *m_scatter;
}

series::frmExpl& QtWindowForms::legendWindow() {
  if (!m_expl) {
    // The legend window takes the font dialog owned by m_styles, so that QtStyleForms object has
    // to outlive this one.
    m_expl = std::make_unique<series::frmExpl>(m_services.environment(), m_styles.fontDialog(),
                                               m_services.parent);
  }
  return *m_expl;
}

limitlines::frmSpcl& QtWindowForms::limitLineWindow() {
  if (!m_spcl) m_spcl = std::make_unique<limitlines::frmSpcl>(m_services.environment());
  return *m_spcl;
}

// Each form here takes environment() when it is created, so it sees the settings folder as it
// stands at its first use.
axes::AxisSettingsForms& QtWindowForms::axisForms() {
  if (!m_axisForms) {
    m_axisForms = std::make_unique<axes::AxisSettingsForms>(m_services.environment());
  }
  return *m_axisForms;
}

axes::frmDefAxpara& QtWindowForms::defaultAxes() {
  if (!m_defAxpara) m_defAxpara = std::make_unique<axes::frmDefAxpara>(m_services.environment());
  return *m_defAxpara;
}

axes::frmDefDrawSet& QtWindowForms::defaultDrawing() {
  if (!m_defDrawSet) {
    m_defDrawSet = std::make_unique<axes::frmDefDrawSet>(m_services.environment());
  }
  return *m_defDrawSet;
}

frmVersion& QtWindowForms::version() {
  if (!m_version) {
    // Unlike the other forms, the version dialog takes no environment: only the program version,
    // the session's DialogAccepted flag and the show, message and parent services.
    m_version =
        std::make_unique<frmVersion>(core::kProgramVersion, m_services.session.flags.DialogAccepted,
                                     m_services.shows, m_services.messages, m_services.parent);
  }
  return *m_version;
}

}  // namespace lobirex::app
