// SPDX-License-Identifier: GPL-3.0-or-later
// The hourglass pointer shown while a command works, behind an interface so tests see it.
#pragma once

namespace lobirex::ui {

class BusyService {
 public:
  virtual ~BusyService() = default;
  virtual void setBusy(bool busy) = 0;
};

// Shows the hourglass for the lifetime of the object, so every way out restores the pointer.
class BusyScope {
 public:
  explicit BusyScope(BusyService& busy) : m_busy(busy) { m_busy.setBusy(true); }
  ~BusyScope() { m_busy.setBusy(false); }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  BusyService& m_busy;
};

}  // namespace lobirex::ui
