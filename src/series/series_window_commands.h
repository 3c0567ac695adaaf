// SPDX-License-Identifier: GPL-3.0-or-later
// The series window's popup 系列操作, item by item: the handler of each list edit, attached to
// the window's command table. The edits are SeriesWindowState's; the fields they read and show
// and the refusal of a store are the window's, reached through SeriesWindowPort.
#pragma once

#include <optional>

#include "platform/ui/command_table.h"
#include "platform/ui/message_service.h"
#include "series/series_values.h"
#include "series/series_window.h"

namespace lobirex::series {

// The series window as its popup items reach it.
class SeriesWindowPort {
 public:
  virtual ~SeriesWindowPort() = default;
  // The controls into the state's fields.
  virtual void readFields() = 0;
  // The state's fields into the controls.
  virtual void showFields() = 0;
  // Shows the refusal of a store and keeps the list on the current series; true when there
  // is none.
  virtual bool stored(const std::optional<FieldError>& error) = 0;
};

class SeriesWindowCommands {
 public:
  // `messages` asks before a series is deleted.
  SeriesWindowCommands(SeriesWindowState& state, ui::MessageService& messages,
                       SeriesWindowPort& window);

  // Attaches every item of the popup.
  void attach(ui::CommandTable& table);

  void cut();
  void copy();
  void insert();
  void paste();
  void remove();

 private:
  SeriesWindowState& m_state;
  ui::MessageService& m_messages;
  SeriesWindowPort& m_window;
};

}  // namespace lobirex::series
