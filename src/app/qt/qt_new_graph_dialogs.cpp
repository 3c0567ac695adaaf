// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/qt_new_graph_dialogs.h"

namespace lobirex::app {

QtNewGraphDialogs::QtNewGraphDialogs(const FormServices& services)
    : m_services(services), m_scratch(std::make_unique<core::Document>()) {}

QtNewGraphDialogs::~QtNewGraphDialogs() = default;

std::optional<axes::NewAxisPreset> QtNewGraphDialogs::chooseAxisKind() {
  if (!m_axisSel) {
    m_axisSel = std::make_unique<axes::frmAxisSel>(m_services.session.flags, m_services.messages,
                                                   m_services.shows, m_services.parent);
  }
  if (!m_axisSel->showModal()) return std::nullopt;
  return m_axisSel->chosen();
}

std::optional<core::Axis> QtNewGraphDialogs::buildNewAxis(axes::NewAxisPreset preset,
                                                          const core::Document& doc, int slot) {
  if (slot < 1 || slot > core::kMaxAxes) return std::nullopt;
  if (!m_forms) {
    m_forms =
        std::make_unique<axes::NewAxisForms>(m_services.environment().withDocument(*m_scratch));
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
  core::DialogFlags& flags = m_services.session.flags;
  const std::int16_t kept = flags.EditAxisIndex;
  flags.EditAxisIndex = static_cast<std::int16_t>(slot);
  const bool accepted = m_forms->form(preset).showModal();
  flags.EditAxisIndex = kept;
  if (!accepted) return std::nullopt;
  return scratch.axes[s];
}

}  // namespace lobirex::app
