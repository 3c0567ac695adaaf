// SPDX-License-Identifier: GPL-3.0-or-later
// The series window: the list of the 100 series, the fields of the current series, the
// reference list of the loaded traces, the popup of the list edits, whose items run from the
// window's command table (SeriesWindowCommands), and the buttons of the two detail dialogs. Created
// once and kept; each showModal() from the main window reloads it, a detail dialog coming back
// reloads nothing. The logic lives in SeriesWindowState; this form mirrors its fields into the
// controls and back.
#pragma once

#include <QPointer>
#include <memory>

#include "core/path_text.h"
#include "core/qt/form_environment.h"
#include "platform/ui/color_dialog_service.h"
#include "platform/ui/command_table.h"
#include "platform/ui/qt/color_swatch.h"
#include "platform/ui/qt/command_items.h"
#include "platform/ui/qt/grid_adapter.h"
#include "platform/ui/qt/popup_menu_service.h"
#include "series/qt/frm_line_type_det.h"
#include "series/qt/frm_marker_det.h"
#include "series/series_window.h"
#include "series/series_window_commands.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QTableWidget;

namespace lobirex::series {

class frmScatter final : public ui::FormDialog, public SeriesWindowPort, public ui::CommandWindow {
  Q_OBJECT
 public:
  explicit frmScatter(const core::FormEnvironment& context);
  ~frmScatter() override;

  const SeriesWindowState& state() const { return m_state; }
  frmLineTypeDet& lineTypeDialog() { return m_lineTypeDet; }
  frmMarkerDet& markerDialog() { return m_markerDet; }
  QMenu& popupMenu() { return *m_popup; }
  ui::GridAdapter& grid() { return *m_grid; }
  // How the reference list measures path texts; the grid's font unless replaced.
  void setTextMeasure(core::TextWidthMeasure measure) { m_measure = std::move(measure); }

  void reject() override;

  // CommandWindow
  const ui::CommandTable& commandTable() const override { return m_commandTable; }
  std::vector<QAction*> commandItems() const override;

  // SeriesWindowPort
  void readFields() override;
  void showFields() override;
  bool stored(const std::optional<FieldError>& error) override;

 protected:
  void onActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildFields(QWidget* frame);
  void applyEnabling();
  void fillGrid();
  void listRowChanged(int row);
  void showPopup();
  void okClicked();
  void cancelClicked();

  core::FormEnvironment m_context;
  SeriesWindowState m_state;
  SeriesWindowCommands m_windowCommands;
  ui::CommandTable m_commandTable;
  ui::FormColorDialog m_colorDialog;
  frmLineTypeDet m_lineTypeDet;
  frmMarkerDet m_markerDet;
  core::TextWidthMeasure m_measure;
  bool m_loading = false;

  QListWidget* m_list = nullptr;
  QGroupBox* m_frame = nullptr;
  QComboBox* m_axisNo = nullptr;
  QComboBox* m_dataNo = nullptr;
  QComboBox* m_lineType = nullptr;
  QComboBox* m_lineWidth = nullptr;
  ui::ColorSwatch* m_lineColor = nullptr;
  QComboBox* m_markerType = nullptr;
  QComboBox* m_markerSize = nullptr;
  ui::ColorSwatch* m_markerOutColor = nullptr;
  QCheckBox* m_markerFill = nullptr;
  QLabel* m_markerInLabel = nullptr;
  ui::ColorSwatch* m_markerInColor = nullptr;
  QCheckBox* m_sameInterval = nullptr;
  QCheckBox* m_symOut = nullptr;
  QCheckBox* m_smoothing = nullptr;
  QLabel* m_smNumLabel = nullptr;
  QComboBox* m_smNum = nullptr;
  QCheckBox* m_angScale = nullptr;
  QLabel* m_angScaleLabel = nullptr;
  QLineEdit* m_angScaleText = nullptr;
  QCheckBox* m_ampScale = nullptr;
  QLabel* m_ampScaleLabel = nullptr;
  QLineEdit* m_ampScaleText = nullptr;
  QCheckBox* m_dbLin = nullptr;
  QCheckBox* m_radDeg = nullptr;
  QTableWidget* m_table = nullptr;
  std::unique_ptr<ui::GridAdapter> m_grid;  // destroyed before the table it watches
  QMenu* m_popup = nullptr;
  QAction* m_ins = nullptr;
  QAction* m_paste = nullptr;
};

}  // namespace lobirex::series
