// SPDX-License-Identifier: GPL-3.0-or-later
// frmPreview: the whole paper as a white sheet on black, drawn once when the window is made
// and repainted from its own back buffer. Made anew for each show at the main window's place
// and size; its print command closes it once the page is printed. Its two menu bar items run
// from the window's own command table.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "app/main_session.h"
#include "platform/gdi/qt/qt_font_catalog.h"
#include "platform/gdi/qt/qt_painter_device.h"
#include "platform/ui/command_table.h"
#include "platform/ui/qt/command_items.h"
#include "platform/ui/qt/form_dialog.h"

class QMenuBar;

namespace lobirex::app {

class frmPreview final : public ui::FormDialog, public ui::CommandWindow {
  Q_OBJECT
 public:
  // `print` runs the print command and tells whether the page was printed.
  frmPreview(MainSession& session, const gdi::QtFontCatalog& fonts,
             const core::AxisGraphPasses* graphs, std::function<bool()> print,
             ui::ModalShowService& shows, ui::MessageService& messages, QWidget* mainWindow);
  ~frmPreview() override;

  const QImage& pageImage();

  // CommandWindow
  const ui::CommandTable& commandTable() const override { return m_commandTable; }
  std::vector<QAction*> commandItems() const override;

 private:
  void endClicked();
  void printClicked();

  std::int16_t m_accepted = 0;
  std::function<bool()> m_print;
  std::unique_ptr<gdi::QtBackBufferDevice> m_device;
  QMenuBar* m_menuBar = nullptr;
  ui::CommandTable m_commandTable;
};

}  // namespace lobirex::app
