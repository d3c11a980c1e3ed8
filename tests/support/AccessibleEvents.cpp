/*
 * Records the accessibility events Qt sends while a log object is alive. The constructor makes the
 * object the current log, installs record() as Qt's update handler and switches the platform's
 * accessibility on; from then on events reach record(), which appends them to that log. The
 * destructor puts the earlier active state back and removes the handler.
 */
#include "tests/support/AccessibleEvents.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

namespace talvane::test {

namespace {

// Qt's update handler is a plain function without a context argument, so record() finds its log
// through this pointer.
AccessibleEventLog* g_log = nullptr;

// Qt delivers accessibility events only while its platform's accessibility is active, which a
// screen reader's request makes it on a desktop; the offscreen platform has no screen reader.
QPlatformAccessibility* platformAccessibility()
{
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? integration->accessibility() : nullptr;
}

} // namespace

AccessibleEventLog::AccessibleEventLog()
{
    EXPECT_EQ(g_log, nullptr) << "one event log at a time";
    g_log = this;
    QAccessible::installUpdateHandler(&AccessibleEventLog::record);
    QPlatformAccessibility* accessibility = platformAccessibility();
    EXPECT_NE(accessibility, nullptr);
    if (accessibility) {
        m_wasActive = accessibility->isActive();
        accessibility->setActive(true);
    }
}

AccessibleEventLog::~AccessibleEventLog()
{
    if (QPlatformAccessibility* accessibility = platformAccessibility())
        accessibility->setActive(m_wasActive);
    QAccessible::installUpdateHandler(nullptr);
    g_log = nullptr;
}

std::vector<QString> AccessibleEventLog::descriptionChanges(const QObject* object) const
{
    std::vector<QString> descriptions;
    for (const Event& event : m_events) {
        // The stored object is a QPointer: once the object is destroyed it reads as null and its
        // events no longer match.
        if (event.object == object && event.type == QAccessible::DescriptionChanged)
            descriptions.push_back(event.description);
    }
    return descriptions;
}

void AccessibleEventLog::record(QAccessibleEvent* event)
{
    if (!g_log)
        return;
    // The description is read now because a later change would replace it. An object without an
    // accessible interface is logged with an empty one.
    QAccessibleInterface* iface = event->accessibleInterface();
    g_log->m_events.push_back({event->object(), event->type(),
                               iface ? iface->text(QAccessible::Description) : QString()});
}

QString accessibleDescription(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Description) : QString();
}

} // namespace talvane::test
