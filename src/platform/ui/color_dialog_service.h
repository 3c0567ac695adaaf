// SPDX-License-Identifier: GPL-3.0-or-later
// The colour chooser that colour swatches open, behind an interface so tests answer it.
// Colours are 32-bit values in the 0x00BBGGRR layout the documents store.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace lobirex::ui {

class ColorDialogService {
 public:
  virtual ~ColorDialogService() = default;
  // Opens the chooser on `start`; the chosen colour, or nullopt when it was cancelled.
  virtual std::optional<std::uint32_t> chooseColor(std::uint32_t start) = 0;
};

}  // namespace lobirex::ui
