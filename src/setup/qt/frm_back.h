// SPDX-License-Identifier: GPL-3.0-or-later
// The installer's main window: a maximised blue-to-black backdrop with the window title in
// large shadowed letters at the top left and the package's credit lines at the lower right.
// When first shown it maximises itself, shows the wizard modally and closes once the wizard
// returns, which ends the program. It stays disabled while the wizard runs.
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/gdi/qt/qt_font_catalog.h"
#include "setup/qt/t_grad_box.h"
#include "setup/script/setup_text.h"

namespace lobirex::setup {

class frmBack final : public QWidget {
  Q_OBJECT
 public:
  // `fileVersion` is the program's own version text ("1.5.0.1147"), from the build.
  frmBack(const gdi::QtFontCatalog& fonts, std::optional<std::string> fileVersion,
          QWidget* parent = nullptr);

  // Shows the wizard modally; set by the composition.
  void setShowWizard(std::function<void()> showWizard) { m_showWizard = std::move(showWizard); }

  // The window title on both title labels, as wide as the window less 24 pixels.
  void setTitles(const Text& title);
  // The credit lines at the lower right, the shadow 2 pixels right of and below them; on
  // Vista they sit 12 pixels higher.
  void setCredits(const Text& credits, bool vista);

  TGradBox& gradBox() { return *m_gradBox; }

  // The one hand-over to the wizard: caption, maximise, the modal wizard, close. Only while
  // the window is not maximised yet.
  void FormResize();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void placeLabels();

  std::optional<std::string> m_fileVersion;
  std::function<void()> m_showWizard;
  TGradBox* m_gradBox;
  QLabel* m_lblBackTitle2;
  QLabel* m_lblPrgTitle2;
  QLabel* m_lblPrgTitle1;
  QLabel* m_lblBackTitle1;
  bool m_creditsShown = false;
  bool m_vista = false;
  bool m_handedOver = false;
};

}  // namespace lobirex::setup
