// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/qt_new_graph_dialogs.h"

namespace lobirex::app {

QtNewGraphDialogs::QtNewGraphDialogs(core::DialogFlags& flags, const MainWindowState& state,
                                     ui::MessageService& messages, ui::ModalShowService& shows,
                                     QWidget* parent)
    : m_flags(flags),
      m_state(state),
      m_messages(messages),
      m_shows(shows),
      m_parent(parent),
      m_scratch(std::make_unique<core::Document>()) {}

QtNewGraphDialogs::~QtNewGraphDialogs() = default;

std::optional<axes::NewAxisPreset> QtNewGraphDialogs::chooseAxisKind() {
  if (!m_axisSel) {
    m_axisSel = std::make_unique<axes::frmAxisSel>(m_flags, m_messages, m_shows, m_parent);
  }
  if (!m_axisSel->showModal()) return std::nullopt;
  return m_axisSel->chosen();
}

std::optional<core::Axis> QtNewGraphDialogs::buildNewAxis(axes::NewAxisPreset preset,
                                                          const core::Document& doc, int slot) {
  if (slot < 1 || slot > core::kMaxAxes) return std::nullopt;
  if (!m_forms) {
    m_forms = std::make_unique<axes::NewAxisForms>(axes::NewAxisContext{
        *m_scratch, m_flags, m_messages, m_shows, m_state.SettingsDir, m_parent});
  }
  // What the dialog reads of the document: the slot (Esc puts its values back), axis 1
  // (whose frame width a new legend frame takes), the defaults a new axis takes, and the
  // paper it is centred on.
  core::Document& scratch = *m_scratch;
  const auto s = static_cast<std::size_t>(slot);
  scratch.axes[1] = doc.axes[1];
  scratch.axes[s] = doc.axes[s];
  scratch.newAxisDefaults() = doc.newAxisDefaults();
  scratch.PaperWidthMm = doc.PaperWidthMm;
  scratch.PaperHeightMm = doc.PaperHeightMm;
  scratch.AxisCount = doc.AxisCount;
  const std::int16_t kept = m_flags.EditAxisIndex;
  m_flags.EditAxisIndex = static_cast<std::int16_t>(slot);
  const bool accepted = m_forms->form(preset).showModal();
  m_flags.EditAxisIndex = kept;
  if (!accepted) return std::nullopt;
  return scratch.axes[s];
}

}  // namespace lobirex::app
