// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/qt/text_dialogs.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <memory>

#include "core/document.h"
#include "core/graph_file.h"
#include "editing/acceptance_checks.h"
#include "editing_form_test.h"

namespace lobirex::editing {
namespace {

class TextDialogsTest : public testing::EditingFormTest {
 protected:
  core::FormEnvironment context() { return environment(); }
  static QPlainTextEdit* text(QWidget& form) { return find<QPlainTextEdit>(form, "rtxTextInp"); }
  static QLineEdit* line(QWidget& form) { return find<QLineEdit>(form, "rtxTextInp"); }
  static QComboBox* direction(QWidget& form) { return find<QComboBox>(form, "cmbDirect"); }
  // Types any text into the focused field, one key press per character carrying it, as a
  // Japanese keyboard or an input method delivers it (QTest's own typing knows only ASCII).
  static void typeKeys(const QString& text) {
    for (const QChar c : text) {
      QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c),
                          Qt::NoModifier);
    }
  }
};

TEST_F(TextDialogsTest, TextInpEditsSeveralLinesWithTheCaretAtTheEnd) {
  frmTextInp form(context());
  EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
  form.setContents("first\r\nsecond", "90");
  shows.push([&](QDialog& d) {
    EXPECT_TRUE(focused(d, "rtxTextInp"));
    EXPECT_EQ(text(d)->textCursor().position(), 12);
    EXPECT_FALSE(text(d)->textCursor().hasSelection());
    EXPECT_EQ(direction(d)->currentText(), "90");
    EXPECT_EQ(direction(d)->count(), 4);
    key(Qt::Key_Return);  // a new line, not OK
    type("third");
    EXPECT_TRUE(d.isVisible());
    // The caret goes to the end again whenever the field is entered from the keyboard.
    text(d)->moveCursor(QTextCursor::Start);
    focus(d, "cmbDirect");
    key(Qt::Key_Backtab);
    EXPECT_TRUE(focused(d, "rtxTextInp"));
    EXPECT_EQ(text(d)->textCursor().position(), text(d)->toPlainText().size());
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(flags.DialogAccepted, -1);
  const TextInpValues v = form.values();
  EXPECT_EQ(v.rtxTextInp, "first\r\nsecond\r\nthird");
  EXPECT_EQ(v.direction(), 90);
}

// A click into the text field from another control puts the caret at the end too, with
// nothing selected: typing appends, wherever the click landed.
TEST_F(TextDialogsTest, ClickIntoTheTextFieldPutsTheCaretAtTheEnd) {
  frmTextInp multi(context());
  frmTextInp1 single(context());
  multi.setContents("abcdef\r\nghijkl", "0");
  single.setContents("abcdefghijkl");
  for (CheckedForm* form :
       {static_cast<CheckedForm*>(&multi), static_cast<CheckedForm*>(&single)}) {
    SCOPED_TRACE(form->objectName().toStdString());
    shows.push([&](QDialog& d) {
      focus(d, "cmdCancel");
      ASSERT_TRUE(focused(d, "cmdCancel"));
      auto* lines = d.findChild<QPlainTextEdit*>("rtxTextInp");
      auto* one = d.findChild<QLineEdit*>("rtxTextInp");
      ASSERT_TRUE(lines || one);
      QWidget* area = lines ? lines->viewport() : one;
      QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(6, 6));  // near the start
      EXPECT_TRUE(focused(d, "rtxTextInp"));
      if (lines) {
        EXPECT_EQ(lines->textCursor().position(), lines->toPlainText().size());
        EXPECT_FALSE(lines->textCursor().hasSelection());
      } else {
        EXPECT_EQ(one->cursorPosition(), one->text().size());
        EXPECT_FALSE(one->hasSelectedText());
      }
      type("X");
      click(d, "cmdOK");
    });
    EXPECT_TRUE(form->showModal());
  }
  EXPECT_EQ(multi.values().rtxTextInp, "abcdef\r\nghijklX");
  EXPECT_EQ(single.values().rtxTextInp, "abcdefghijklX");
}

TEST_F(TextDialogsTest, TextInpRefusesADirectionThatIsNoWholeNumber) {
  frmTextInp form(context());
  form.setContents("", "0");
  shows.push([&](QDialog& d) {
    for (const char* bad : {"90.5", "32768", "abc", ""}) {
      direction(d)->setCurrentText(bad);
      click(d, "cmdOK");
      ASSERT_EQ(msgs.shown().size(), 1u) << bad;
      EXPECT_EQ(msgs.shown()[0].text, ui::kInputErrorText);
      EXPECT_EQ(msgs.shown()[0].title, ui::kInputErrorTitle);
      msgs.clear();
      EXPECT_TRUE(d.isVisible());
      EXPECT_TRUE(focused(d, "cmbDirect"));
    }
    direction(d)->setCurrentText("-90");
    key(Qt::Key_Return);  // Enter in the direction box presses OK
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(form.values().rtxTextInp, "");  // accepted empty
  EXPECT_EQ(form.values().direction(), -90);
}

TEST_F(TextDialogsTest, TextInpKeepsTheDialogOpenWhenTheCallerRefuses) {
  frmTextInp form(context());
  form.setContents("", "0");
  shows.push([&](QDialog& d) {
    text(d)->insertPlainText(QString(64, QChar(0x3042)));  // 64 double-byte characters
    click(d, "cmdOK");
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.shown()[0].text, ui::kInputErrorText);
    msgs.clear();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(focused(d, "rtxTextInp"));
    key(Qt::Key_Backspace);
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal(textObjectTextCheck("ＭＳ Ｐゴシック")));
  EXPECT_EQ(form.values().rtxTextInp, QString(63, QChar(0x3042)).toStdString());
}

TEST_F(TextDialogsTest, TextInpEscCancelsWhateverWasTyped) {
  frmTextInp form(context());
  form.setContents("kept", "0");
  shows.push([&](QDialog&) {
    type("more");
    key(Qt::Key_Escape);
  });
  flags.DialogAccepted = -1;
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(flags.DialogAccepted, 0);
  // What the caller writes before the next show replaces what this one left.
  form.setContents("new", "180");
  shows.push([&](QDialog& d) {
    EXPECT_EQ(text(d)->toPlainText(), "new");
    EXPECT_EQ(direction(d)->currentText(), "180");
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(form.showModal());
}

TEST_F(TextDialogsTest, TextInp1IsOneLineWithEnterForOk) {
  frmTextInp1 form(context());
  EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
  form.setContents("label");
  shows.push([&](QDialog& d) {
    EXPECT_TRUE(focused(d, "rtxTextInp"));
    EXPECT_EQ(line(d)->cursorPosition(), 5);
    EXPECT_FALSE(line(d)->hasSelectedText());
    type("s");
    key(Qt::Key_Return);
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(form.values().rtxTextInp, "labels");

  form.setContents("x");
  const AcceptanceCheck noEuro = [](std::string_view t) -> std::optional<std::string> {
    if (t.find("€") == std::string_view::npos) return std::nullopt;
    return std::string(ui::kInputErrorText);
  };
  shows.push([&](QDialog& d) {
    line(d)->insert(QStringLiteral("€"));
    key(Qt::Key_Return);
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(focused(d, "rtxTextInp"));
    line(d)->clear();
    key(Qt::Key_Return);
  });
  EXPECT_TRUE(form.showModal(noEuro));
  EXPECT_EQ(form.values().rtxTextInp, "");
  shows.push([&](QDialog&) { key(Qt::Key_Escape); });
  EXPECT_FALSE(form.showModal());
}

// What the user types and what the graph file gives back of it: the nine characters CP932
// writes one way only come back as these look-alikes, and so does the sentence.
struct OneWayCase {
  const char* typed;
  const char* kept;
};
constexpr OneWayCase kOneWayCases[] = {
    {"a¥b", "a￥b"}, {"a〜b", "a～b"},
    {"a−b", "a－b"}, {"a—b", "a―b"},
    {"a‖b", "a∥b"},  {"a¢b", "a￠b"},
    {"a£b", "a￡b"}, {"a¬b", "a￢b"},
    {"a‾b", "a￣b"}, {"¥100〜200−5", "￥100～200－5"},
};

// A text typed into either dialog is taken on the same OK press as the text the graph file
// gives back: after a save and a reopen, the text object and the scale label hold exactly
// what they held before.
TEST_F(TextDialogsTest, TypedTextIsTakenAsTheFileGivesItBack) {
  frmTextInp multi(context());
  frmTextInp1 single(context());
  core::Document& d = *doc;
  d.AxisCount = 1;
  d.axes[1].ScaleLabelCount = 1;
  d.axes[1].scaleLabels[1].ScaleLabelFontName = "Arial";
  d.TextCount = 1;
  d.texts[1].TextFontName = "ＭＳ Ｐゴシック";
  for (const OneWayCase& c : kOneWayCases) {
    SCOPED_TRACE(c.typed);
    const QString typed = QString::fromUtf8(c.typed);
    multi.setContents("", "0");
    single.setContents("");
    for (int shown = 0; shown < 2; ++shown) {  // frmTextInp, then frmTextInp1
      shows.push([&](QDialog& dialog) {
        typeKeys(typed);
        click(dialog, "cmdOK");
        EXPECT_FALSE(dialog.isVisible());
      });
    }
    ASSERT_TRUE(multi.showModal(textObjectTextCheck(d.texts[1].TextFontName)));
    ASSERT_TRUE(single.showModal(scaleLabelTextCheck(d.axes[1], 1)));
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_EQ(multi.values().rtxTextInp, c.kept);
    EXPECT_EQ(single.values().rtxTextInp, c.kept);
    d.texts[1].TextString = multi.values().rtxTextInp;
    d.axes[1].scaleLabels[1].ScaleLabelText = single.values().rtxTextInp;

    const core::GraphImage image = core::graphFileImage(d);
    ASSERT_TRUE(image.ok()) << image.error;
    auto reopened = std::make_unique<core::Document>();
    ASSERT_TRUE(core::readGraphImage(image.bytes, *reopened));
    EXPECT_EQ(reopened->texts[1].TextString, d.texts[1].TextString);
    EXPECT_EQ(reopened->axes[1].scaleLabels[1].ScaleLabelText,
              d.axes[1].scaleLabels[1].ScaleLabelText);
  }
  // Several lines keep their line ends.
  multi.setContents("", "0");
  shows.push([&](QDialog& dialog) {
    typeKeys(QStringLiteral("¥1"));
    key(Qt::Key_Return);
    typeKeys(QStringLiteral("〜2"));
    click(dialog, "cmdOK");
  });
  ASSERT_TRUE(multi.showModal(textObjectTextCheck(d.texts[1].TextFontName)));
  EXPECT_EQ(multi.values().rtxTextInp, "￥1\r\n～2");
}

TEST_F(TextDialogsTest, RenderForms) {
  if (!std::getenv("LOBIREX_SHOTS")) GTEST_SKIP() << "set LOBIREX_SHOTS to a folder";
  frmTextInp inp(context());
  frmTextInp1 inp1(context());
  inp.setContents("アンテナ放射パターン\r\n2.4 GHz", "0");
  inp1.setContents("-10 dB");
  shootAll({&inp, &inp1});
}

}  // namespace
}  // namespace lobirex::editing
