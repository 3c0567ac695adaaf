// SPDX-License-Identifier: GPL-3.0-or-later
// The Draw menu (and its toolbar buttons), which arms one drawing mode for the page editor,
// and the object popups of the page: delete, copy for a paste, pen, fill, arrowhead, font
// and text of the selected object, and the font of a selected scale label. A popup command
// whose selection no longer names an existing object acts as with nothing selected.
#pragma once

#include <string>
#include <string_view>

#include "app/command_table.h"
#include "app/commands/command_context.h"
#include "app/commands/command_forms.h"
#include "core/dialog_transfer.h"
#include "platform/gdi/text_measurer.h"

namespace lobirex::app {

inline constexpr std::string_view kPastePrompt = "コピー先の点をクリックして下さい";

enum class DrawKind { Line, SingleArrow, DoubleArrow, Rect, Ellipse, Text };

class DrawCommands {
 public:
  struct Services {
    StyleForms& styles;
    core::DialogTransfer& transfer;     // what the style dialogs show
    const gdi::TextMeasurer& measurer;  // the window's text measurement
  };

  DrawCommands(CommandContext context, Services services);

  // mnuDline, mnuDsarrow, mnuDwarrow, mnuDrect, mnuDellip, mnuDtext and the popup commands
  // mnuFigDel, mnuFigCopy, mnuSetLine, mnuSetFill, mnuSetArhead, mnuSetFont, mnuTextEdit,
  // mnuSetFontN.
  void attach(CommandTable& commands);

  void draw(DrawKind kind);
  void deleteObject();
  void copyObject();
  void setLine();
  void setFill();
  void setArrowhead();
  void setFont();
  void setLabelFont();
  void editText();

 private:
  enum class Kind { None, Line, Rect, Ellipse, Text };
  // The first selected kind, line before rectangle, ellipse and text; None when nothing is
  // selected or the first selection names no existing object.
  Kind selectedKind() const;
  void refitText(int k);
  // The font members of a text or a scale label.
  struct FontFields {
    std::string& name;
    float& size;
    core::ColorRef& color;
    std::int16_t& bold;
    std::int16_t& italic;
  };
  // frmSetFont on `font`, its face checked by `faceCheck`; after OK the font is stored, the
  // page redrawn and the graph marked.
  bool askFont(std::string_view caption, FontFields font, editing::AcceptanceCheck faceCheck);

  CommandContext m_ctx;
  Services m_services;
};

}  // namespace lobirex::app
