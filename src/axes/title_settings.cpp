// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/title_settings.h"

#include <array>
#include <optional>

#include "core/graph_file_slots.h"
#include "platform/text/cp932.h"

namespace lobirex::axes {

namespace {

using V = TitleSetValues;
using ui::FieldKind;

// The three field checks: offsets must be numbers, sizes must be font sizes, and titles and faces
// must be texts the graph file can keep.
constexpr TextBinding<V> kNumber(const char* name, std::string V::*m) {
  return {name, m, TextCheck::Kind, FieldKind::Number};
}
constexpr TextBinding<V> kSize(const char* name, std::string V::*m) {
  return {name, m, TextCheck::Kind, FieldKind::FontSize};
}
constexpr TextBinding<V> kText(const char* name, std::string V::*m) {
  return {name, m, TextCheck::FileText};
}

// Twenty fields in tab order, five per tab: title, x offset, y offset, face and size. Only the
// amplitude-title field differs by layout, cmbRtitle for polar and rtxRtitle otherwise.
constexpr std::array<TextBinding<V>, 20> textTable(bool polar) {
  return {{
      kText("rtxMtitle", &V::rtxMtitle),
      kNumber("rtxDlxM", &V::rtxDlxM),
      kNumber("rtxDlyM", &V::rtxDlyM),
      kText("cmbFMname", &V::cmbFMname),
      kSize("cmbFMsize", &V::cmbFMsize),
      kText("rtxStitle", &V::rtxStitle),
      kNumber("rtxDlxS", &V::rtxDlxS),
      kNumber("rtxDlyS", &V::rtxDlyS),
      kText("cmbFSname", &V::cmbFSname),
      kSize("cmbFSsize", &V::cmbFSsize),
      kText("rtxAtitle", &V::rtxAtitle),
      kNumber("rtxDlxA", &V::rtxDlxA),
      kNumber("rtxDlyA", &V::rtxDlyA),
      kText("cmbFAname", &V::cmbFAname),
      kSize("cmbFAsize", &V::cmbFAsize),
      polar ? kText("cmbRtitle", &V::cmbRtitle) : kText("rtxRtitle", &V::rtxRtitle),
      kNumber("rtxDlxR", &V::rtxDlxR),
      kNumber("rtxDlyR", &V::rtxDlyR),
      kText("cmbFRname", &V::cmbFRname),
      kSize("cmbFRsize", &V::cmbFRsize),
  }};
}

// The Smith layout has no table of its own; it uses the first ten entries of kRectTexts, which are
// the main-title and subtitle tabs.
constexpr auto kRectTexts = textTable(false);
constexpr auto kPolarTexts = textTable(true);

// Tabs 0 and 1 first, then tabs 2 and 3, then the layout's own box.
constexpr std::array<FlagBinding<V>, 14> kFlags = {{
    {"chkoMtitle", &V::chkoMtitle},
    {"chkFMbold", &V::chkFMbold},
    {"chkFMItalic", &V::chkFMItalic},
    {"chkoStitle", &V::chkoStitle},
    {"chkFSbold", &V::chkFSbold},
    {"chkFSitalic", &V::chkFSitalic},
    {"chkoAtitle", &V::chkoAtitle},
    {"chkFAbold", &V::chkFAbold},
    {"chkFAitalic", &V::chkFAitalic},
    {"chkoRtitle", &V::chkoRtitle},
    {"chkFRbold", &V::chkFRbold},
    {"chkFRitalic", &V::chkFRitalic},
    {"chkroRtitle", &V::chkroRtitle},
    {"chkArrow", &V::chkArrow},
}};

constexpr std::array<ColorBinding<V>, 4> kColors = {{
    {"lblFMcolord", &V::lblFMcolord},
    {"lblFScolord", &V::lblFScolord},
    {"lblFAcolord", &V::lblFAcolord},
    {"lblFRcolord", &V::lblFRcolord},
}};

// Pointers to one title's members in the Axis. TitleFields holds the matching pointers into the
// dialog values, so a single store call can serve any of the four titles.
struct TitleRefs {
  std::string* text;
  std::int16_t* shown;
  float *dx, *dy;
  std::string* face;
  float* size;
  core::ColorRef* color;
  std::int16_t *bold, *italic;
};

struct TitleFields {
  const std::string *dx, *dy, *face, *size;
  const core::ColorRef* color;
  const bool *shown, *bold, *italic;
};

// The title and its face are stored as the graph file gives them back: a character CP932
// writes one way only becomes its look-alike.
void store(const TitleFields& f, const TitleRefs& r, std::string_view text) {
  *r.text = text::cp932Lookalikes(text);
  *r.face = text::cp932Lookalikes(*f.face);
  *r.size = mmFromPoints(*f.size);
  *r.color = *f.color;
  *r.bold = flag(*f.bold);
  *r.italic = flag(*f.italic);
  *r.shown = flag(*f.shown);
  *r.dx = numberOf(*f.dx);
  *r.dy = numberOf(*f.dy);
}

}  // namespace

// An AxisKind that axisKindOf does not know, such as 0, gives the polar layout.
TitleLayout titleLayoutOf(const core::Axis& a) {
  const std::optional<core::AxisKind> kind = core::axisKindOf(a.AxisKind);
  return kind ? core::kAxisKindTraits[*kind].titleLayout : TitleLayout::Polar;
}

// A U+2029 paragraph separator (as its three UTF-8 bytes), a lone CR, a CR LF pair and a lone LF
// each become CR LF. For example, "a\rb\nc" becomes "a\r\nb\r\nc".
std::string subtitleForStore(std::string_view fieldText) {
  static constexpr std::string_view kParagraph = "\xE2\x80\xA9";  // U+2029
  std::string out;
  for (std::size_t i = 0; i < fieldText.size(); ++i) {
    if (fieldText.substr(i, kParagraph.size()) == kParagraph) {
      out += "\r\n";
      // Skips the two remaining bytes of the separator; the loop's own increment skips the first.
      i += kParagraph.size() - 1;
    } else if (fieldText[i] == '\r') {
      out += "\r\n";
      // Takes a CR LF pair as one line end, so it does not turn into two.
      if (i + 1 < fieldText.size() && fieldText[i + 1] == '\n') ++i;
    } else if (fieldText[i] == '\n') {
      out += "\r\n";
    } else {
      out += fieldText[i];
    }
  }
  return out;
}

// CR LF and a lone CR become LF, and a lone LF passes through unchanged. For example, the stored
// "a\r\nb" shows as "a\nb", and subtitleForStore turns that back into "a\r\nb".
std::string subtitleForField(std::string_view stored) {
  std::string out;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (stored[i] == '\r') {
      out += '\n';
      if (i + 1 < stored.size() && stored[i + 1] == '\n') ++i;
    } else {
      out += stored[i];
    }
  }
  return out;
}

std::span<const TextBinding<V>> TitleSetValues::texts(TitleLayout layout) {
  switch (layout) {
    case TitleLayout::Rect:
      return kRectTexts;
    case TitleLayout::Polar:
      return kPolarTexts;
    case TitleLayout::Smith:
      // The Smith layout gets the first ten entries: the main title and the subtitle.
      return {kRectTexts.data(), 10};
  }
  // Reached only for a value outside the three layouts.
  return kRectTexts;
}

// Entry 13 is chkroRtitle and entry 14 is chkArrow. Rect takes the first 13, polar takes all 14,
// and Smith takes the first 6, which are the main and subtitle switches.
std::span<const FlagBinding<V>> TitleSetValues::flags(TitleLayout layout) {
  switch (layout) {
    case TitleLayout::Rect:
      return {kFlags.data(), 13};
    case TitleLayout::Polar:
      return kFlags;
    case TitleLayout::Smith:
      return {kFlags.data(), 6};
  }
  return kFlags;
}

// The Smith layout has only the main-title and subtitle colours.
std::span<const ColorBinding<V>> TitleSetValues::colors(TitleLayout layout) {
  if (layout == TitleLayout::Smith) return {kColors.data(), 2};
  return kColors;
}

// Tab 3 focuses rtxRtitle only for Rect, and cmbRtitle otherwise. Any tab other than 1 to 3
// focuses the main title.
const char* TitleSetValues::titleField(TitleLayout layout, int tab) {
  switch (tab) {
    case 1:
      return "rtxStitle";
    case 2:
      return "rtxAtitle";
    case 3:
      return layout == TitleLayout::Rect ? "rtxRtitle" : "cmbRtitle";
    default:
      return "rtxMtitle";
  }
}

// The subtitle is converted to LF lines for the field. The amplitude title fills only the field
// that the layout shows.
TitleSetValues TitleSetValues::shown(const core::Axis& a) {
  V v;
  v.layout = titleLayoutOf(a);
  v.rtxMtitle = a.MainTitleText;
  v.rtxStitle = subtitleForField(a.SubTitleText);
  v.rtxAtitle = a.AngleTitleText;
  if (v.layout == TitleLayout::Rect) {
    v.rtxRtitle = a.AmpTitleText;
  } else {
    v.cmbRtitle = a.AmpTitleText;
  }
  // Pairs each offset with its field so that all eight get two-decimal text in one loop.
  const std::array<std::pair<float, std::string*>, 8> offsets = {{
      {a.MainTitleOffsetX, &v.rtxDlxM},
      {a.MainTitleOffsetY, &v.rtxDlyM},
      {a.SubTitleOffsetX, &v.rtxDlxS},
      {a.SubTitleOffsetY, &v.rtxDlyS},
      {a.AngleTitleOffsetX, &v.rtxDlxA},
      {a.AngleTitleOffsetY, &v.rtxDlyA},
      {a.AmpTitleOffsetX, &v.rtxDlxR},
      {a.AmpTitleOffsetY, &v.rtxDlyR},
  }};
  for (const auto& [value, text] : offsets) *text = fixedText(value, 2);
  v.cmbFMname = a.MainTitleFontName;
  v.cmbFSname = a.SubTitleFontName;
  v.cmbFAname = a.AngleTitleFontName;
  v.cmbFRname = a.AmpTitleFontName;
  v.cmbFMsize = pointsText(a.MainTitleFontSize);
  v.cmbFSsize = pointsText(a.SubTitleFontSize);
  v.cmbFAsize = pointsText(a.AngleTitleFontSize);
  v.cmbFRsize = pointsText(a.AmpTitleFontSize);
  v.lblFMcolord = a.MainTitleFontColor;
  v.lblFScolord = a.SubTitleFontColor;
  v.lblFAcolord = a.AngleTitleFontColor;
  v.lblFRcolord = a.AmpTitleFontColor;
  v.chkoMtitle = a.MainTitleShown == core::kTrue;
  v.chkoStitle = a.SubTitleShown == core::kTrue;
  v.chkoAtitle = a.AngleTitleShown == core::kTrue;
  v.chkoRtitle = a.AmpTitleShown == core::kTrue;
  v.chkFMbold = a.MainTitleFontBold == core::kTrue;
  v.chkFMItalic = a.MainTitleFontItalic == core::kTrue;
  v.chkFSbold = a.SubTitleFontBold == core::kTrue;
  v.chkFSitalic = a.SubTitleFontItalic == core::kTrue;
  v.chkFAbold = a.AngleTitleFontBold == core::kTrue;
  v.chkFAitalic = a.AngleTitleFontItalic == core::kTrue;
  v.chkFRbold = a.AmpTitleFontBold == core::kTrue;
  v.chkFRitalic = a.AmpTitleFontItalic == core::kTrue;
  v.chkArrow = a.PolarDirArrowShown == core::kTrue;
  v.chkroRtitle = a.AmpTitleRotated == core::kTrue;
  return v;
}

// The loop answers only fields whose name does not start with "cmb" and that are not font sizes,
// so faces, sizes and cmbRtitle are excluded. cmbRtitle is then answered separately, for the polar
// layout only. Every other name returns an empty string.
std::string TitleSetValues::escText(const core::Axis& a, std::string_view control) {
  const V v = shown(a);
  for (const TextBinding<V>& b : texts(v.layout)) {
    // Faces and sizes have no key handling.
    if (control == b.name && b.kind != FieldKind::FontSize && control.substr(0, 3) != "cmb") {
      return v.*(b.member);
    }
  }
  if (control == "cmbRtitle" && v.layout == TitleLayout::Polar) return v.cmbRtitle;
  return {};
}

// The field checks run with an empty font list. The record size is then measured on a copy with
// the values applied, so it includes the look-alike substitution and the subtitle's CR LF endings.
std::optional<FieldError> TitleSetValues::check(const core::Axis& a) const {
  if (auto e = firstRefusal<V>(*this, texts(layout), core::OfferedFonts{})) return e;
  core::Axis after = a;
  apply(after);
  if (core::axisRecordBytes(after) <= core::kAxisSlot) return std::nullopt;
  // The longest title is the one to shorten.
  const char* longest = "rtxMtitle";
  std::size_t most = 0;
  for (const TextBinding<V>& b : texts(layout)) {
    if (b.check == TextCheck::FileText && (this->*(b.member)).size() > most) {
      most = (this->*(b.member)).size();
      longest = b.name;
    }
  }
  return FieldError{longest};
}

// The main title and the subtitle are always written, and the subtitle gets CR LF line ends first.
void TitleSetValues::apply(core::Axis& a) const {
  store({&rtxDlxM, &rtxDlyM, &cmbFMname, &cmbFMsize, &lblFMcolord, &chkoMtitle, &chkFMbold,
         &chkFMItalic},
        {&a.MainTitleText, &a.MainTitleShown, &a.MainTitleOffsetX, &a.MainTitleOffsetY,
         &a.MainTitleFontName, &a.MainTitleFontSize, &a.MainTitleFontColor, &a.MainTitleFontBold,
         &a.MainTitleFontItalic},
        rtxMtitle);
  store({&rtxDlxS, &rtxDlyS, &cmbFSname, &cmbFSsize, &lblFScolord, &chkoStitle, &chkFSbold,
         &chkFSitalic},
        {&a.SubTitleText, &a.SubTitleShown, &a.SubTitleOffsetX, &a.SubTitleOffsetY,
         &a.SubTitleFontName, &a.SubTitleFontSize, &a.SubTitleFontColor, &a.SubTitleFontBold,
         &a.SubTitleFontItalic},
        subtitleForStore(rtxStitle));
  // A Smith axis keeps its angle title, amplitude title, arrow switch and rotation unchanged.
  if (layout == TitleLayout::Smith) return;
  // The arrow switch is written only for the polar layout, and the amplitude-title rotation only
  // for Rect; each layout leaves the other's value as it was.
  if (layout == TitleLayout::Polar) a.PolarDirArrowShown = flag(chkArrow);
  store({&rtxDlxA, &rtxDlyA, &cmbFAname, &cmbFAsize, &lblFAcolord, &chkoAtitle, &chkFAbold,
         &chkFAitalic},
        {&a.AngleTitleText, &a.AngleTitleShown, &a.AngleTitleOffsetX, &a.AngleTitleOffsetY,
         &a.AngleTitleFontName, &a.AngleTitleFontSize, &a.AngleTitleFontColor,
         &a.AngleTitleFontBold, &a.AngleTitleFontItalic},
        rtxAtitle);
  // The amplitude title comes from whichever field the layout shows.
  store({&rtxDlxR, &rtxDlyR, &cmbFRname, &cmbFRsize, &lblFRcolord, &chkoRtitle, &chkFRbold,
         &chkFRitalic},
        {&a.AmpTitleText, &a.AmpTitleShown, &a.AmpTitleOffsetX, &a.AmpTitleOffsetY,
         &a.AmpTitleFontName, &a.AmpTitleFontSize, &a.AmpTitleFontColor, &a.AmpTitleFontBold,
         &a.AmpTitleFontItalic},
        layout == TitleLayout::Rect ? rtxRtitle : cmbRtitle);
  if (layout == TitleLayout::Rect) a.AmpTitleRotated = flag(chkroRtitle);
}

}  // namespace lobirex::axes
