// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of a fixed dialog: a title bar with the close button only, kept in front of the
// window it belongs to, and never minimised. A minimised modal dialog leaves its owner
// blocked with nothing on the screen to answer, so it is brought back at once.
#pragma once

#include <QDialog>

namespace lobirex::ui {

// Called just before the dialog is shown: forms may set their own flags in their
// constructors, and the frame must hold whatever they chose. A close button a form took
// away stays away.
void makeFixedFrame(QDialog& dialog);

// The guard of a fixed frame alone, for a window that chooses its own flags: whenever the
// window manager minimises the window anyway (some show a minimise button whatever the
// flags ask), it comes back at once, maximised if it was. Installed once, however often
// this is called.
void keepUnminimised(QWidget& window);

}  // namespace lobirex::ui
