// SPDX-License-Identifier: GPL-3.0-or-later
// The forms of the axis, drawing and window commands on the screen. Each form is created on
// first use, kept, and shown through the modal-show service.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "app/commands/command_forms.h"
#include "app/main_session.h"
#include "core/qt/form_environment.h"
#include "core/records.h"
#include "data/data_commands.h"
#include "platform/ui/color_dialog_service.h"
#include "platform/ui/message_service.h"
#include "platform/ui/qt/modal_show_service.h"
#include "platform/ui/qt/qt_clipboard_service.h"

namespace lobirex::axes {
class AxisSettingsForms;
class frmAxisCopy;
class frmDefAxpara;
class frmDefDrawSet;
}  // namespace lobirex::axes
namespace lobirex::editing {
class frmSetlin;
class frmSetbrs;
class frmSetFont;
class frmSetArhead;
class frmTextInp;
class frmTextInp1;
}  // namespace lobirex::editing
namespace lobirex::ui {
class PopupMenuService;
class QtTextPromptService;
}  // namespace lobirex::ui
namespace lobirex::data {
class DataWindowDialogs;
class frmData;
}  // namespace lobirex::data
namespace lobirex::series {
class frmScatter;
class frmExpl;
}  // namespace lobirex::series
namespace lobirex::limitlines {
class frmSpcl;
}  // namespace lobirex::limitlines

namespace lobirex::app {

class frmVersion;

// What the forms take from their owner.
struct FormServices {
  MainSession& session;
  ui::MessageService& messages;
  ui::ModalShowService& shows;
  ui::ColorDialogService& colors;
  ui::FileDialogService& files;
  ui::ClipboardService& clipboard;
  ui::PopupMenuService& popups;
  ui::BusyService& busy;
  QWidget* parent = nullptr;

  // The environment of a form created now: the settings folder as start-up has set it.
  core::FormEnvironment environment() const {
    return {*session.doc,
            session.flags,
            session.transfer,
            session.work,
            session.state.fonts,
            session.state.SettingsDir,
            messages,
            shows,
            colors,
            popups,
            files,
            clipboard,
            busy,
            parent};
  }
};

class QtAxisCopyForm final : public AxisCopyForm {
 public:
  explicit QtAxisCopyForm(const FormServices& services);
  ~QtAxisCopyForm() override;
  std::optional<int> copyAxis() override;
  axes::frmAxisCopy* form() const { return m_form.get(); }

 private:
  FormServices m_services;
  std::unique_ptr<axes::frmAxisCopy> m_form;
};

class QtStyleForms final : public StyleForms {
 public:
  explicit QtStyleForms(const FormServices& services);
  ~QtStyleForms() override;
  std::optional<editing::SetlinValues> setLine(std::string_view caption) override;
  std::optional<editing::SetbrsValues> setFill(std::string_view caption) override;
  std::optional<editing::SetFontValues> setFont(std::string_view caption,
                                                editing::AcceptanceCheck faceCheck) override;
  std::optional<editing::SetArheadValues> setArrowhead(std::string_view caption) override;
  std::optional<editing::TextInpValues> editText(std::string_view caption, std::string_view text,
                                                 std::string_view direction,
                                                 editing::AcceptanceCheck textCheck) override;
  std::optional<editing::TextInp1Values> editLine(std::string_view caption, std::string_view text,
                                                  editing::AcceptanceCheck textCheck) override;
  // The one font dialog of the program, which the legend window shares: its color chooser
  // opens at the color picked last, whoever showed it. Each caller sets its caption and
  // hands its check to the show.
  editing::frmSetFont& fontDialog();

 private:
  FormServices m_services;
  std::unique_ptr<editing::frmSetlin> m_setlin;
  std::unique_ptr<editing::frmSetbrs> m_setbrs;
  std::unique_ptr<editing::frmSetFont> m_setFont;
  std::unique_ptr<editing::frmSetArhead> m_setArhead;
  std::unique_ptr<editing::frmTextInp> m_textInp;
  std::unique_ptr<editing::frmTextInp1> m_textInp1;
};

// The data, series, legend and limit-line windows, the axis-settings, title and arrow dialogs,
// the two defaults dialogs and the version dialog, each created on first use and kept. The
// composition root enters them in its FormTable.
class QtWindowForms final {
 public:
  // The legend window's font dialog is the one of `styles`.
  QtWindowForms(const FormServices& services, QtStyleForms& styles);
  ~QtWindowForms();

  // The data window; the close box discards it, and the next call builds it again. Its
  // dialogs stay, with what they remember.
  data::frmData& dataWindow();
  series::frmScatter& seriesWindow();
  series::frmExpl& legendWindow();
  limitlines::frmSpcl& limitLineWindow();
  // The settings, title and arrow dialogs of the axes.
  axes::AxisSettingsForms& axisForms();
  axes::frmDefAxpara& defaultAxes();
  axes::frmDefDrawSet& defaultDrawing();
  frmVersion& version();

 private:
  FormServices m_services;
  QtStyleForms& m_styles;
  // The data window's file names and the last analysis outlive the window, which the close
  // box discards.
  data::DataInputState m_dataInput;
  core::AnalysisResults m_analysis;
  std::unique_ptr<ui::QtTextPromptService> m_prompts;
  std::unique_ptr<data::DataWindowDialogs> m_dataDialogs;
  std::unique_ptr<data::frmData> m_data;
  std::unique_ptr<series::frmScatter> m_scatter;
  std::unique_ptr<series::frmExpl> m_expl;
  std::unique_ptr<limitlines::frmSpcl> m_spcl;
  std::unique_ptr<axes::AxisSettingsForms> m_axisForms;
  std::unique_ptr<axes::frmDefAxpara> m_defAxpara;
  std::unique_ptr<axes::frmDefDrawSet> m_defDrawSet;
  std::unique_ptr<frmVersion> m_version;
};

}  // namespace lobirex::app
