// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/qt/qt_analysis_dialogs.h"

#include <initializer_list>

namespace lobirex::data {

// The services are held by reference, so they must outlive this object. No form is created here.
QtAnalysisDialogs::QtAnalysisDialogs(core::DialogFlags& flags, ui::ModalShowService& shows,
                                     ui::MessageService& messages, QWidget* parent)
    : m_flags(flags), m_shows(shows), m_messages(messages), m_parent(parent) {}

QtAnalysisDialogs::~QtAnalysisDialogs() = default;

// The owner is kept in a QPointer, which reads as null once that widget is destroyed. Forms not
// yet created are skipped here because form() gives them the owner when they are made.
void QtAnalysisDialogs::setOwner(QWidget* owner) {
  m_owner = owner;
  for (ui::FormDialog* form : std::initializer_list<ui::FormDialog*>{
           m_anaSet.get(), m_tilt.get(), m_xpd.get(), m_smoothing.get(), m_reim.get()}) {
    if (form) form->setOwner(owner);
  }
}

// A slot is filled on first use with the four shared arguments and the current owner. Later calls
// return the same form, which is why each form keeps its state between uses.
template <class Form>
Form& QtAnalysisDialogs::form(std::unique_ptr<Form>& slot) {
  if (!slot) {
    slot = std::make_unique<Form>(m_flags, m_shows, m_messages, m_parent);
    slot->setOwner(m_owner);
  }
  return *slot;
}

bool QtAnalysisDialogs::editAnalysisSettings(core::AnalysisSettings& settings) {
  return form(m_anaSet).edit(settings);
}

// Every value other than Tilt goes to the XPD chooser.
std::optional<std::pair<int, int>> QtAnalysisDialogs::choosePair(PairDialog which, int count,
                                                                 int n1, int n2) {
  if (which == PairDialog::Tilt) return form(m_tilt).choose(count, n1, n2);
  return form(m_xpd).choose(count, n1, n2);
}

std::optional<int> QtAnalysisDialogs::askSmoothingCount(int k) {
  return form(m_smoothing).ask(k);
}

bool QtAnalysisDialogs::confirmReimLogmag(int k) {
  return form(m_reim).confirm(k);
}

}  // namespace lobirex::data
