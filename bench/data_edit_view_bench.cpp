// SPDX-License-Identifier: GPL-3.0-or-later
// BM_PointEditorViewOpenApply: the point editor window itself, offscreen, on a trace of 36001
// points: the list filled with its 7999 rows and shown (painted once), the amplitude of row
// 4000 typed into the edit box with Enter, then Leave answered Yes so the points are written
// back. BM_PointEditorOpenApply times the same steps without the window.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <cstdlib>

#include "core/dialog_transfer.h"
#include "core/records.h"
#include "data/qt/frm_dedit.h"
#include "data/trace_store.h"
#include "platform/ui/busy_service.h"
#include "platform/ui/message_service.h"
#include "platform/ui/qt/modal_show_service.h"

namespace {

using namespace lobirex;

// Shows the editor, paints it, edits one cell as a user would and leaves.
class EditOnce final : public ui::ModalShowService {
 public:
  void showModal(QDialog& dialog) override {
    dialog.show();
    QApplication::processEvents();
    auto* list = dialog.findChild<QTableView*>("grdDedit");
    auto* edit = dialog.findChild<QLineEdit*>("txtDedit");
    list->setCurrentIndex(list->model()->index(3999, 1));
    // A value other than the last run's, so that every run changes the point.
    edit->setText(m_odd ? "1.5" : "2.5");
    m_odd = !m_odd;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    dialog.findChild<QAction*>("mnuEnd")->trigger();
    QApplication::processEvents();
  }

 private:
  bool m_odd = true;
};

class AnswerYes final : public ui::MessageService {
 public:
  ui::MsgResult show(const ui::MessageRequest& r) override {
    return r.buttons == ui::MsgButtons::YesNoCancel ? ui::MsgResult::Yes : ui::MsgResult::Ok;
  }
  void beep() override {}
};

class NoBusy final : public ui::BusyService {
 public:
  void setBusy(bool) override {}
};

void BM_PointEditorViewOpenApply(benchmark::State& state) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "bench_data_edit_view";
  static char* argv[] = {name, nullptr};
  static QApplication qapp(argc, argv);
  core::TraceTable t;
  data::HeldTrace h;
  for (int i = 0; i < 36001; ++i) {
    h.angle.push_back(-180.0f + static_cast<float>(i) * 0.01f);
    h.amp.push_back(-12.345678f + static_cast<float>(i % 97) * 0.37f);
  }
  data::insertTrace(t, 1, h);
  core::DialogFlags flags;
  EditOnce shows;
  AnswerYes messages;
  NoBusy busy;
  data::frmDedit editor(flags, shows, messages, busy);
  for (auto _ : state) {
    flags.DataDialogChanged = 0;
    editor.editTrace(t, 1);
    if (flags.DataDialogChanged == 0) {
      state.SkipWithError("the edit was not written back");
      break;
    }
    benchmark::DoNotOptimize(t.PoolAmp.data());
  }
}
BENCHMARK(BM_PointEditorViewOpenApply)->Unit(benchmark::kMillisecond);

}  // namespace
