// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/axis_commands.h"

#include <optional>

#include "app/menu_model.h"
#include "axes/title_settings.h"
#include "core/axis_init.h"
#include "core/kinds.h"
#include "editing/acceptance_checks.h"
#include "editing/page_modes.h"

namespace lobirex::app {

namespace {

// The parent menus that need at least one axis.
constexpr std::string_view kAxisParents[] = {"mnuAxdel", "mnuAxcopy", "mnuTitle", "mnuExpl"};

// " 2" but "10": the axis number in the delete question.
std::string paddedAxis(int axis) {
  // Axes 1 to 9 get a leading blank, so they take two characters as 10 does.
  return axis == 10 ? std::string("10") : " " + std::to_string(axis);
}

// Compacts a 1-based table in place, keeping order. It drops objects owned by the removed axis and
// lowers the owner of those on later axes by one. For example, owners 1,2,3,2 with axis 2 become
// 1,2 and count 2.
template <typename Object, std::size_t N>
void removeOwned(std::array<Object, N>& table, std::int16_t& count, std::int16_t Object::*owner,
                 int axis) {
  int kept = 0;
  for (int i = 1; i <= count; ++i) {
    Object& o = table[static_cast<std::size_t>(i)];
    if (o.*owner == axis) continue;
    if (o.*owner > axis) --(o.*owner);
    // An object moves only once a dropped one has opened a gap before it.
    if (++kept != i) table[static_cast<std::size_t>(kept)] = std::move(o);
  }
  count = static_cast<std::int16_t>(kept);
}

}  // namespace

std::string axisPlacePrompt(int axis) {
  return "座標軸" + std::to_string(axis) + "の位置をクリックしてください";
}

std::string axisDeleteTitle(int axis) {
  return "座標軸" + paddedAxis(axis) + "の削除確認";
}

std::string axisDeleteText(int axis, int axisCount) {
  std::string text = "座標軸" + paddedAxis(axis) + "を削除します。 よろしいですか？";
  // The renumbering note appears only when axes after the deleted one exist.
  if (axis < axisCount) text += "\n\r(注意)以降の座標軸番号は、1つづつ繰り上がります。";
  return text;
}

// A number outside 1..AxisCount does nothing. Later axes move down one slot before the objects,
// series and count are adjusted.
void removeAxis(core::Document& doc, int axis) {
  if (axis < 1 || axis > doc.AxisCount) return;
  // For example, deleting axis 2 of 4 copies 3 onto 2, then 4 onto 3.
  for (int k = axis; k < doc.AxisCount; ++k) core::CopyAxisSettings(doc, k + 1, k);
  removeOwned(doc.lines, doc.LineCount, &core::LineObject::LineAxis, axis);
  removeOwned(doc.rects, doc.RectCount, &core::RectObject::RectAxis, axis);
  removeOwned(doc.ellipses, doc.EllipseCount, &core::EllipseObject::EllipseAxis, axis);
  removeOwned(doc.texts, doc.TextCount, &core::TextObject::TextAxis, axis);
  // Series follow their axes as the legends do; those of the deleted axis keep their style
  // and trace but draw on no axis.
  for (int s = 1; s <= core::kMaxSeries; ++s) {
    std::int16_t& on = doc.series[static_cast<std::size_t>(s)].SeriesAxisNo;
    if (on == axis) {
      on = 0;
    } else if (on > axis) {
      --on;
    }
  }
  --doc.AxisCount;
  // After the decrement, slots axis..AxisCount are exactly the ones that received another axis's
  // settings.
  for (int k = axis; k <= doc.AxisCount; ++k) {
    doc.axes[static_cast<std::size_t>(k)].RebuildScaleLabels = core::kTrue;
  }
}

AxisCommands::AxisCommands(CommandContext context, WindowCommands& windows, Services services)
    : m_ctx(context), m_windows(windows), m_services(services) {}

void AxisCommands::attach(ui::CommandTable& commands) {
  commands.attach("mnuAxAdd", [this] { addAxis(); });
  commands.attach("mnuAtitlDisp", [this] { showAllTitles(); });
  // The current-axis entries run from 0 through kMaxAxes, while the delete entries below stop one
  // short.
  for (int i = 0; i <= core::kMaxAxes; ++i) {
    commands.attach(menuArrayName("mnuAxCurNo", i), [this, i] { chooseCurrentAxis(i); });
  }
  for (int i = 0; i < core::kMaxAxes; ++i) {
    commands.attach(menuArrayName("mnuAxDelNo", i), [this, i] { deleteAxis(i); });
  }
  // deleteAxis takes a 0-based menu index, hence the minus one.
  commands.attach("mnuAxdelP", [this] { deleteAxis(m_ctx.doc.CurrentAxis - 1); });
  commands.attach("mnuAxcopy", [this] { copyAxis(); });
  commands.attach("mnuAxCopyP", [this] { copyAxis(); });
  commands.attach("mnuAxnumEdit", [this] { editScaleLabel(); });
  const WindowForms& forms = m_windows.forms();
  // Element editing is offered only when all four dialogs it may open exist.
  if (forms.has(Form::frmTitleSet) && forms.has(Form::frmTitleSet2) && forms.has(Form::frmExpl) &&
      forms.has(Form::frmParrowDet)) {
    commands.attach("mnuaxpEdit", [this] { editElement(); });
  }
}

void AxisCommands::addAxis() {
  core::Document& doc = m_ctx.doc;
  // At the limit only the message is shown, and nothing in the document changes.
  if (doc.AxisCount >= core::kMaxAxes) {
    ui::MessageRequest box;
    box.text = std::string(kAxisLimitText);
    box.title = std::string(kAxisLimitTitle);
    m_ctx.messages.show(box);
    return;
  }
  const std::optional<axes::NewAxisPreset> kind = m_services.newAxis.chooseAxisKind();
  if (!kind) return;
  const int slot = doc.AxisCount + 1;
  // Set before the builder runs, so it already names the new slot while the axis is being built.
  m_ctx.flags.EditAxisIndex = static_cast<std::int16_t>(slot);
  std::optional<core::Axis> axis = m_services.newAxis.buildNewAxis(*kind, doc, slot);
  // A cancelled build returns before the document, count or menus change.
  if (!axis) return;

  const auto s = static_cast<std::size_t>(slot);
  doc.axes[s] = std::move(*axis);
  // The slot may hold the marks of an axis deleted before: a new axis shows every line.
  for (int k = 1; k <= core::kMaxLimitLines; ++k) {
    doc.specLines[static_cast<std::size_t>(k)].SpecLineOnAxis[s] = core::kTrue;
  }
  m_ctx.markModified();
  doc.axes[s].RebuildScaleLabels = core::kTrue;
  // The count is raised only after the slot is filled and the limit lines are marked.
  doc.AxisCount = static_cast<std::int16_t>(slot);

  MenuModel& menus = m_ctx.state.menus;
  for (auto parent : kAxisParents) menus.setEnabled(parent, true);
  // Menu arrays are 0-based, so axis slot appears at slot - 1.
  for (auto array : kAxisMenuArrays) menus.setVisible(menuArrayName(array, slot - 1), true);
  menus.setToolbarVisible(true);
  menus.setScrollBarsVisible(true);
  m_ctx.menusChanged();

  // The next press places the axis, whatever drawing was armed before.
  editing::armAxisPlacement(m_ctx.page(), slot);
  m_ctx.prompt(axisPlacePrompt(slot));
}

void AxisCommands::copyAxis() {
  const std::optional<int> target = m_services.copy.copyAxis();
  if (!target) return;
  const int t = *target;
  // A target outside the existing axes is ignored.
  if (!m_ctx.isAxis(t)) return;
  m_ctx.markModified();
  MenuModel& menus = m_ctx.state.menus;
  for (auto array : kAxisMenuArrays) menus.setVisible(menuArrayName(array, t - 1), true);
  m_ctx.menusChanged();
  // The copied labels, edits included, move with the axis when it is placed.
  m_ctx.doc.axes[static_cast<std::size_t>(t)].RebuildScaleLabels = core::kFalse;
  editing::armAxisPlacement(m_ctx.page(), t);
  m_ctx.prompt(axisPlacePrompt(t));
}

void AxisCommands::chooseCurrentAxis(int index) {
  // The index is the menu's 0-based position. The current axis becomes index + 1.
  if (index < 0 || index > core::kMaxAxes) return;
  core::Document& doc = m_ctx.doc;
  checkCurrentAxis(m_ctx.state.menus, index + 1);
  m_ctx.menusChanged();
  m_ctx.markModified();
  doc.CurrentAxis = static_cast<std::int16_t>(index + 1);
  // The redraw happens only when the page shows the current axis alone.
  if (doc.CurrentAxisOnly == core::kTrue) m_ctx.dialogRedraw();
}

void AxisCommands::deleteAxis(int index) {
  core::Document& doc = m_ctx.doc;
  const int n = index + 1;
  if (!m_ctx.isAxis(n)) return;
  ui::MessageRequest box;
  box.title = axisDeleteTitle(n);
  box.text = axisDeleteText(n, doc.AxisCount);
  box.buttons = ui::MsgButtons::OkCancel;
  box.icon = ui::MsgIcon::Warning;
  // The dialog's default is the second button of the OK and Cancel pair.
  box.defaultButton = 2;
  if (m_ctx.messages.show(box) != ui::MsgResult::Ok) return;

  m_ctx.markModified();
  // The count is taken before removal. The entry at count - 1 is the menu entry that disappears.
  const int count = doc.AxisCount;
  MenuModel& menus = m_ctx.state.menus;
  menus.setVisible(menuArrayName("mnuAxisNo", count - 1), false);
  menus.setVisible(menuArrayName("mnuAxCurNo", count - 1), false);
  // With the last axis gone, the parent menus are disabled rather than their delete entries
  // hidden.
  if (count == 1) {
    for (auto parent : kAxisParents) menus.setEnabled(parent, false);
  } else {
    for (auto array : {"mnuAxDelNo", "mnuTitleNo", "mnuExplNo"}) {
      menus.setVisible(menuArrayName(array, count - 1), false);
    }
  }
  // The current axis is adjusted before the axes shift. Deleting the current axis falls back to 1,
  // and a later current axis moves down, so current 3 with axis 2 deleted becomes 2.
  if (doc.CurrentAxis == n) {
    doc.CurrentAxis = 1;
  } else if (doc.CurrentAxis > n && doc.CurrentAxis <= core::kMaxAxes) {
    --doc.CurrentAxis;
  }
  checkCurrentAxis(menus, doc.CurrentAxis);
  removeAxis(doc, n);
  // Nothing selected or armed may point at the axes and objects that moved.
  m_ctx.page().forgetPage();
  if (doc.AxisCount == 0) {
    // With no axis left, the toolbar and scroll bars go too.
    menus.setToolbarVisible(false);
    menus.setScrollBarsVisible(false);
  }
  m_ctx.menusChanged();
  m_ctx.dialogRedraw();
}

void AxisCommands::showAllTitles() {
  core::Document& doc = m_ctx.doc;
  for (int a = 1; a <= doc.AxisCount; ++a) {
    core::Axis& axis = doc.axes[static_cast<std::size_t>(a)];
    axis.MainTitleShown = axis.SubTitleShown = axis.AngleTitleShown = axis.AmpTitleShown =
        core::kTrue;
  }
  m_ctx.markModified();
  m_ctx.fullRedraw();
}

// Needs a selected label on an existing axis with an index in 1..ScaleLabelCount. A non-empty
// answer replaces the label's text. An empty answer deletes the label.
void AxisCommands::editScaleLabel() {
  editing::PageState& page = m_ctx.page();
  const int a = page.LabelAxis;
  const int k = page.LabelIndex;
  if (page.LabelSelected != core::kTrue || !m_ctx.isAxis(a)) return;
  core::Axis& axis = m_ctx.doc.axes[static_cast<std::size_t>(a)];
  if (k < 1 || k > axis.ScaleLabelCount) return;

  const std::optional<editing::TextInp1Values> answer = m_services.styles.editLine(
      kScaleLabelEditCaption, axis.scaleLabels[static_cast<std::size_t>(k)].ScaleLabelText,
      editing::scaleLabelTextCheck(axis, k));
  if (!answer) return;
  m_ctx.markModified();
  // Any accepted answer marks the document modified, even one leaving the text as it was.
  if (!answer->rtxTextInp.empty()) {
    axis.scaleLabels[static_cast<std::size_t>(k)].ScaleLabelText = answer->rtxTextInp;
    m_ctx.fullRedraw();
    page.LabelSelected = 0;
    return;
  }
  // Deleting label 1 of 3 copies 2 onto 1 and 3 onto 2, then the count becomes 2.
  for (int j = k; j < axis.ScaleLabelCount; ++j) {
    // Only the ScaleLabelData part of each slot is copied. The rest of each slot stays in place.
    static_cast<core::ScaleLabelData&>(axis.scaleLabels[static_cast<std::size_t>(j)]) =
        static_cast<const core::ScaleLabelData&>(axis.scaleLabels[static_cast<std::size_t>(j + 1)]);
  }
  --axis.ScaleLabelCount;
  m_ctx.fullRedraw();
  page.LabelSelected = 0;
  // The popup-done mark is set only on deletion, not on a text change.
  page.LabelPopupDone = core::kTrue;
}

// Opens the dialog of the picked element. Only a dialog that reports acceptance marks the document
// modified, and the page is redrawn in every case.
void AxisCommands::editElement() {
  editing::PageState& page = m_ctx.page();
  const int a = page.PickAxis;
  const int e = page.PickedElement;
  core::DialogFlags& flags = m_ctx.flags;
  // Only a dialog shown now may answer.
  flags.DialogAccepted = core::kFalse;
  if (m_ctx.isAxis(a)) {
    const core::TitleLayout layout =
        axes::titleLayoutOf(m_ctx.doc.axes[static_cast<std::size_t>(a)]);
    // The legend is checked before the title layout, so it opens under every layout.
    if (e == editing::kElementLegend) {
      m_windows.legend(a - 1);
    } else if (layout == core::TitleLayout::Smith) {
      // A Smith layout opens only its main title or subtitle, as tab 0 or 1 of the second title
      // dialog.
      if (e == editing::kElementMainTitle || e == editing::kElementSubTitle) {
        m_windows.forms().setTitleTab(Form::frmTitleSet2, e == editing::kElementMainTitle ? 0 : 1);
        m_windows.titles(a - 1);
      }
    } else if (e == editing::kElementDirArrow) {
      // The arrow dialog takes the 1-based axis number, while the title and legend dialogs take a
      // - 1.
      m_windows.arrowDetails(a);
    } else if (e >= editing::kElementAngleTitle && e <= editing::kElementSubTitle) {
      static constexpr int kTabs[] = {2, 3, 0, 1};  // angle, amplitude, main, subtitle
      // The table needs the four element constants consecutive in that order. For example, the
      // angle title gives offset 0, which opens tab 2.
      m_windows.forms().setTitleTab(Form::frmTitleSet, kTabs[e - editing::kElementAngleTitle]);
      m_windows.titles(a - 1);
    }
  }
  if (flags.DialogAccepted == core::kTrue) m_ctx.markModified();
  m_ctx.fullRedraw();
}

}  // namespace lobirex::app
