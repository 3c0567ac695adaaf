// SPDX-License-Identifier: GPL-3.0-or-later
// frmSmiaxSet without widgets: the settings of a Smith-chart axis.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "axes/settings_fields.h"
#include "core/axis.h"

namespace lobirex::axes {

struct SmiaxSetValues {
  bool chkAxdisp = false;
  // 全般
  std::string rtxAxpxc, rtxAxpyc, rtxWrlen, rtxRout, cmbFnNumber, cmbFsNumber;
  bool chkoutrxnum = false, chkbold = false, chkItalic = false;
  core::ColorRef lblFcNumberd = core::kBlack;
  // VSWR一定円
  bool chkVSWRcOut = false, chkVSWRnumout = false;
  std::string rtxVSWRc, cmbVSWRcLw;
  core::ColorRef lblVSWRcLcd = core::kBlack;
  // 枠／グリッド
  std::string cmbGrid, cmbrxgrid, cmbAxoutlw, cmbAxinLw;
  core::ColorRef lblAxoutlcd = core::kBlack, lblAxinlcd = core::kBlack;

  static std::span<const TextBinding<SmiaxSetValues>> texts();
  static std::span<const FlagBinding<SmiaxSetValues>> flags();
  static std::span<const ColorBinding<SmiaxSetValues>> colors();
  // The grid styles offered (codes 1 to 4) and the two r/x grid presets.
  static std::span<const std::string_view> gridItems();
  static std::span<const std::string_view> presetItems();

  // A preset other than 1 and 2 shows an empty cmbrxgrid, so OK keeps it.
  static SmiaxSetValues shown(const core::Axis& a);
  static std::string escText(const core::Axis& a, std::string_view control);

  std::optional<FieldError> check(const core::OfferedFonts& fonts) const;
  void apply(core::Axis& a) const;
};

}  // namespace lobirex::axes
