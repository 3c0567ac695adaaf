// SPDX-License-Identifier: GPL-3.0-or-later
// frmTitleSet and frmTitleSet2 without widgets: the texts, visibility, offsets and fonts of
// an axis' titles, the amplitude-title rotation of a rectangular axis and the arrow switch
// of a polar axis. The Smith chart's form has the main title and the subtitle only.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "axes/settings_fields.h"
#include "core/axis.h"
#include "core/kinds.h"

namespace lobirex::axes {

// The title layouts: rectangular (rtxRtitle, chkroRtitle), polar circle and half circle
// (cmbRtitle, the arrow controls), Smith chart (two tabs).
using core::TitleLayout;
// The layout of the axis' kind. Only a built axis is edited; a slot without a kind reads as
// polar.
TitleLayout titleLayoutOf(const core::Axis& a);

// The subtitle as stored: its lines end in CR LF whatever the field gave (LF, CR, U+2029).
std::string subtitleForStore(std::string_view fieldText);
// The subtitle as a field shows it: lines ending in LF.
std::string subtitleForField(std::string_view stored);

struct TitleSetValues {
  TitleLayout layout = TitleLayout::Rect;
  std::string rtxMtitle, rtxStitle, rtxAtitle, rtxRtitle, cmbRtitle;
  std::string rtxDlxM, rtxDlyM, rtxDlxS, rtxDlyS, rtxDlxA, rtxDlyA, rtxDlxR, rtxDlyR;
  std::string cmbFMname, cmbFSname, cmbFAname, cmbFRname;
  std::string cmbFMsize, cmbFSsize, cmbFAsize, cmbFRsize;
  core::ColorRef lblFMcolord = core::kBlack, lblFScolord = core::kBlack, lblFAcolord = core::kBlack,
                 lblFRcolord = core::kBlack;
  bool chkoMtitle = false, chkoStitle = false, chkoAtitle = false, chkoRtitle = false;
  bool chkFMbold = false, chkFMItalic = false, chkFSbold = false, chkFSitalic = false;
  bool chkFAbold = false, chkFAitalic = false, chkFRbold = false, chkFRitalic = false;
  bool chkArrow = false, chkroRtitle = false;

  // The fields of a layout in tab order (the amplitude title field as the layout has it).
  static std::span<const TextBinding<TitleSetValues>> texts(TitleLayout layout);
  static std::span<const FlagBinding<TitleSetValues>> flags(TitleLayout layout);
  static std::span<const ColorBinding<TitleSetValues>> colors(TitleLayout layout);
  // The title field that gets the focus on tab 0..3.
  static const char* titleField(TitleLayout layout, int tab);

  static TitleSetValues shown(const core::Axis& a);
  static std::string escText(const core::Axis& a, std::string_view control);

  // Every field in tab order (offsets numbers, sizes font sizes, texts and faces the file
  // keeps), then whether the axis still fits its record in the graph file.
  std::optional<FieldError> check(const core::Axis& a) const;
  void apply(core::Axis& a) const;
};

}  // namespace lobirex::axes
