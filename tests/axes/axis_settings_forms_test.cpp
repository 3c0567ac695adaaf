// SPDX-License-Identifier: GPL-3.0-or-later
// The settings, title and arrow forms of existing axes, shown as the window commands show
// them; which form a kind gets and its caption are the window commands' tests, and the
// captions the real forms show through the program's own wiring are those of
// tests/app/qt/commands_qt_test.cpp.
#include "axes/qt/axis_settings_forms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iomanip>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/graph_file.h"
#include "core/kinds.h"
#include "platform/ui/qt/color_swatch.h"
#include "support/form_test.h"
#include "support/sample_axis.h"
#include "support/scripted_services.h"
#include "tools/page_render.h"

namespace lobirex::axes {
namespace {

// The field tables below: one row per control of a form, with the page and the caption
// the user finds it by, a value no other control of that form has, the setting of the axis
// it must land in and the value stored there.

// What a row puts into its control: a text typed or picked, a chosen colour, or a tick per
// pass of the form ('1' ticks a check box or selects an option button, '0' clears a check
// box). Every check box and option button of a form has its own pattern, and no box is
// ticked or clear in every pass, so two boxes read into each other's settings, or a box
// not stored at all, differ in some pass.
struct Ticks {
  // Character i is the tick for pass i. A pass beyond the end of the pattern counts as not ticked.
  // The longest pattern in a table sets how many passes fillEveryField makes.
  const char* pattern;
};
// put() queues this colour as the answer of the scripted colour service and then calls pick() on
// the swatch, so the swatch receives this colour when it asks.
struct Pick {
  core::ColorRef color;
};
using Put = std::variant<std::string_view, Ticks, Pick>;
using Value = std::variant<std::monostate, float, std::int16_t, std::string, core::ColorRef>;

// A setting of the axis, by name: how to read it and to copy it from another axis.
struct Setting {
  // Only used in failure messages; the SETTING macro makes it the member's own name.
  const char* name = nullptr;
  // Returns the member wrapped in the Value alternative of its type, so an int16_t setting reads
  // back as the int16_t alternative.
  std::function<Value(const core::Axis&)> read;
  // Copies one member from the axis as it stands after OK into the expected axis, so that setting
  // no longer counts as an unexpected change.
  std::function<void(core::Axis& to, const core::Axis& from)> copy;
};
// When the member is declared in a base part of core::Axis, &core::Axis::member has type T
// Base::*, so Part is deduced as that base; a.*member still applies to the whole Axis.
template <class T, class Part>
Setting setting(const char* name, T Part::*member) {
  return {name, [member](const core::Axis& a) -> Value { return a.*member; },
          [member](core::Axis& to, const core::Axis& from) { to.*member = from.*member; }};
}
// Stringizes the member, so a failure names the same field the row's code names.
#define SETTING(member) setting(#member, &core::Axis::member)

// A control on tab page `page` (-1: outside the tabs, or a form without them), named by
// `caption` (its own, or its label's), what is put into it, the setting it lands in and the
// value stored. A tick row stores `want` when ticked and `wantOff` when not, -1 and 0
// unless given; a row without a setting (an option button that stores nothing of its own)
// is only put.
struct FieldRow {
  // Tab index the control must sit on, checked on the first pass only.
  int page;
  // Object name used to find the control in the dialog.
  const char* control;
  // Compared with the button text or buddy label text, including the & shortcut marker.
  const char* caption;
  Put put;
  // A default Setting has no read function, and fillEveryField then skips the check, as for
  // optNoret.
  Setting at = {};
  // For a tick row, std::monostate here stands for core::kTrue.
  Value want = {};
  // For a tick row, std::monostate here stands for core::kFalse.
  Value wantOff = {};
};

// Gives a table value the int16_t alternative of Value. same() falls back to variant ==, which is
// false for differing alternatives, so an int16 setting could never match a value of another type.
constexpr std::int16_t code(int v) {
  return static_cast<std::int16_t>(v);
}

// Formats a Value for failure messages only.
std::string describe(const Value& v) {
  std::ostringstream out;
  std::visit(
      [&out](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          out << "nothing";
        } else if constexpr (std::is_same_v<T, float>) {
          // std::to_chars without a precision writes the shortest text that reads back to the same
          // float, so 13 * 0.3528f prints without trailing noise.
          char shortest[32];
          out << std::string_view(shortest, std::to_chars(shortest, shortest + 32, x).ptr);
        } else if constexpr (std::is_same_v<T, std::string>) {
          out << '"' << x << '"';
        } else if constexpr (std::is_same_v<T, core::ColorRef>) {
          // Colours print as six hex digits, e.g. 0x1020C0 prints as "colour 0x1020c0". The hex
          // flag stays on a stream that is discarded afterwards.
          out << "colour 0x" << std::hex << std::setw(6) << std::setfill('0') << x;
        } else {
          // Only int16_t reaches here and prints as a plain number.
          out << x;
        }
      },
      v);
  return out.str();
}

// Floats match within a relative tolerance: 1e-6 times the larger of 1 and |want|. For want 13 *
// 0.3528 = 4.5864 the limit is about 4.6e-6; for want 0.7 it is 1e-6. Every other pair must hold
// the same alternative with an equal value.
bool same(const Value& got, const Value& want) {
  const float* g = std::get_if<float>(&got);
  const float* w = std::get_if<float>(&want);
  if (g && w) return std::fabs(*g - *w) <= 1e-6f * std::max(1.0f, std::fabs(*w));
  return got == want;
}

// Compares only the Part base subobject of two axes with that part's own ==, so a change anywhere
// in the part shows up under the part's name.
template <class Part>
bool samePart(const core::Axis& x, const core::Axis& y) {
  return static_cast<const Part&>(x) == static_cast<const Part&>(y);
}

class AxisSettingsFormsTest : public lobirex::testing::FormTest {
 protected:
  // The body runs after every member, including forms, has been constructed. Each kind's sample
  // axis goes to the slot core::stored gives it, and the tests address those axes as 1 to 4.
  AxisSettingsFormsTest() {
    fonts.FontList = {"", "IPAGothic", "ＭＳ 明朝"};
    fonts.FontCount = 2;
    doc->AxisCount = 4;
    for (core::AxisKind k : core::kAxisKinds)
      doc->axes[core::stored(k)] = lobirex::testing::sampleAxis(k);
  }

  core::FormEnvironment context() { return environment(); }
  // No range check: a must be a valid slot of doc->axes.
  core::Axis& axis(int a) { return doc->axes[static_cast<std::size_t>(a)]; }

  // Writes into a line edit or a combo box found by name; any other widget type is left untouched.
  static void set(QWidget& form, const char* name, const QString& text) {
    QWidget* w = find<QWidget>(form, name);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
    // On an editable combo this sets the edit text. On a fixed one Qt selects a matching item and
    // does nothing otherwise.
    if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentText(text);
  }
  // Reads back through ui::fieldText, the same reader for every control type.
  static QString text(QWidget& form, const char* name) {
    return ui::fieldText(find<QWidget>(form, name));
  }
  static int tab(QWidget& form, const char* tabs) {
    return find<QTabWidget>(form, tabs)->currentIndex();
  }

  // A form shown as the window commands show it: the axis to edit, the caption of the axis,
  // its kind and `tail` (none for the arrow details), then the modal show. True on OK.
  bool show(ui::FormDialog& form, int a, std::string_view tail = {}) {
    // The form learns which axis to edit from EditAxisIndex, so it must be set before showModal.
    flags.EditAxisIndex = static_cast<std::int16_t>(a);
    // An empty tail, used for the arrow details, leaves the title as the form sets it. Test
    // ArrowDetails... checks that title directly.
    if (!tail.empty()) {
      const core::AxisKind kind = *core::axisKindOf(axis(a).AxisKind);
      // For axis 1 of the rectangular kind with kSettings this gives "座標軸 1(直角座標)の設定", the title
      // RectangularOkStoresAndCancelDoesNot expects.
      const std::string caption = "座標軸 " + std::to_string(a) +
                                  std::string(core::kAxisKindTraits[kind].captionSuffix) +
                                  std::string(tail);
      form.setWindowTitle(QString::fromStdString(caption));
    }
    // Runs the next handler queued on shows while the dialog is open. Returns true only when that
    // handler ends with OK.
    return form.showModal();
  }
  bool showTitles(TitleSettingsForm& form, int a, int tab = -1) {
    // The preset tab applies to the next show only; PresetTabFocusesItsTitleOnce shows a later
    // show without a preset starting on page 0.
    if (tab >= 0) form.presetTab(tab);
    return show(form, a, kTitles);
  }
  static constexpr std::string_view kSettings = "の設定";
  static constexpr std::string_view kTitles = "のタイトル設定";

  // Brings forward the tab page that holds `w`; its index, -1 when no page holds it.
  static int reveal(QDialog& d, const QWidget* w) {
    // -1 also results when the dialog has no tab widget, as in the arrow details.
    int page = -1;
    // Looks through every tab widget in the dialog, nested ones included, and brings each matching
    // page forward. When tabs are nested, the page found last is the one returned.
    for (QTabWidget* tabs : d.findChildren<QTabWidget*>()) {
      for (int i = 0; i < tabs->count(); ++i) {
        // Matches any depth below the page, so a field inside a group box on the page is found.
        if (tabs->widget(i)->isAncestorOf(w)) {
          tabs->setCurrentIndex(i);
          page = i;
        }
      }
    }
    return page;
  }
  // The caption a control is found by: a button's own, or that of the label whose shortcut
  // leads to the control.
  static std::string captionOf(QDialog& d, const QWidget* w) {
    // Button text keeps its & marker, which is why the tick rows carry captions such as
    // "座標軸表示(&D)".
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text().toStdString();
    // Falls back to the label whose buddy is the control; a control with neither a buddy label nor
    // button text yields an empty caption.
    for (const QLabel* l : d.findChildren<QLabel*>()) {
      if (l->buddy() == w) return l->text().toStdString();
    }
    return {};
  }
  static bool ticked(const FieldRow& r, std::size_t pass) {
    const char* pattern = std::get<Ticks>(r.put).pattern;
    // A pass past the end of the pattern, or any character but '1', means not ticked.
    return pass < std::strlen(pattern) && pattern[pass] == '1';
  }
  // Finds the control where the row says, then puts the row's value into it.
  void put(QDialog& d, const FieldRow& r, std::size_t pass) {
    QWidget* w = find<QWidget>(d, r.control);
    // A control that is not found leaves the row unput.
    if (!w) return;
    // Always reveals the page first, so the control is on the visible page while the row fills it.
    const int page = reveal(d, w);
    // Page and caption do not change between passes, so they are checked once.
    if (pass == 0) {
      EXPECT_EQ(page, r.page) << d.objectName().toStdString() << ": the page of " << r.control;
      EXPECT_EQ(captionOf(d, w), r.caption)
          << d.objectName().toStdString() << ": the caption of " << r.control;
    }
    if (const auto* typed = std::get_if<std::string_view>(&r.put)) {
      // The view is not null-terminated in general, so it is converted with its explicit size.
      const QString t = QString::fromUtf8(typed->data(), static_cast<qsizetype>(typed->size()));
      if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(t);
      } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setCurrentText(t);
      } else if (auto* lines = qobject_cast<QPlainTextEdit*>(w)) {
        lines->setPlainText(t);
      } else {
        ADD_FAILURE() << r.control << " takes no text";
      }
    } else if (std::holds_alternative<Ticks>(r.put)) {
      auto* b = qobject_cast<QAbstractButton*>(w);
      // ASSERT_NE in a void helper returns from put only; the test goes on with the next row.
      ASSERT_NE(b, nullptr) << r.control << " takes no tick";
      // An option button is cleared by selecting another of its group.
      if (ticked(r, pass) || !qobject_cast<QRadioButton*>(b)) b->setChecked(ticked(r, pass));
    } else {
      // The answer is queued before pick() so the dialog the swatch opens receives it.
      colors.pushAnswer(std::get<Pick>(r.put).color);
      if (auto* s = find<ui::ColorSwatch>(d, r.control)) s->pick();
    }
  }

  // Shows `form` for axis `a` once per tick pass, puts every row into its control, presses
  // OK, and checks the setting of every row, then that nothing outside the table changed
  // (but RebuildScaleLabels, which the settings forms set at every OK).
  void fillEveryField(ui::FormDialog& form, int a, std::span<const FieldRow> rows,
                      bool rebuildsLabels) {
    // Used to tag every failure with the form's object name.
    const std::string name = form.objectName().toStdString();
    // At least one pass even without tick rows, as for the arrow details. The polar tables have
    // four-character patterns and so make four passes.
    std::size_t passes = 1;
    for (const FieldRow& r : rows) {
      if (const auto* t = std::get_if<Ticks>(&r.put))
        passes = std::max(passes, std::strlen(t->pattern));
    }
    for (std::size_t pass = 0; pass < passes; ++pass) {
      // Taken fresh on each pass, because the previous pass already changed the axis.
      const core::Axis before = axis(a);
      // The handler captures pass by reference. It runs inside this iteration's show call, before
      // pass is incremented.
      shows.push([&](QDialog& d) {
        for (const FieldRow& r : rows) put(d, r, pass);
        click(d, "cmdOK");
      });
      // A refused OK ends the whole test here, with the last message box text as the reason.
      ASSERT_TRUE(show(form, a)) << name << " pass " << pass + 1
                                 << " refused OK: " << lastMessage();
      // Starts from the axis before this pass; each checked setting is then overwritten with what
      // the form stored.
      core::Axis expected = before;
      for (const FieldRow& r : rows) {
        // Rows without a setting, such as optNoret, are only put.
        if (!r.at.read) continue;
        Value want = r.want;
        if (std::holds_alternative<Ticks>(r.put)) {
          const bool on = ticked(r, pass);
          const Value& given = on ? r.want : r.wantOff;
          // An empty wanted value means the plain flags. For example, chkAxdisp with "110" expects
          // kTrue in passes 1 and 2 and kFalse in pass 3. optCW with "1000" expects code(1) in
          // pass 1 and code(-1) after that.
          want = std::holds_alternative<std::monostate>(given)
                     ? Value(on ? core::kTrue : core::kFalse)
                     : given;
        }
        const Value got = r.at.read(axis(a));
        EXPECT_TRUE(same(got, want))
            << name << ": " << r.control << " -> " << r.at.name << " holds " << describe(got)
            << ", want " << describe(want) << " (pass " << pass + 1 << ")";
        // Copies what was actually stored, not the wanted value, so a wrong value is reported once
        // by the check above and not again by the part comparison below.
        r.at.copy(expected, axis(a));
      }
      // Any settings form sets RebuildScaleLabels at OK whether or not a field changed, so it is
      // expected here rather than named by a row.
      if (rebuildsLabels) expected.RebuildScaleLabels = core::kTrue;
      const core::Axis& got = axis(a);
      // Each base part is compared on its own, so a failure names the part that holds the stray
      // change.
      const std::pair<const char*, bool> parts[] = {
          {"TextStyles", samePart<core::TextStyles>(got, expected)},
          {"AxisTitles", samePart<core::AxisTitles>(got, expected)},
          {"AxisLists", samePart<core::AxisLists>(got, expected)},
          {"AxisSettings", samePart<core::AxisSettings>(got, expected)},
          {"AxisLegend", samePart<core::AxisLegend>(got, expected)},
          {"RectScale", samePart<core::RectScale>(got, expected)},
          {"PolarScale", samePart<core::PolarScale>(got, expected)},
          {"PolarDirArrow", samePart<core::PolarDirArrow>(got, expected)},
          {"SmithGrid", samePart<core::SmithGrid>(got, expected)},
      };
      for (const auto& [part, unchanged] : parts) {
        EXPECT_TRUE(unchanged) << name << ": a setting of " << part
                               << " that no row names changed (pass " << pass + 1 << ")";
      }
    }
    // Checked once after all passes: no pass may have shown a message box.
    EXPECT_TRUE(msgs.shown().empty()) << name << ": " << lastMessage();
  }

  // Constructed after the base class and before the constructor body runs, with the fixture's form
  // environment.
  AxisSettingsForms forms{context()};
};

TEST_F(AxisSettingsFormsTest, RectangularOkStoresAndCancelDoesNot) {
  shows.push([&](QDialog& d) {
    // The title shows the caption that show() composes from axis 1's kind and kSettings.
    EXPECT_EQ(d.windowTitle(), "座標軸 1(直角座標)の設定");
    EXPECT_EQ(tab(d, "sstAxis"), 0);
    EXPECT_EQ(text(d, "rtxAxacdiv"), "10.0");
    set(d, "rtxAxadiv", "-30");
    set(d, "rtxAxacdiv", "-10");
    set(d, "cmbGrid", "no such grid");
    find<QAbstractButton>(d, "optRet360")->click();
    click(d, "cmdOK");
  });
  EXPECT_TRUE(show(forms.rax(), 1, kSettings));
  // OK is expected to leave DialogAccepted at -1; after Cancel it is 0, as in
  // PolarKeepsEditsAcrossTheArrowDialog.
  EXPECT_EQ(flags.DialogAccepted, -1);
  EXPECT_EQ(axis(1).RectXStep, 30.0f);
  EXPECT_EQ(axis(1).RectXMinorStep, 10.0f);
  EXPECT_EQ(axis(1).AxisGridStyle, 1);
  EXPECT_EQ(axis(1).RectFold360, core::kTrue);
  EXPECT_EQ(axis(1).RebuildScaleLabels, core::kTrue);

  const core::Axis before = axis(1);
  // Typing into a field and then pressing Cancel must leave the axis equal to its state after the
  // previous OK.
  shows.push([&](QDialog& d) {
    EXPECT_EQ(text(d, "cmbGrid"), "実線ｸﾞﾘｯﾄﾞ");
    set(d, "rtxAxleft", "5");
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(show(forms.rax(), 1, kSettings));
  EXPECT_EQ(axis(1), before);
}

TEST_F(AxisSettingsFormsTest, RectangularEscAndRangeRefusal) {
  // The minor step has more digits than the field shows, so the Escape below must restore the
  // shown text "10.123".
  axis(1).AngleDecimals = 2;
  axis(1).RectXMinorStep = 10.12345f;
  shows.push([&](QDialog& d) {
    set(d, "rtxAxacdiv", "0");
    // Escape inside the edited field restores the text it had when shown and moves focus to
    // Cancel.
    focus(d, "rtxAxacdiv");
    key(Qt::Key_Escape);
    EXPECT_EQ(text(d, "rtxAxacdiv"), "10.123");
    EXPECT_TRUE(focused(d, "cmdCancel"));
    set(d, "rtxAxright", "0.00");  // equal to the left end
    click(d, "cmdOK");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(tab(d, "sstAxis"), 1);
    EXPECT_TRUE(focused(d, "rtxAxleft"));
    click(d, "cmdCancel");
  });
  const core::Axis before = axis(1);
  EXPECT_FALSE(show(forms.rax(), 1, kSettings));
  // The refusal shows its message box, and Cancel afterwards leaves the axis untouched.
  EXPECT_EQ(lastMessage(), "入力パラメータが不正です。");
  EXPECT_EQ(axis(1), before);
}

// The arrow details store at their own OK; the polar dialog keeps its edits and shows its
// angle page after them; its own Cancel undoes nothing the arrow dialog stored.
TEST_F(AxisSettingsFormsTest, PolarKeepsEditsAcrossTheArrowDialog) {
  // The details button is enabled only while the arrow is on, as TitleKeysCaretAndArrowReturn
  // shows by clearing chkArrow.
  axis(2).PolarDirArrowShown = core::kTrue;
  // The handlers are used in queue order. The polar dialog's handler opens the arrow dialog twice,
  // and those nested shows take the next two handlers: OK, then Cancel.
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "座標軸 2(極座標円)の設定");
    set(d, "rtxAxpxc", "123.00");
    find<QTabWidget>(d, "sstAxis")->setCurrentIndex(1);
    click(d, "cmdArrowDet");
    // After the arrow dialog the angle page is current, even when page 0 was current before
    // opening it.
    EXPECT_EQ(tab(d, "sstAxis"), 1);
    EXPECT_EQ(text(d, "rtxAxpxc"), "123.00");
    find<QTabWidget>(d, "sstAxis")->setCurrentIndex(0);
    click(d, "cmdArrowDet");  // returning by Cancel keeps the edits too
    EXPECT_EQ(tab(d, "sstAxis"), 1);
    EXPECT_EQ(text(d, "rtxAxpxc"), "123.00");
    click(d, "cmdCancel");
  });
  shows.push([&](QDialog& arrow) {
    EXPECT_EQ(arrow.windowTitle(), "極座標矢印詳細設定");
    set(arrow, "rtxSlen", "0.5");
    click(arrow, "cmdOK");
  });
  shows.push([&](QDialog& arrow) { click(arrow, "cmdCancel"); });
  EXPECT_FALSE(show(forms.pax(), 2, kSettings));
  // Cancel of the polar dialog sets DialogAccepted to 0.
  EXPECT_EQ(flags.DialogAccepted, 0);
  // The arrow dialog's OK stored the start length and marked the graph modified, and the polar
  // Cancel undoes neither.
  EXPECT_EQ(doc->GraphModified, core::kTrue);
  EXPECT_EQ(axis(2).PolarDirArrowStartLen, 0.5f);
  // The 123.00 typed into the polar dialog is dropped by its Cancel.
  EXPECT_EQ(axis(2).PolarCenterX, 100.0f);
}

TEST_F(AxisSettingsFormsTest, PolarRangeRefusalBringsItsPageForward) {
  const core::Axis before = axis(2);
  shows.push([&](QDialog& d) {
    set(d, "rtxRcen", "0");
    set(d, "rtxRout", "0.05");
    set(d, "rtxAxpyc", "1");
    click(d, "cmdOK");
    EXPECT_TRUE(d.isVisible());
    // The refusal brings the amplitude page forward and focuses the centre field.
    EXPECT_EQ(tab(d, "sstAxis"), 2);
    EXPECT_TRUE(focused(d, "rtxRcen"));
    set(d, "rtxRout", "0.1");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(show(forms.pax(), 2, kSettings));
  // Exactly one message: the second OK is accepted.
  EXPECT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(axis(2).PolarAmpOuter, 0.1f);
  // The centre Y typed before the refusal is kept through it and stored at the second OK.
  EXPECT_EQ(axis(2).PolarCenterY, 1.0f);
  // The sample's own value differs from 1, so the check above does show a store.
  EXPECT_EQ(before.PolarCenterY, 120.0f);
}

TEST_F(AxisSettingsFormsTest, HalfCircleChecksItsFontAndHasNoPosition) {
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "座標軸 3(極座標半円)の設定");
    // The half circle has no scale-number position control at all.
    EXPECT_EQ(d.findChild<QWidget*>("cmbRSloc"), nullptr);
    focus(d, "cmbFnNumber");
    set(d, "cmbFnNumber", "ipagothic");
    key(Qt::Key_Tab);
    EXPECT_EQ(lastMessage(), "フォント名が不正です。");
    EXPECT_TRUE(focused(d, "cmbFnNumber"));
    key(Qt::Key_Escape);
    EXPECT_EQ(text(d, "cmbFnNumber"), "IPAGothic");
    set(d, "cmbFsNumber", "12");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(show(forms.hax(), 3, kSettings));
  // Point sizes are stored in millimetres at 0.3528 mm per point: 12 × 0.3528 = 4.2336.
  EXPECT_FLOAT_EQ(axis(3).ScaleNumberFontSize, 4.2336f);
  EXPECT_EQ(msgs.shown().back().title, "入力エラー");
}

TEST_F(AxisSettingsFormsTest, ArrowDetailsOkDefaultsAndCancel) {
  // The radius is set before the show, since the defaults from cmdInit are checked against it.
  axis(2).PolarRadius = 90.0f;
  shows.push([&](QDialog& d) {
    click(d, "cmdInit");
    EXPECT_EQ(text(d, "rtxArhlen"), "3.14");
    // Filling in the defaults and then cancelling must leave the axis unchanged.
    click(d, "cmdCancel");
  });
  const core::Axis before = axis(2);
  EXPECT_FALSE(show(forms.arrow(), 2));
  EXPECT_EQ(axis(2), before);
  shows.push([&](QDialog& d) {
    set(d, "rtxArhAng", "-10");
    set(d, "cmbLwid", "1.0");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(show(forms.arrow(), 2));
  EXPECT_EQ(axis(2).PolarDirArrowHeadAngle, 0.0f);
  EXPECT_EQ(axis(2).PolarDirArrowWidth, 1.0f);
}

TEST_F(AxisSettingsFormsTest, SmithOkAndCancel) {
  // A preset with no entry shown in cmbrxgrid: the combo is expected to be empty and OK must keep
  // 7.
  axis(4).SmithGridPreset = 7;
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "座標軸 4(スミスチャート)の設定");
    const std::pair<const char*, const char*> labels[] = {
        {"lblWcen", "座標軸中心座標："},
        {"lblAxpxc", "Xc(mm)(&X)＝"},
        {"lblAxpyc", "Yc(mm)(&Y)＝"},
        {"lbWrlen", "座標軸半径：　Rc(mm)(&R)＝"},
        {"lblRout", "外周振幅値(0.1～1)： Outv(&O)＝"},
        {"lblFnNumber", "ﾌｫﾝﾄ名(&N)："},
        {"lblFsNumber", "ｻｲｽﾞ(&S)："},
        {"lblFspoint", "(ﾎﾟｲﾝﾄ)"},
        {"lblFcNumber", "色(&C)："},
        {"lblVSWRc", "VSWR値（≧1.01)(&G)：　"},
        {"lblVSWRcLw", "線幅(mm)(&O)："},
        {"lblVSWRcLc", "線色(&C)："},
        {"lblGrid", "軸グリッドタイプ(&G)："},
        {"lblrxgrid", "r,xグリッドタイプ(&R)："},
        {"lblAxoutlw", "線幅(mm)(&O)："},
        {"lblAxoutlc", "線色(&C)："},
        {"lblAxinlw", "線幅(mm)(&Ｉ)："},
        {"lblAxinlc", "線色(&D)："},
    };
    for (const auto& [name, caption] : labels) {
      // Only labels that exist are compared; a missing one is not an error here.
      if (const QLabel* l = find<QLabel>(d, name)) {
        EXPECT_EQ(l->text(), QString::fromUtf8(caption));
      }
    }
    EXPECT_EQ(text(d, "cmbrxgrid"), "");
    // The VSWR value field is disabled until chkVSWRcOut is ticked.
    EXPECT_FALSE(find<QWidget>(d, "rtxVSWRc")->isEnabled());
    find<QAbstractButton>(d, "chkVSWRcOut")->click();
    EXPECT_TRUE(find<QWidget>(d, "rtxVSWRc")->isEnabled());
    set(d, "rtxVSWRc", "2");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(show(forms.smiax(), 4, kSettings));
  EXPECT_EQ(axis(4).SmithVswrValue, 2.0f);
  EXPECT_EQ(axis(4).SmithVswrCircleShown, core::kTrue);
  EXPECT_EQ(axis(4).SmithGridPreset, 7);
  const core::Axis before = axis(4);
  shows.push([&](QDialog& d) {
    set(d, "rtxAxpxc", "5");
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(show(forms.smiax(), 4, kSettings));
  EXPECT_EQ(axis(4), before);
}

TEST_F(AxisSettingsFormsTest, TitleLayoutsFollowTheAxisKind) {
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "座標軸 1(直角座標)のタイトル設定");
    // The rectangular layout shows the line-edit title and the rotation box, and hides the combo
    // and the arrow box. The polar layout shows the opposite set, with an empty combo.
    EXPECT_FALSE(find<QWidget>(d, "rtxRtitle")->isHidden());
    EXPECT_TRUE(find<QWidget>(d, "cmbRtitle")->isHidden());
    EXPECT_FALSE(find<QWidget>(d, "chkroRtitle")->isHidden());
    EXPECT_TRUE(find<QWidget>(d, "chkArrow")->isHidden());
    edit(d, "rtxRtitle")->setText("Level");
    find<QAbstractButton>(d, "chkroRtitle")->click();
    click(d, "cmdOK");
  });
  EXPECT_TRUE(showTitles(forms.title(), 1));
  EXPECT_EQ(axis(1).AmpTitleText, "Level");
  EXPECT_EQ(axis(1).AmpTitleRotated, core::kTrue);

  shows.push([&](QDialog& d) {
    EXPECT_TRUE(find<QWidget>(d, "rtxRtitle")->isHidden());
    EXPECT_FALSE(find<QWidget>(d, "cmbRtitle")->isHidden());
    EXPECT_TRUE(find<QWidget>(d, "chkroRtitle")->isHidden());
    EXPECT_FALSE(find<QWidget>(d, "chkArrow")->isHidden());
    EXPECT_EQ(find<QComboBox>(d, "cmbRtitle")->count(), 0);
    // The title's shortcut leads to the field shown in its place.
    find<QTabWidget>(d, "sstTitle")->setCurrentIndex(3);
    focus(d, "chkoRtitle");
    // Alt+T from the amplitude page goes to cmbRtitle, the field shown in place of the hidden line
    // edit.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(focused(d, "cmbRtitle"));
    set(d, "cmbRtitle", "なし");
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(showTitles(forms.title(), 2));
  // The Cancel drops the picked title, and the sample's empty amplitude title stays.
  EXPECT_EQ(axis(2).AmpTitleText, "");
}

TEST_F(AxisSettingsFormsTest, PresetTabFocusesItsTitleOnce) {
  shows.push([&](QDialog& d) {
    // The preset page 3 focuses its title field when shown.
    EXPECT_EQ(tab(d, "sstTitle"), 3);
    EXPECT_TRUE(focused(d, "cmbRtitle"));
    click(d, "cmdCancel");
  });
  shows.push([&](QDialog& d) {
    // Without a preset the form opens on page 0 with the main title focused.
    EXPECT_EQ(tab(d, "sstTitle"), 0);
    EXPECT_TRUE(focused(d, "rtxMtitle"));
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(showTitles(forms.title(), 2, 3));
  EXPECT_FALSE(showTitles(forms.title(), 2));
}

TEST_F(AxisSettingsFormsTest, SubtitleTakesLinesAndStoresCrLf) {
  shows.push([&](QDialog& d) {
    find<QTabWidget>(d, "sstTitle")->setCurrentIndex(1);
    focus(d, "rtxStitle");
    QTest::keyClicks(QApplication::focusWidget(), "first");
    // Return inside the subtitle adds a line and keeps focus there, rather than moving on.
    key(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "second");
    EXPECT_TRUE(focused(d, "rtxStitle"));
    click(d, "cmdOK");
  });
  EXPECT_TRUE(showTitles(forms.title(), 1));
  // Lines are stored joined by "\r\n".
  EXPECT_EQ(axis(1).SubTitleText, "first\r\nsecond");
}

TEST_F(AxisSettingsFormsTest, TitleKeysCaretAndArrowReturn) {
  axis(2).SubTitleText = "line 1\r\nline 2";
  axis(2).AngleTitleOffsetX = -2.5f;
  axis(2).PolarDirArrowShown = core::kTrue;
  shows.push([&](QDialog& d) {
    // The title field puts the caret behind its text, nothing selected.
    QLineEdit* main = edit(d, "rtxMtitle");
    // The caret sits after the text and nothing is selected.
    EXPECT_EQ(main->cursorPosition(), main->text().size());
    EXPECT_FALSE(main->hasSelectedText());
    main->setText("Edited");
    // Return in a one-line field moves focus to OK without closing the dialog.
    key(Qt::Key_Return);
    EXPECT_TRUE(focused(d, "cmdOK"));
    find<QTabWidget>(d, "sstTitle")->setCurrentIndex(2);
    type(d, "rtxDlxA", "7");
    key(Qt::Key_Escape);
    // Escape restores the offset in the form it was shown in, two decimals.
    EXPECT_EQ(text(d, "rtxDlxA"), "-2.50");
    EXPECT_TRUE(focused(d, "cmdCancel"));
    type(d, "rtxDlxA", "");
    // An empty offset is refused when focus leaves the field, and focus stays there.
    key(Qt::Key_Tab);
    EXPECT_EQ(lastMessage(), "入力パラメータが不正です。");
    EXPECT_TRUE(focused(d, "rtxDlxA"));
    type(d, "rtxDlxA", "-500");
    find<QTabWidget>(d, "sstTitle")->setCurrentIndex(1);
    focus(d, "rtxStitle");
    key(Qt::Key_Escape);
    // The stored "\r\n" is shown as "\n" in the field.
    EXPECT_EQ(text(d, "rtxStitle"), "line 1\nline 2");
    find<QTabWidget>(d, "sstTitle")->setCurrentIndex(2);
    find<QAbstractButton>(d, "chkArrow")->click();
    // Clearing chkArrow disables the details button; ticking it again re-enables it.
    EXPECT_FALSE(find<QWidget>(d, "cmdArrowDet")->isEnabled());
    find<QAbstractButton>(d, "chkArrow")->click();
    click(d, "cmdArrowDet");
    // Returning from the arrow dialog by Cancel keeps the title edits and the current page 2.
    EXPECT_EQ(text(d, "rtxMtitle"), "Edited");
    EXPECT_EQ(tab(d, "sstTitle"), 2);
    click(d, "cmdOK");
  });
  shows.push([&](QDialog& arrow) { click(arrow, "cmdCancel"); });
  EXPECT_TRUE(showTitles(forms.title(), 2));
  EXPECT_EQ(axis(2).MainTitleText, "Edited");
  EXPECT_EQ(axis(2).AngleTitleOffsetX, -500.0f);
  EXPECT_EQ(axis(2).SubTitleText, "line 1\r\nline 2");
  // Neither this title OK nor the arrow Cancel marks the graph modified.
  EXPECT_EQ(doc->GraphModified, core::kFalse);
}

TEST_F(AxisSettingsFormsTest, SmithTitlesHaveTwoTabs) {
  shows.push([&](QDialog& d) {
    // The Smith chart uses frmTitleSet2, which has only the main-title and subtitle tabs.
    EXPECT_EQ(d.objectName(), "frmTitleSet2");
    EXPECT_EQ(find<QTabWidget>(d, "sstTitle")->count(), 2);
    edit(d, "rtxMtitle")->setText("Impedance");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(showTitles(forms.title2(), 4));
  EXPECT_EQ(axis(4).MainTitleText, "Impedance");
}

// Every field of the four settings forms, the arrow details and the title forms lands in
// its own setting, as each form's field list names it.
TEST_F(AxisSettingsFormsTest, RectangularFieldsLandInTheirOwnSettings) {
  // Every check box and option button has a distinct three-pass pattern, and the three options are
  // ticked one per pass.
  const FieldRow rows[] = {
      {-1, "chkAxdisp", "座標軸表示(&D)", Ticks{"110"}, SETTING(AxisShown)},
      {0, "rtxAxrxc", "Xc(mm)(&X)＝", "11.25", SETTING(RectFrameLeft), 11.25f},
      {0, "rtxAxryc", "Yc(mm)(&Y)＝", "22.5", SETTING(RectFrameBottom), 22.5f},
      {0, "rtxAxlx", "Lx(mm)(&L)＝", "133.75", SETTING(RectFrameWidth), 133.75f},
      {0, "rtxAxly", "Ly(mm)(&M)＝", "87.5", SETTING(RectFrameHeight), 87.5f},
      {0, "cmbFnNumber", "ﾌｫﾝﾄ名(&N)：", "Typed Face", SETTING(ScaleNumberFontName), "Typed Face"},
      {0, "cmbFsNumber", "ｻｲｽﾞ(&S)：", "13", SETTING(ScaleNumberFontSize), 13 * 0.3528f},
      {0, "lblFcNumberd", "色(&C)：", Pick{0x1020C0u}, SETTING(ScaleNumberFontColor), 0x1020C0u},
      {0, "chkbold", "太字", Ticks{"101"}, SETTING(ScaleNumberFontBold)},
      {0, "chkItalic", "斜体", Ticks{"011"}, SETTING(ScaleNumberFontItalic)},
      {1, "rtxAxleft", "左端値(&L)：", "-15", SETTING(RectXLeft), -15.0f},
      {1, "rtxAxright", "右端値(&R)：", "345", SETTING(RectXRight), 345.0f},
      {1, "rtxAxadiv", "目盛間隔(&D)：", "45", SETTING(RectXStep), 45.0f},
      // Both minor steps divide their steps into whole parts, so the step rules keep them.
      {1, "rtxAxacdiv", "補助目盛間隔(&H)：", "9", SETTING(RectXMinorStep), 9.0f},
      {1, "cmbDecia", "目盛数値小数点以下桁数(&A)：", "3", SETTING(AngleDecimals), code(3)},
      {1, "optRet180", "±180度折り返し", Ticks{"100"}, SETTING(RectFold180)},
      {1, "optRet360", "0-360度折り返し", Ticks{"010"}, SETTING(RectFold360)},
      {1, "optNoret", "折り返し無し", Ticks{"001"}},
      {2, "rtxAybot", "下端値(&B)：", "-62", SETTING(RectYBottom), -62.0f},
      {2, "rtxAytop", "上端値(&T)：", "-2", SETTING(RectYTop), -2.0f},
      {2, "rtxAyrdiv", "目盛間隔(&V)：", "12", SETTING(RectYStep), 12.0f},
      {2, "rtxAyrcdiv", "補助目盛間隔(&C)：", "1.5", SETTING(RectYMinorStep), 1.5f},
      {2, "cmbDecir", "目盛数値小数点以下桁数(&R)：", "4", SETTING(AmpDecimals), code(4)},
      {3, "cmbGrid", "軸ｸﾞﾘｯﾄﾞﾀｲﾌﾟ(&G)：", "長破線ｸﾞﾘｯﾄﾞ＋補助目盛", SETTING(AxisGridStyle),
       code(8)},
      {3, "cmbAxoutlw", "線幅(mm)(&O)：", "0.7", SETTING(FrameLineWidth), 0.7f},
      {3, "lblAxoutlcd", "線色(&C)：", Pick{0x20C010u}, SETTING(FrameLineColor), 0x20C010u},
      {3, "cmbAxinLw", "線幅(mm)(&Ｉ)：", "1.5", SETTING(GridLineWidth), 1.5f},
      {3, "lblAxinlcd", "線色(&D)：", Pick{0xC01020u}, SETTING(GridLineColor), 0xC01020u},
  };
  // The settings form sets RebuildScaleLabels at OK, so it is passed true.
  fillEveryField(forms.rax(), 1, rows, true);
}

// The polar circle and the half circle share their fields but the scale-number position,
// which the half circle neither shows nor changes; its face must be one of the offered.
std::vector<FieldRow> polarRows(bool half) {
  // The half circle refuses faces it does not offer, as HalfCircleChecksItsFontAndHasNoPosition
  // shows, so it gets a face from the fixture's list.
  const char* face = half ? "ＭＳ 明朝" : "Typed Face";
  // optCW and optCCW, like opt360 and opt180, have complementary patterns, so exactly one of each
  // pair is ticked per pass, and both rows of a pair expect the same stored value.
  std::vector<FieldRow> rows = {
      {-1, "chkAxdisp", "座標軸表示(&D)", Ticks{"1100"}, SETTING(AxisShown)},
      {0, "rtxAxpxc", "Xc(mm)(&X)＝", "101.5", SETTING(PolarCenterX), 101.5f},
      {0, "rtxAxpyc", "Yc(mm)(&Y)＝", "118.25", SETTING(PolarCenterY), 118.25f},
      {0, "rtxWrlen", "座標軸半径：　Rc(mm)(&R)＝", "57.75", SETTING(PolarRadius), 57.75f},
      {0, "cmbFnNumber", "ﾌｫﾝﾄ名(&N)：", face, SETTING(ScaleNumberFontName), face},
      {0, "cmbFsNumber", "ｻｲｽﾞ(&S)：", "11", SETTING(ScaleNumberFontSize), 11 * 0.3528f},
      {0, "lblFcNumberd", "色(&C)：", Pick{0x1020C0u}, SETTING(ScaleNumberFontColor), 0x1020C0u},
      {0, "chkbold", "太字", Ticks{"1010"}, SETTING(ScaleNumberFontBold)},
      {0, "chkItalic", "斜体", Ticks{"0110"}, SETTING(ScaleNumberFontItalic)},
      {1, "rtxAxtopa", "角度軸上方値(度)(&T)：", "-45", SETTING(PolarTopAngle), -45.0f},
      {1, "rtxAxadiv", "目盛間隔(度)(&D)：", "20", SETTING(PolarAngleStep), 20.0f},
      {1, "rtxAxacdiv", "補助目盛間隔(度)(&H)：", "4", SETTING(PolarAngleMinorStep), 4.0f},
      {1, "optCW", "ＣＷ", Ticks{"1000"}, SETTING(PolarDirection), code(1), code(-1)},
      {1, "optCCW", "ＣＣＷ", Ticks{"0111"}, SETTING(PolarDirection), code(-1), code(1)},
      {1, "opt360", "0度～360度", Ticks{"0100"}, SETTING(PolarAngleLabelMode), code(1), code(2)},
      {1, "opt180", "-180度～180度", Ticks{"1011"}, SETTING(PolarAngleLabelMode), code(2), code(1)},
      {1, "chkArrow", "矢印付き", Ticks{"0011"}, SETTING(PolarDirArrowShown)},
      {2, "rtxRcen", "中心値(&C)：", "-35", SETTING(PolarAmpCenter), -35.0f},
      {2, "rtxRout", "外周値(&O)：", "6", SETTING(PolarAmpOuter), 6.0f},
      {2, "rtxRsstep", "目盛間隔(&V)：", "8", SETTING(PolarAmpStep), 8.0f},
      {2, "rtxRcsstep", "補助目盛間隔(&S)：", "2.5", SETTING(PolarAmpMinorStep), 2.5f},
      {2, "cmbDecir", "目盛り小数点以下桁数(&R)：", "3", SETTING(AmpDecimals), code(3)},
      {3, "cmbGrid", "軸ｸﾞﾘｯﾄﾞﾀｲﾌﾟ(&G)：", "長破線ｸﾞﾘｯﾄﾞ＋補助目盛", SETTING(AxisGridStyle),
       code(7)},
      {3, "cmbAxoutlw", "線幅(mm)(&O)：", "0.7", SETTING(FrameLineWidth), 0.7f},
      {3, "lblAxoutlcd", "線色(&C)：", Pick{0x20C010u}, SETTING(FrameLineColor), 0x20C010u},
      {3, "cmbAxinLw", "線幅(mm)(&Ｉ)：", "1.5", SETTING(GridLineWidth), 1.5f},
      {3, "lblAxinlcd", "線色(&D)：", Pick{0xC01020u}, SETTING(GridLineColor), 0xC01020u},
  };
  // Only the full circle gets the scale-number position row; the half circle has no such control,
  // and the part comparison catches any change to that setting.
  if (!half) {
    rows.push_back(
        {2, "cmbRSloc", "目盛数値出力位置(&L)：", "⑥", SETTING(PolarScaleNumberPos), code(6)});
  }
  return rows;
}

TEST_F(AxisSettingsFormsTest, PolarFieldsLandInTheirOwnSettings) {
  // Axis 2 holds the polar circle sample.
  fillEveryField(forms.pax(), 2, polarRows(false), true);
}

TEST_F(AxisSettingsFormsTest, HalfCircleFieldsLandInTheirOwnSettings) {
  // Axis 3 holds the half-circle sample.
  fillEveryField(forms.hax(), 3, polarRows(true), true);
}

TEST_F(AxisSettingsFormsTest, SmithFieldsLandInTheirOwnSettings) {
  // rtxVSWRc is filled in every pass, including passes where chkVSWRcOut is clear and the field is
  // disabled.
  const FieldRow rows[] = {
      {-1, "chkAxdisp", "座標軸表示(&D)", Ticks{"110"}, SETTING(AxisShown)},
      {0, "rtxAxpxc", "Xc(mm)(&X)＝", "97.5", SETTING(PolarCenterX), 97.5f},
      {0, "rtxAxpyc", "Yc(mm)(&Y)＝", "131.25", SETTING(PolarCenterY), 131.25f},
      {0, "rtxWrlen", "座標軸半径：　Rc(mm)(&R)＝", "66.5", SETTING(PolarRadius), 66.5f},
      {0, "rtxRout", "外周振幅値(0.1～1)： Outv(&O)＝", "0.875", SETTING(PolarAmpOuter), 0.875f},
      {0, "chkoutrxnum", "座標軸目盛数値の描画", Ticks{"101"}, SETTING(SmithGridLabelsShown)},
      {0, "cmbFnNumber", "ﾌｫﾝﾄ名(&N)：", "ＭＳ 明朝", SETTING(ScaleNumberFontName), "ＭＳ 明朝"},
      {0, "cmbFsNumber", "ｻｲｽﾞ(&S)：", "9", SETTING(ScaleNumberFontSize), 9 * 0.3528f},
      {0, "lblFcNumberd", "色(&C)：", Pick{0x1020C0u}, SETTING(ScaleNumberFontColor), 0x1020C0u},
      {0, "chkbold", "太字", Ticks{"011"}, SETTING(ScaleNumberFontBold)},
      {0, "chkItalic", "斜体", Ticks{"100"}, SETTING(ScaleNumberFontItalic)},
      {1, "chkVSWRcOut", "VSWR一定円出力", Ticks{"010"}, SETTING(SmithVswrCircleShown)},
      // Stored also while the circle is off and the two are disabled.
      {1, "rtxVSWRc", "VSWR値（≧1.01)(&G)：　", "2.75", SETTING(SmithVswrValue), 2.75f},
      {1, "chkVSWRnumout", "VSWR数値出力", Ticks{"001"}, SETTING(SmithVswrLabelShown)},
      {1, "cmbVSWRcLw", "線幅(mm)(&O)：", "2.5", SETTING(SmithVswrCircleWidth), 2.5f},
      {1, "lblVSWRcLcd", "線色(&C)：", Pick{0x30A0A0u}, SETTING(SmithVswrCircleColor), 0x30A0A0u},
      {2, "cmbGrid", "軸グリッドタイプ(&G)：", "短破線ｸﾞﾘｯﾄﾞ", SETTING(AxisGridStyle), code(4)},
      {2, "cmbrxgrid", "r,xグリッドタイプ(&R)：", "r=0.2,0.5,1,2,4, x=0.2,0.5,1,2,4",
       SETTING(SmithGridPreset), code(2)},
      {2, "cmbAxoutlw", "線幅(mm)(&O)：", "1.0", SETTING(FrameLineWidth), 1.0f},
      {2, "lblAxoutlcd", "線色(&C)：", Pick{0x20C010u}, SETTING(FrameLineColor), 0x20C010u},
      {2, "cmbAxinLw", "線幅(mm)(&Ｉ)：", "0.5", SETTING(GridLineWidth), 0.5f},
      {2, "lblAxinlcd", "線色(&D)：", Pick{0xC01020u}, SETTING(GridLineColor), 0xC01020u},
  };
  // Axis 4 holds the Smith chart sample.
  fillEveryField(forms.smiax(), 4, rows, true);
}

TEST_F(AxisSettingsFormsTest, ArrowDetailsLandInTheirOwnSettings) {
  // The arrow details have no tabs, so every row sits on page -1.
  const FieldRow rows[] = {
      {-1, "rtxSlen", "矢印開始ﾗｲﾝの長さ：Slen（倍)=", "0.35", SETTING(PolarDirArrowStartLen),
       0.35f},
      {-1, "rtxAang", "矢印長(弧の角度)：Aang(deg)=", "12.5", SETTING(PolarDirArrowArc), 12.5f},
      {-1, "cmbLwid", "矢印のﾗｲﾝ幅：Lw(mm)=", "0.45", SETTING(PolarDirArrowWidth), 0.45f},
      {-1, "lblLcold", "矢印のﾗｲﾝｶﾗｰ", Pick{0x1020C0u}, SETTING(PolarDirArrowColor), 0x1020C0u},
      {-1, "rtxArhlen", "矢じりの長さ：ArhL(mm)=", "3.75", SETTING(PolarDirArrowHeadLen), 3.75f},
      {-1, "rtxArhAng", "矢じりの開き角：ArhA（deg)=", "27", SETTING(PolarDirArrowHeadAngle),
       27.0f},
  };
  // The arrow details do not set RebuildScaleLabels, so it must stay unchanged.
  fillEveryField(forms.arrow(), 2, rows, false);
}

// The tabs of a title form: main title and subtitle (both forms), then on frmTitleSet the
// angle-axis and amplitude-axis titles with the amplitude field and the box of the layout.
std::vector<FieldRow> titleRows(TitleLayout layout) {
  // The offset captions are the same on every tab.
  constexpr const char* kDx = "＜基準位置からのｵﾌｾｯﾄ＞  ΔX(mm)=";
  constexpr const char* kDy = "ΔY(mm)=";
  std::vector<FieldRow> rows = {
      {0, "rtxMtitle", "ﾒｲﾝﾀｲﾄﾙ(&T)：", "Main text", SETTING(MainTitleText), "Main text"},
      {0, "chkoMtitle", "表示(&D)", Ticks{"1000"}, SETTING(MainTitleShown)},
      {0, "rtxDlxM", kDx, "1.25", SETTING(MainTitleOffsetX), 1.25f},
      {0, "rtxDlyM", kDy, "-1.5", SETTING(MainTitleOffsetY), -1.5f},
      {0, "cmbFMname", "ﾌｫﾝﾄ名(&N)：", "Face M", SETTING(MainTitleFontName), "Face M"},
      {0, "cmbFMsize", "ｻｲｽﾞ(&S)：", "14", SETTING(MainTitleFontSize), 14 * 0.3528f},
      {0, "lblFMcolord", "色(&C)：", Pick{0x1020C0u}, SETTING(MainTitleFontColor), 0x1020C0u},
      {0, "chkFMbold", "太字", Ticks{"0100"}, SETTING(MainTitleFontBold)},
      {0, "chkFMItalic", "斜体", Ticks{"0010"}, SETTING(MainTitleFontItalic)},

      {1, "rtxStitle", "ｻﾌﾞﾀｲﾄﾙ(&T)：", "Sub line 1\nSub line 2", SETTING(SubTitleText),
       "Sub line 1\r\nSub line 2"},
      {1, "chkoStitle", "表示(&D)", Ticks{"0001"}, SETTING(SubTitleShown)},
      {1, "rtxDlxS", kDx, "2.75", SETTING(SubTitleOffsetX), 2.75f},
      {1, "rtxDlyS", kDy, "-3.25", SETTING(SubTitleOffsetY), -3.25f},
      {1, "cmbFSname", "ﾌｫﾝﾄ名(&N)：", "Face S", SETTING(SubTitleFontName), "Face S"},
      {1, "cmbFSsize", "ｻｲｽﾞ(&S)：", "10", SETTING(SubTitleFontSize), 10 * 0.3528f},
      {1, "lblFScolord", "色(&C)：", Pick{0x20C010u}, SETTING(SubTitleFontColor), 0x20C010u},
      {1, "chkFSbold", "太字", Ticks{"1100"}, SETTING(SubTitleFontBold)},
      {1, "chkFSitalic", "斜体", Ticks{"1010"}, SETTING(SubTitleFontItalic)},
  };
  // The Smith layout ends after the first two tabs.
  if (layout == TitleLayout::Smith) return rows;
  // The layout chooses the line edit or the combo for the amplitude title, and the rotation box or
  // the arrow box as the last row.
  const bool rect = layout == TitleLayout::Rect;
  const std::vector<FieldRow> more = {
      {2, "rtxAtitle", "角度軸ﾀｲﾄﾙ(&T)：", "Angle text", SETTING(AngleTitleText), "Angle text"},
      {2, "chkoAtitle", "表示(&D)", Ticks{"1001"}, SETTING(AngleTitleShown)},
      {2, "rtxDlxA", kDx, "4.5", SETTING(AngleTitleOffsetX), 4.5f},
      {2, "rtxDlyA", kDy, "-5.75", SETTING(AngleTitleOffsetY), -5.75f},
      {2, "cmbFAname", "ﾌｫﾝﾄ名(&N)：", "Face A", SETTING(AngleTitleFontName), "Face A"},
      {2, "cmbFAsize", "ｻｲｽﾞ(&S)：", "8", SETTING(AngleTitleFontSize), 8 * 0.3528f},
      {2, "lblFAcolord", "色(&C)：", Pick{0xC01020u}, SETTING(AngleTitleFontColor), 0xC01020u},
      {2, "chkFAbold", "太字", Ticks{"0110"}, SETTING(AngleTitleFontBold)},
      {2, "chkFAitalic", "斜体", Ticks{"0101"}, SETTING(AngleTitleFontItalic)},
      rect ? FieldRow{3, "rtxRtitle", "振幅軸ﾀｲﾄﾙ(&T)：", "Amp text", SETTING(AmpTitleText),
                      "Amp text"}
           : FieldRow{3, "cmbRtitle", "振幅軸ﾀｲﾄﾙ(&T)：", "(dBi)", SETTING(AmpTitleText), "(dBi)"},
      {3, "chkoRtitle", "表示(&D)", Ticks{"0011"}, SETTING(AmpTitleShown)},
      {3, "rtxDlxR", kDx, "6.25", SETTING(AmpTitleOffsetX), 6.25f},
      {3, "rtxDlyR", kDy, "-7.5", SETTING(AmpTitleOffsetY), -7.5f},
      {3, "cmbFRname", "ﾌｫﾝﾄ名(&N)：", "Face R", SETTING(AmpTitleFontName), "Face R"},
      {3, "cmbFRsize", "ｻｲｽﾞ(&S)：", "16", SETTING(AmpTitleFontSize), 16 * 0.3528f},
      {3, "lblFRcolord", "色(&C)：", Pick{0x30A0A0u}, SETTING(AmpTitleFontColor), 0x30A0A0u},
      {3, "chkFRbold", "太字", Ticks{"1110"}, SETTING(AmpTitleFontBold)},
      {3, "chkFRitalic", "斜体", Ticks{"1101"}, SETTING(AmpTitleFontItalic)},
      rect ? FieldRow{3, "chkroRtitle", "90度回転", Ticks{"1011"}, SETTING(AmpTitleRotated)}
           : FieldRow{2, "chkArrow", "矢印付き", Ticks{"1011"}, SETTING(PolarDirArrowShown)},
  };
  // Appended after the two shared tabs, so the passes run over the rows in page order.
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

TEST_F(AxisSettingsFormsTest, TitleFieldsLandInTheirOwnSettings) {
  // The same fixture runs all three forms in turn; each call checks its own axis only.
  fillEveryField(forms.title(), 1, titleRows(TitleLayout::Rect), false);
  fillEveryField(forms.title(), 2, titleRows(TitleLayout::Polar), false);
  fillEveryField(forms.title2(), 4, titleRows(TitleLayout::Smith), false);
}

// What the forms set reads back from the graph file.
TEST_F(AxisSettingsFormsTest, SettingsSurviveSaveAndOpen) {
  // The five handlers are used in order by the five shows below: rectangular, polar, arrow
  // details, Smith, then the polar titles.
  shows.push([&](QDialog& d) {
    set(d, "rtxAxrxc", "12.5");
    set(d, "cmbGrid", "両側目盛り");
    set(d, "cmbFnNumber", "ＭＳ 明朝");
    click(d, "cmdOK");
  });
  shows.push([&](QDialog& d) {
    set(d, "rtxRcen", "-30");
    set(d, "cmbRSloc", "③");
    find<QAbstractButton>(d, "optCCW")->click();
    click(d, "cmdOK");
  });
  shows.push([&](QDialog& d) {
    set(d, "rtxArhlen", "4.5");
    click(d, "cmdOK");
  });
  shows.push([&](QDialog& d) {
    set(d, "rtxVSWRc", "3");
    set(d, "cmbAxinLw", "0.7");
    click(d, "cmdOK");
  });
  shows.push([&](QDialog& d) {
    find<QTabWidget>(d, "sstTitle")->setCurrentIndex(1);
    qobject_cast<QPlainTextEdit*>(find<QWidget>(d, "rtxStitle"))->setPlainText("a\nb");
    set(d, "rtxDlxA", "-2.5");
    set(d, "cmbRtitle", "(dBi)");
    click(d, "cmdOK");
  });
  // ASSERT stops the test before saving if any form refuses OK.
  ASSERT_TRUE(show(forms.rax(), 1, kSettings));
  ASSERT_TRUE(show(forms.pax(), 2, kSettings));
  ASSERT_TRUE(show(forms.arrow(), 2));
  ASSERT_TRUE(show(forms.smiax(), 4, kSettings));
  ASSERT_TRUE(showTitles(forms.title(), 2));

  // Written into the fixture's own folder.
  const auto path = dir.path() / "settings.lxc";
  ASSERT_TRUE(core::SaveGraphFile(*doc, path, msgs).ok());
  auto read = std::make_unique<core::Document>();
  ASSERT_TRUE(core::LoadGraphFile(*read, path, msgs).ok());
  // Text styles and titles are compared whole for axes 1 to 4, the grid settings only in part.
  for (int a = 1; a <= 4; ++a) {
    const core::Axis& was = axis(a);
    const core::Axis& now = read->axes[static_cast<std::size_t>(a)];
    EXPECT_EQ(static_cast<const core::TextStyles&>(now), static_cast<const core::TextStyles&>(was));
    EXPECT_EQ(static_cast<const core::AxisTitles&>(now), static_cast<const core::AxisTitles&>(was));
    EXPECT_EQ(now.AxisGridStyle, was.AxisGridStyle) << a;
    EXPECT_EQ(now.GridLineWidth, was.GridLineWidth) << a;
  }
  EXPECT_EQ(read->axes[1].RectFrameLeft, 12.5f);
  EXPECT_EQ(read->axes[1].AxisGridStyle, 5);
  EXPECT_EQ(read->axes[2].PolarAmpCenter, -30.0f);
  EXPECT_EQ(read->axes[2].PolarScaleNumberPos, 3);
  EXPECT_EQ(read->axes[2].PolarDirection, -1);
  EXPECT_EQ(read->axes[2].PolarDirArrowHeadLen, 4.5f);
  // Lines typed as "\n" are stored and read back as "\r\n".
  EXPECT_EQ(read->axes[2].SubTitleText, "a\r\nb");
  EXPECT_EQ(read->axes[4].SmithVswrValue, 3.0f);
}

// Pictures of every tab of every form, into the folder LOBIREX_SHOTS names.
TEST_F(AxisSettingsFormsTest, Screenshots) {
  // Without the folder variable the test is skipped.
  if (!std::getenv("LOBIREX_SHOTS")) GTEST_SKIP() << "LOBIREX_SHOTS not set";
  // The inner handler copies tabs and prefix because it runs later, inside a show call.
  auto everyTab = [&](const char* tabs, const QString& prefix) {
    return [this, tabs, prefix](QDialog& d) {
      auto* t = find<QTabWidget>(d, tabs);
      for (int i = 0; i < t->count(); ++i) {
        t->setCurrentIndex(i);
        shoot(d, prefix + QString::number(i));
      }
      click(d, "cmdCancel");
    };
  };
  shows.push(everyTab("sstAxis", "frmRaxSet_"));
  shows.push(everyTab("sstAxis", "frmPaxSet_"));
  shows.push(everyTab("sstAxis", "frmHaxSet_"));
  // The Smith settings form's tab widget is named sstsmith, not sstAxis.
  shows.push(everyTab("sstsmith", "frmSmiaxSet_"));
  shows.push(everyTab("sstTitle", "frmTitleSet_rect_"));
  shows.push(everyTab("sstTitle", "frmTitleSet_polar_"));
  shows.push(everyTab("sstTitle", "frmTitleSet2_"));
  shows.push([&](QDialog& d) {
    shoot(d, "frmParrowDet");
    click(d, "cmdCancel");
  });
  // The calls run in the same order as the handlers queued above.
  show(forms.rax(), 1, kSettings);
  show(forms.pax(), 2, kSettings);
  show(forms.hax(), 3, kSettings);
  show(forms.smiax(), 4, kSettings);
  showTitles(forms.title(), 1);
  showTitles(forms.title(), 2);
  showTitles(forms.title2(), 4);
  show(forms.arrow(), 2);

  // Nine polar circles with their amplitude numbers at positions 1 to 9, to hold beside the
  // diagram of frmPaxSet.
  auto page = std::make_unique<core::Document>();
  // Nine axes, each a polar circle drawn with a different scale-number position.
  page->AxisCount = 9;
  for (int i = 1; i <= 9; ++i) {
    core::Axis& a = page->axes[static_cast<std::size_t>(i)];
    a = lobirex::testing::sampleAxis(core::AxisKind::Polar);
    a.PolarRadius = 22.0f;
    // A three-by-three grid: axis 1 is centred at (50, 165), axis 5 at (145, 100) and axis 9 at
    // (240, 35).
    a.PolarCenterX = 50.0f + 95.0f * static_cast<float>((i - 1) % 3);
    a.PolarCenterY = 165.0f - 65.0f * static_cast<float>((i - 1) / 3);
    a.PolarScaleNumberPos = static_cast<std::int16_t>(i);
    a.MainTitleText = "position " + std::to_string(i);
    a.AngleTitleShown = core::kFalse;
    a.SubTitleShown = core::kFalse;
    a.AmpTitleShown = core::kFalse;
    a.PolarAngleMinorStep = 30.0f;
    a.PolarAmpMinorStep = 10.0f;
    // Set so the scale labels are built from these settings when the page is drawn.
    a.RebuildScaleLabels = core::kTrue;
  }
  const gdi::QtFontCatalog catalog;
  // The image is sized for the page at the same scale of 100 passed to render below.
  QImage image(lobirex::testing::PageRenderer::imageSizeFor(*page, 100), QImage::Format_RGB32);
  {
    // The renderer's lifetime ends at the closing brace, before the image is saved.
    lobirex::testing::PageRenderer renderer(image, catalog);
    renderer.render(*page, 100);
  }
  EXPECT_TRUE(image.save(QString::fromLocal8Bit(std::getenv("LOBIREX_SHOTS")) + "/positions.png"));
}

}  // namespace
}  // namespace lobirex::axes
