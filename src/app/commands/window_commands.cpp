// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/window_commands.h"

#include "app/menu_model.h"
#include "core/kinds.h"
#include "platform/text/numbers.h"

namespace lobirex::app {

namespace {

using F = Form;

// An enum value outside the listed cases falls back to frmRaxSet.
Form settingsForm(core::AxisSettingsForm form) {
  switch (form) {
    case core::AxisSettingsForm::frmRaxSet:
      return F::frmRaxSet;
    case core::AxisSettingsForm::frmPaxSet:
      return F::frmPaxSet;
    case core::AxisSettingsForm::frmHaxSet:
      return F::frmHaxSet;
    case core::AxisSettingsForm::frmSmiaxSet:
      return F::frmSmiaxSet;
  }
  return F::frmRaxSet;
}

// Rect and Polar titles share frmTitleSet, while Smith uses frmTitleSet2.
Form titleForm(core::TitleLayout layout) {
  switch (layout) {
    case core::TitleLayout::Rect:
    case core::TitleLayout::Polar:
      return F::frmTitleSet;
    case core::TitleLayout::Smith:
      return F::frmTitleSet2;
  }
  return F::frmTitleSet;
}

}  // namespace

// For example, 1000 becomes 10.0f and prints as "Version 10.00".
std::string versionText(int programVersion) {
  // "##.00": no leading zero is forced, two decimals always.
  return "Version " + text::formatFixedSingle(static_cast<float>(programVersion) / 100.0f, 2);
}

WindowCommands::WindowCommands(CommandContext context, WindowForms& forms)
    : m_ctx(context), m_forms(forms) {}

// Returns true only when every listed form exists; an empty list gives true.
bool WindowCommands::hasAll(std::initializer_list<Form> forms) const {
  for (Form f : forms) {
    if (!m_forms.has(f)) return false;
  }
  return true;
}

// The per-axis menu arrays are attached for indexes 0 to kMaxAxes-1. The title and settings
// entries need every form they may open, because the axis kind decides which form opens only at
// run time.
void WindowCommands::attach(ui::CommandTable& commands) {
  if (m_forms.has(F::frmData)) commands.attach("mnuData", [this] { data(); });
  if (m_forms.has(F::frmScatter)) commands.attach("mnuScatter", [this] { scatter(); });
  if (m_forms.has(F::frmSpcl)) commands.attach("mnuSpcl", [this] { limitLines(); });
  const bool legends = m_forms.has(F::frmExpl);
  const bool titleForms = hasAll({F::frmTitleSet, F::frmTitleSet2});
  const bool settings = hasAll({F::frmRaxSet, F::frmPaxSet, F::frmHaxSet, F::frmSmiaxSet});
  for (int i = 0; i < core::kMaxAxes; ++i) {
    if (legends) commands.attach(menuArrayName("mnuExplNo", i), [this, i] { legend(i); });
    if (titleForms) commands.attach(menuArrayName("mnuTitleNo", i), [this, i] { titles(i); });
    if (settings) commands.attach(menuArrayName("mnuAxisNo", i), [this, i] { axisSettings(i); });
  }
  if (settings) {
    // PickAxis is 1-based, so it is turned into an index; axisKind then rejects an axis that does
    // not exist.
    commands.attach("mnuAxisSet", [this] { axisSettings(m_ctx.page().PickAxis - 1); });
  }
  if (m_forms.has(F::frmDefAxpara)) commands.attach("mnuDefAxisSet", [this] { defaultAxes(); });
  if (m_forms.has(F::frmDefDrawSet)) commands.attach("mnuDefDraw", [this] { defaultDrawing(); });
  if (m_forms.has(F::frmVersion)) commands.attach("mnuVersion", [this] { version(); });
  commands.attach("mnuCurdisp", [this] { currentOnly(); });
  commands.attach("mnuDispc", [this] { hideElement(); });
}

void WindowCommands::open(const Row& row, int axis) {
  core::DialogFlags& flags = m_ctx.flags;
  // A non-axis dialog (axis 0) leaves EditAxisIndex and the form's caption as they are.
  if (axis != 0) {
    flags.EditAxisIndex = static_cast<std::int16_t>(axis);
    m_forms.setCaption(row.form, axisCaption(axis, row.suffix));
  }
  // The answer starts negative, so a form closed some other way counts as cancelled.
  std::int16_t& answer =
      row.answer == Answer::Changed ? flags.DataDialogChanged : flags.DialogAccepted;
  answer = core::kFalse;
  m_forms.show(row.form);
  // Only a form that changed its flag away from kFalse marks the graph modified and redraws the
  // page.
  if (answer == core::kFalse) return;
  m_ctx.markModified();
  m_ctx.dialogRedraw();
}

std::optional<core::AxisKind> WindowCommands::axisKind(int index) const {
  // The index is 0-based and the axes are 1-based in doc.axes: index 0 reads doc.axes[1].
  const int axis = index + 1;
  if (!m_ctx.isAxis(axis)) return std::nullopt;
  return core::axisKindOf(m_ctx.doc.axes[static_cast<std::size_t>(axis)].AxisKind);
}

void WindowCommands::openForAxis(Form form, Answer answer, int index, core::AxisKind kind,
                                 std::string_view tail) {
  // The caption suffix is the kind's captionSuffix followed by `tail`, and the axis number passed
  // on is index + 1.
  open({form, answer, std::string(core::kAxisKindTraits[kind].captionSuffix) + std::string(tail)},
       index + 1);
}

void WindowCommands::data() {
  // The data and limit-line windows answer through DataDialogChanged, while scatter answers
  // through DialogAccepted.
  open({F::frmData, Answer::Changed, {}}, 0);
}

void WindowCommands::scatter() {
  open({F::frmScatter, Answer::Accepted, {}}, 0);
}

void WindowCommands::limitLines() {
  open({F::frmSpcl, Answer::Changed, {}}, 0);
}

void WindowCommands::legend(int index) {
  if (const std::optional<core::AxisKind> kind = axisKind(index))
    openForAxis(F::frmExpl, Answer::Changed, index, *kind, "の凡例設定");
}

void WindowCommands::titles(int index) {
  if (const std::optional<core::AxisKind> kind = axisKind(index)) {
    // The axis kind's title layout decides which of the two title forms opens.
    const Form form = titleForm(core::kAxisKindTraits[*kind].titleLayout);
    openForAxis(form, Answer::Accepted, index, *kind, "のタイトル設定");
  }
}

void WindowCommands::axisSettings(int index) {
  if (const std::optional<core::AxisKind> kind = axisKind(index)) {
    const Form form = settingsForm(core::kAxisKindTraits[*kind].settingsForm);
    openForAxis(form, Answer::Accepted, index, *kind, "の設定");
  }
}

// Unlike open(), this sets no caption and neither marks the graph modified nor redraws; the caller
// acts on the answer.
void WindowCommands::arrowDetails(int axis) {
  m_ctx.flags.EditAxisIndex = static_cast<std::int16_t>(axis);
  m_ctx.flags.DialogAccepted = core::kFalse;
  m_forms.show(F::frmParrowDet);
}

void WindowCommands::defaultAxes() {
  m_forms.show(F::frmDefAxpara);
}

void WindowCommands::defaultDrawing() {
  m_forms.show(F::frmDefDrawSet);
}

void WindowCommands::version() {
  m_forms.show(F::frmVersion);
}

void WindowCommands::currentOnly() {
  core::Document& doc = m_ctx.doc;
  // Any value other than kTrue turns the option on, and kTrue turns it off.
  const std::int16_t on = doc.CurrentAxisOnly != core::kTrue ? core::kTrue : core::kFalse;
  // The menu check mirrors the new value, and menusChanged tells the window before the document is
  // updated.
  m_ctx.state.menus.setChecked("mnuCurdisp", on != 0);
  m_ctx.menusChanged();
  doc.CurrentAxisOnly = on;
  m_ctx.markModified();
  m_ctx.dialogRedraw();
}

void WindowCommands::hideElement() {
  editing::PageState& page = m_ctx.page();
  const int a = page.PickAxis;
  // The selection is dropped before the axis check, so even a stale pick leaves nothing selected.
  page.ElementSelected = 0;
  // A selection left from an axis that is gone hides nothing.
  if (!m_ctx.isAxis(a)) {
    m_ctx.fullRedraw();
    return;
  }
  core::Axis& axis = m_ctx.doc.axes[static_cast<std::size_t>(a)];
  // An element without a case hides nothing, yet the page is still redrawn and the graph marked
  // modified.
  switch (page.PickedElement) {
    case editing::kElementAngleTitle:
      axis.AngleTitleShown = core::kFalse;
      break;
    case editing::kElementAmpTitle:
      axis.AmpTitleShown = core::kFalse;
      break;
    case editing::kElementMainTitle:
      axis.MainTitleShown = core::kFalse;
      break;
    case editing::kElementSubTitle:
      axis.SubTitleShown = core::kFalse;
      break;
    case editing::kElementDirArrow:
      axis.PolarDirArrowShown = core::kFalse;
      break;
    default:
      break;
  }
  m_ctx.fullRedraw();
  m_ctx.markModified();
}

}  // namespace lobirex::app
