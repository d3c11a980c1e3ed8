#pragma once

class QString;
class QWidget;

namespace talvane {

// The user's guide in a window of the program: the HTML file at path in Qt's rich-text browser,
// its links followed within it, Esc closing it, and "Открыть в браузере" for the desktop's own
// viewer. It opens over the window the user works in; while it is open, another call brings it
// forward (with the file at path) instead of opening a second one. It stays usable while a
// modal dialog runs, and stays open when the dialog it opened over closes.
void showGuide(const QString& path);

// The guide's window while it is open, otherwise null.
QWidget* guideWindow();

} // namespace talvane
