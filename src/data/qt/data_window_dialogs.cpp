// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/qt/data_window_dialogs.h"

namespace lobirex::data {

namespace {

// Creates the form on the first call, forwarding `args` to its constructor, and gives it the owner
// current at that moment. Later calls return the same form and ignore `args`, so whatever was
// passed first stays with the form.
template <class Form, class... Args>
Form& made(std::unique_ptr<Form>& slot, QWidget* owner, Args&&... args) {
  if (!slot) {
    slot = std::make_unique<Form>(std::forward<Args>(args)...);
    slot->setOwner(owner);
  }
  return *slot;
}

// Re-owns only forms that already exist; forms not made yet pick up the owner in made() when they
// are created.
template <class Form>
void own(const std::unique_ptr<Form>& slot, QWidget* owner) {
  if (slot) slot->setOwner(owner);
}

}  // namespace

DataWindowDialogs::DataWindowDialogs(core::DialogFlags& flags, ui::ModalShowService& shows,
                                     ui::MessageService& messages, ui::BusyService& busy,
                                     QWidget* parent)
    : m_flags(flags),
      m_shows(shows),
      m_messages(messages),
      m_busy(busy),
      m_parent(parent),
      m_analysis(flags, shows, messages, parent) {}

DataWindowDialogs::~DataWindowDialogs() = default;

// m_owner is a QPointer, so if the window it names is destroyed, forms created afterwards get a
// null owner rather than a dangling one. The analysis dialogs are a member and always exist, so
// they are re-owned unconditionally.
void DataWindowDialogs::setOwner(QWidget* owner) {
  m_owner = owner;
  m_analysis.setOwner(owner);
  own(m_dataLoc, owner);
  own(m_dataPnum, owner);
  own(m_dragDrop, owner);
  own(m_fname, owner);
  own(m_move, owner);
  own(m_offset, owner);
  own(m_editor, owner);
}

// The first four forms receive only the DialogAccepted flag, while move, offset and editor receive
// the whole DialogFlags.
frmDataLoc& DataWindowDialogs::dataLoc() {
  return made(m_dataLoc, m_owner, m_flags.DialogAccepted, m_shows, m_messages, m_parent);
}

frmDataPnum& DataWindowDialogs::dataPnum() {
  return made(m_dataPnum, m_owner, m_flags.DialogAccepted, m_shows, m_messages, m_parent);
}

frmDragDropInp& DataWindowDialogs::dragDrop() {
  return made(m_dragDrop, m_owner, m_flags.DialogAccepted, m_shows, m_messages, m_parent);
}

frmDataInputFname& DataWindowDialogs::inputFname() {
  return made(m_fname, m_owner, m_flags.DialogAccepted, m_shows, m_messages, m_parent);
}

frmDmove& DataWindowDialogs::move() {
  return made(m_move, m_owner, m_flags, m_shows, m_messages, m_parent);
}

// The prompt service reaches the form only if this call creates it; later callers' prompts are
// ignored.
frmDoffset& DataWindowDialogs::offset(ui::TextPromptService& prompts) {
  return made(m_offset, m_owner, m_flags, m_shows, m_messages, prompts, m_parent);
}

frmDedit& DataWindowDialogs::editor() {
  return made(m_editor, m_owner, m_flags, m_shows, m_messages, m_busy, m_parent);
}

}  // namespace lobirex::data
