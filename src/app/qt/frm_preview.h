// SPDX-License-Identifier: GPL-3.0-or-later
// frmPreview: the whole paper as a white sheet on black, drawn once when the window is made
// and repainted from its own back buffer. Made anew for each show at the main window's place
// and size; its print command closes it once the page is printed.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "app/main_session.h"
#include "platform/gdi/qt/qt_font_catalog.h"
#include "platform/gdi/qt/qt_painter_device.h"
#include "platform/ui/qt/form_dialog.h"

namespace lobirex::app {

class frmPreview final : public ui::FormDialog {
  Q_OBJECT
 public:
  // `print` runs the print command and tells whether the page was printed.
  frmPreview(MainSession& session, const gdi::QtFontCatalog& fonts,
             const core::AxisGraphPasses* graphs, std::function<bool()> print,
             ui::ModalShowService& shows, ui::MessageService& messages, QWidget* mainWindow);
  ~frmPreview() override;

  const QImage& pageImage();

 private:
  void endClicked();
  void printClicked();

  std::int16_t m_accepted = 0;
  std::function<bool()> m_print;
  std::unique_ptr<gdi::QtBackBufferDevice> m_device;
};

}  // namespace lobirex::app
