// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <memory>

#include "axes/qt/new_axis_dialog.h"

namespace lobirex::axes {

// The six forms, each created on first use and kept for the run.
class NewAxisForms {
 public:
  explicit NewAxisForms(core::FormEnvironment context) : m_context(std::move(context)) {}
  NewAxisDialog& form(NewAxisPreset preset);

 private:
  core::FormEnvironment m_context;
  std::map<NewAxisPreset, std::unique_ptr<NewAxisDialog>> m_forms;
};

}  // namespace lobirex::axes
