#pragma once

#include "platform/DialogUnits.h"

#include <QFont>

// The font a dialog template asks for, as this machine can show it. "MS Sans Serif" is the
// bitmap face that gives dialogs their classic metrics; where it is missing, or the screen
// scales pixels (the bitmap face then draws wrongly), a scalable sans face with Cyrillic
// stands in at the same point size.
QFont AfxDialogFont(const char* faceName, int pointSize);

// The dialog font for texts beyond the templates' own, such as the working's √ and −: where the
// dialog face lacks a character, the stand-in face draws it, which has them, rather than
// whatever face the system would fall back to (on Windows, one without them).
QFont AfxDialogFontWithFallback(const char* faceName, int pointSize);

// Whether dialogs are drawn in the classic bitmap face, with its exact base units of 6 x 13; a
// reason when they are not.
bool AfxClassicDialogFace(QString* whyNot = nullptr);

// As if the classic face were not installed (a test's way to see the stand-in on an unscaled
// screen); false gives it back. The toolkit's own windows follow at once.
void AfxWithholdClassicDialogFace(bool bWithhold);

// Base units from the font actually used: the average width of the 52 Latin letters, and the
// font's height.
CBaseUnits AfxBaseUnits(const QFont& font);

// The dialog face for the windows the framework and the toolkit make themselves: message boxes,
// menus, the fields' context menus. Called once the toolkit's application exists.
void AfxUseDialogFaceForToolkitWindows();
