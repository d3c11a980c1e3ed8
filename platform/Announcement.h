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

} // namespace talvane
