#pragma once

// What a screen reader is told: the accessibility events of the program's widgets, recorded
// with accessibility switched on as an assistive technology switches it on.

#include <QAccessible>
#include <QPointer>
#include <QString>

#include <vector>

namespace talvane::test {

class AccessibleEventLog
{
public:
    struct Event
    {
        QPointer<QObject> object;
        QAccessible::Event type;
        QString description; // the object's accessible description when the event was sent
    };

    AccessibleEventLog();
    ~AccessibleEventLog();
    AccessibleEventLog(const AccessibleEventLog&) = delete;
    AccessibleEventLog& operator=(const AccessibleEventLog&) = delete;

    const std::vector<Event>& events() const { return m_events; }
    // The descriptions the object's description changes gave it, in order.
    std::vector<QString> descriptionChanges(const QObject* object) const;
    void clear() { m_events.clear(); }

private:
    static void record(QAccessibleEvent* event);

    std::vector<Event> m_events;
    bool m_wasActive = false;
};

// The accessible description of a widget, as a screen reader asks for it.
QString accessibleDescription(QObject* object);

} // namespace talvane::test
