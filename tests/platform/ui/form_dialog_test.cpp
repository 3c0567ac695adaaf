// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/form_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include <string>

#include "platform/ui/qt/color_swatch.h"
#include "platform/ui/qt/tab_control.h"
#include "support/qt_application.h"
#include "support/scripted_modal_show.h"
#include "support/scripted_services.h"

namespace lobirex::ui {
namespace {

// A form with one checked width field on the first tab page, a list on the second, two
// colour swatches and the two buttons.
class TestForm final : public FormDialog {
 public:
  TestForm(std::int16_t& accepted, ModalShowService& shows, MessageService& messages,
           ColorDialogService& colors, QWidget* parent = nullptr)
      : FormDialog(accepted, shows, messages, parent), colorDialog(colors) {
    auto* v = new QVBoxLayout(this);
    tabs = new TabControl(this);
    auto* page1 = new QWidget;
    auto* p1 = new QVBoxLayout(page1);
    width = new QLineEdit(page1);
    width->setObjectName("rtxWidth");
    p1->addWidget(width);
    swatch1 = new ColorSwatch(colorDialog, page1);
    swatch2 = new ColorSwatch(colorDialog, page1);
    p1->addWidget(swatch1);
    p1->addWidget(swatch2);
    frame = new QCheckBox("frame", page1);
    p1->addWidget(frame);
    list = new QListWidget;
    list->addItems({"a", "b", "c"});
    tabs->addTab(page1, "one");
    tabs->addTab(list, "two");
    v->addWidget(tabs);
    ok = new QPushButton("OK", this);
    cancel = new QPushButton("Cancel", this);
    v->addWidget(ok);
    v->addWidget(cancel);
    fields().setButtons(ok, cancel);
    FieldBehaviour b;
    b.check = checkOf(FieldKind::Width);
    b.escText = [this] { return QString::number(stored); };
    fields().addField(width, b);
    // A check box that handles Enter and Esc like a field.
    FieldBehaviour fb;
    fb.escText = [this] { return frameStored ? QStringLiteral("1") : QStringLiteral("0"); };
    fields().addField(frame, fb);
    setEscCancelsOn({ok, cancel});
    connect(ok, &QPushButton::clicked, this, [this] { finishOk(); });
    connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
  }
  void onActivate() override {
    ++activations;
    width->setText(QString::number(stored));
    tabs->selectPresetTab();
  }

  FormColorDialog colorDialog;
  TabControl* tabs;
  QLineEdit* width;
  QListWidget* list;
  ColorSwatch* swatch1;
  ColorSwatch* swatch2;
  QCheckBox* frame;
  bool frameStored = true;
  QPushButton* ok;
  QPushButton* cancel;
  double stored = 0.3;
  int activations = 0;
};

class FormDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::application(); }

  std::int16_t accepted = 0;
  ScriptedMessageService msgs;
  ScriptedModalShowService shows;
  ScriptedColorDialogService colors;
};

TEST_F(FormDialogTest, RefusedFieldDropsTabListAndOkClicksButNotCancel) {
  TestForm form(accepted, shows, msgs, colors);
  shows.push([&](QDialog&) {
    form.width->setFocus();
    QApplication::processEvents();
    form.width->setText("0.01");
    QTest::mouseClick(form.tabs->tabBar(), Qt::LeftButton, {},
                      form.tabs->tabBar()->tabRect(1).center());
    EXPECT_EQ(form.tabs->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), form.width);
    QTest::mouseClick(form.ok, Qt::LeftButton);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(msgs.shown().size(), 2u);
    EXPECT_EQ(msgs.shown()[0].text, "入力パラメータが不正です。");
    QTest::mouseClick(form.cancel, Qt::LeftButton);  // always works
  });
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(accepted, 0);
  EXPECT_EQ(msgs.shown().size(), 2u);
}

TEST_F(FormDialogTest, AcceptedFieldLetsTheClickThrough) {
  TestForm form(accepted, shows, msgs, colors);
  form.tabs->presetTab(0);
  shows.push([&](QDialog&) {
    form.width->setFocus();
    QApplication::processEvents();
    form.width->setText("0.0101");
    QTest::mouseClick(form.tabs->tabBar(), Qt::LeftButton, {},
                      form.tabs->tabBar()->tabRect(1).center());
    EXPECT_EQ(form.tabs->currentIndex(), 1);
    QTest::mouseClick(form.ok, Qt::LeftButton);
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(accepted, -1);
  EXPECT_TRUE(msgs.shown().empty());
}

TEST_F(FormDialogTest, ActivationReloadsExceptAfterASubDialog) {
  TestForm form(accepted, shows, msgs, colors);
  TestForm sub(accepted, shows, msgs, colors);
  form.tabs->presetTab(1);
  shows.push([&](QDialog&) {
    EXPECT_EQ(form.tabs->currentIndex(), 1);
    form.width->setText("7");
    form.showSubDialog(sub);  // its script is the next one: left open, closed
    EXPECT_EQ(form.width->text(), "7");
    QTest::mouseClick(form.cancel, Qt::LeftButton);
  });
  shows.push([](QDialog&) {});
  form.showModal();
  EXPECT_EQ(form.activations, 1);
  shows.push([&](QDialog&) { EXPECT_EQ(form.width->text(), "0.3"); });
  form.showModal();
  EXPECT_EQ(form.activations, 2);
  EXPECT_EQ(accepted, 0);  // closed by its close button
}

// A form opens with its inside centred on the inside of its parent's window, from its first
// showing on. Before that showing the window manager has not framed the form, so its frame
// reads as none while it is placed; a form placed by its frame's corner, with a frame guessed
// from the other windows, then lands that guess off the centre (a title bar under X). Here the
// form is kept off the screen, so its frame reads as none at every showing.
TEST_F(FormDialogTest, FirstShowingIsCentredOnTheParentsWindow) {
  QWidget window;
  window.setGeometry(100, 80, 640, 480);
  auto* inner = new QWidget(&window);
  window.show();
  QApplication::processEvents();
  ASSERT_NE(window.frameGeometry(), window.geometry());
  TestForm form(accepted, shows, msgs, colors, inner);
  form.setAttribute(Qt::WA_DontShowOnScreen);
  for (int showing = 1; showing <= 2; ++showing) {
    shows.push([&](QDialog& d) {
      ASSERT_EQ(d.frameGeometry(), d.geometry());
      EXPECT_EQ(d.geometry().center(), window.geometry().center()) << "showing " << showing;
    });
    form.showModal();
  }
}

TEST_F(FormDialogTest, SwatchesStartOnTheFormsLastColor) {
  TestForm form(accepted, shows, msgs, colors);
  colors.pushAnswer(0x0000FF);
  form.swatch1->pick();
  EXPECT_EQ(form.swatch1->color(), 0x0000FFu);
  colors.pushAnswer(std::nullopt);  // cancelled: nothing changes
  form.swatch2->setColor(0x00FF00);
  form.swatch2->pick();
  EXPECT_EQ(form.swatch2->color(), 0x00FF00u);
  EXPECT_EQ(colors.starts(), (std::vector<std::uint32_t>{0x000000, 0x0000FF}));
}

TEST_F(FormDialogTest, CheckBoxFieldTakesEnterAndEsc) {
  TestForm form(accepted, shows, msgs, colors);
  shows.push([&](QDialog&) {
    form.frame->setChecked(false);
    form.frame->setFocus();
    QApplication::processEvents();
    QTest::keyClick(form.frame, Qt::Key_Escape);  // the stored state comes back
    EXPECT_TRUE(form.frame->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), form.cancel);
    form.frameStored = false;
    form.frame->setFocus();
    QApplication::processEvents();
    QTest::keyClick(form.frame, Qt::Key_Escape);
    EXPECT_FALSE(form.frame->isChecked());
    form.frame->setFocus();
    QApplication::processEvents();
    QTest::keyClick(form.frame, Qt::Key_Return);  // to OK, without pressing it
    EXPECT_EQ(QApplication::focusWidget(), form.ok);
    EXPECT_TRUE(form.isVisible());
    QTest::mouseClick(form.cancel, Qt::LeftButton);
  });
  EXPECT_FALSE(form.showModal());
}

// Each key of a checked field by its own effect: Enter (the main key or the keypad's)
// checks the field and moves to OK without pressing it; Esc puts back the stored value and
// moves to Cancel without a check; Tab and Backtab check the field and keep the focus in it
// when it is refused. On the buttons, Enter presses the one that has the focus and Esc
// cancels.
TEST_F(FormDialogTest, EachKeyHasItsOwnEffect) {
  enum class Lands { InField, OnOk, OnCancel, Elsewhere };
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* typed;
    const char* text;  // the field's text afterwards
    Lands focus;
    std::size_t messages;
  };
  const Key keys[] = {
      {Qt::Key_Return, {}, "0.5", "0.5", Lands::OnOk, 0},
      {Qt::Key_Enter, Qt::KeypadModifier, "0.5", "0.5", Lands::OnOk, 0},
      {Qt::Key_Return, {}, "0.01", "0.01", Lands::InField, 1},
      {Qt::Key_Enter, Qt::KeypadModifier, "0.01", "0.01", Lands::InField, 1},
      {Qt::Key_Escape, {}, "0.01", "0.3", Lands::OnCancel, 0},
      {Qt::Key_Tab, {}, "0.01", "0.01", Lands::InField, 1},
      {Qt::Key_Backtab, Qt::ShiftModifier, "0.01", "0.01", Lands::InField, 1},
      {Qt::Key_Tab, {}, "0.5", "0.5", Lands::Elsewhere, 0},
  };
  TestForm form(accepted, shows, msgs, colors);
  shows.push([&](QDialog&) {
    for (const Key& k : keys) {
      const std::string name = QKeySequence(k.key).toString().toStdString() + " after " + k.typed;
      msgs.clear();
      form.width->setFocus();
      QApplication::processEvents();
      form.width->setText(k.typed);
      QTest::keyClick(form.width, k.key, k.modifiers);
      QApplication::processEvents();
      EXPECT_TRUE(form.isVisible()) << name;
      EXPECT_EQ(form.width->text(), k.text) << name;
      EXPECT_EQ(msgs.shown().size(), k.messages) << name;
      QWidget* now = QApplication::focusWidget();
      switch (k.focus) {
        case Lands::InField:
          EXPECT_EQ(now, form.width) << name;
          break;
        case Lands::OnOk:
          EXPECT_EQ(now, form.ok) << name;
          break;
        case Lands::OnCancel:
          EXPECT_EQ(now, form.cancel) << name;
          break;
        case Lands::Elsewhere:
          EXPECT_TRUE(now != form.width && now != form.ok && now != form.cancel) << name;
          break;
      }
    }
    form.width->setText("0.5");
    form.ok->setFocus();
    QTest::keyClick(form.ok, Qt::Key_Escape);  // Esc on OK cancels
  });
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(accepted, 0);

  for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
    const std::string name = QKeySequence(enter).toString().toStdString();
    shows.push([&](QDialog&) {
      form.cancel->setFocus();
      QTest::keyClick(form.cancel, enter);  // Enter presses the focused button
    });
    EXPECT_FALSE(form.showModal()) << name;
    EXPECT_EQ(accepted, 0) << name;
    shows.push([&](QDialog&) {
      form.ok->setFocus();
      QTest::keyClick(form.ok, enter);
    });
    EXPECT_TRUE(form.showModal()) << name;
    EXPECT_EQ(accepted, -1) << name;
  }
}

TEST_F(FormDialogTest, EditableComboKeepsWhatIsTyped) {
  QWidget window;
  auto* combo = new QComboBox(&window);
  setUpEditableCombo(combo);
  combo->addItems({"2.0", "2.5", "(dBi)"});
  window.show();
  combo->setFocus();
  // Typed texts that begin an item, or match one in another case, are not completed or
  // swapped for the item.
  for (const QString& typed : {QString("2"), QString("(dB"), QString("(dbi)")}) {
    combo->lineEdit()->clear();
    QTest::keyClicks(combo, typed);
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(combo->currentText(), typed);
  }
}

}  // namespace
}  // namespace lobirex::ui
