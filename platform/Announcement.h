#pragma once

class QString;
class QWidget;

namespace talvane {

// Has a screen reader say text now, whatever has the focus in window: a notification object of
// the window, with no size and nothing to paint, is named text and shown again. Orca speaks a
// notification the moment it is shown; a change of the focused object's name or description
// it does not (Qt 6.4's bridge sends those changes without their new text). Nothing happens
// while window is hidden or text is empty.
void announce(QWidget* window, const QString& text);

// The text the window's notification last said, empty when it has said nothing.
QString lastAnnouncement(const QWidget* window);
// How many times the window's notification has spoken.
int announcementCount(const QWidget* window);

// Has a screen reader say text now, as announce() does, and once more the first time the window
// becomes active again after it was left: a user back from a message box or another window
// hears the latest answer again. Another call replaces the text.
void announceNowAndOnReturn(QWidget* window, const QString& text);

} // namespace talvane
