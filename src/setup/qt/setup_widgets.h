// SPDX-License-Identifier: GPL-3.0-or-later
// What the installer's windows share: CP932 texts in and out of widgets, the fonts of the
// fixed layouts through the alias table, controls placed at their pixel rectangles, the
// drawn icon, and the sleeps with message processing that the waits use.
#pragma once

#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <string_view>

#include "platform/gdi/qt/qt_font_catalog.h"
#include "setup/script/setup_text.h"

namespace lobirex::setup {

QString qcp(std::string_view cp932);
Text cpq(const QString& text);

// A font of the windows: the stored face name through the alias table, at a pixel size.
QFont setupFont(const gdi::QtFontCatalog& fonts, const char* face, int pixels, bool italic = false);
inline constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
inline constexpr const char* kGothic = "ＭＳ ゴシック";
inline constexpr const char* kPMincho = "ＭＳ Ｐ明朝";
inline constexpr const char* kTimes = "Times New Roman";

// Names the control and puts it at its rectangle in its parent.
template <class W>
W* placed(W* widget, const char* name, int left, int top, int width, int height) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(left, top, width, height);
  return widget;
}

// A plain-text label (a caption's "&" stays a character).
QLabel* plainLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                   int width, int height);

// Group boxes drawn as the fixed layouts expect them: the caption sits on the frame's top
// line, so controls placed 16 pixels down stand clear of it. Call once the boxes exist.
void useGroupFrames(QWidget& window);

// Sets the colour a label's text is drawn in.
void setTextColor(QWidget& widget, const QColor& color);

// The installer's icon, drawn: a package with an arrow into it.
QPixmap setupIcon(int size);

// The pauses of the windows: sleeps `milliseconds` while window messages go on being handled.
// Tests pass a function that takes no time.
using Sleeper = std::function<void(int milliseconds)>;
void sleepWithMessages(int milliseconds);

}  // namespace lobirex::setup
