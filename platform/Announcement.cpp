#include "platform/Announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace talvane {

namespace {

constexpr auto kName = "talvane-announcement";

class AnnouncementWidget : public QWidget
{
public:
    explicit AnnouncementWidget(QWidget* window) : QWidget(window)
    {
        setObjectName(QString::fromLatin1(kName));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }
};

QAccessibleInterface* notificationFactory(const QString&, QObject* object)
{
    if (auto* widget = dynamic_cast<AnnouncementWidget*>(object))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

AnnouncementWidget* findAnnouncement(const QWidget* window)
{
    for (QObject* child : window->children()) {
        if (auto* widget = dynamic_cast<AnnouncementWidget*>(child))
            return widget;
    }
    return nullptr;
}

} // namespace

void announce(QWidget* window, const QString& text)
{
    if (!window || text.isEmpty() || !window->isVisible())
        return;
    static const bool installed = [] {
        QAccessible::installFactory(notificationFactory);
        return true;
    }();
    (void)installed;
    AnnouncementWidget* widget = findAnnouncement(window);
    if (!widget)
        widget = new AnnouncementWidget(window);
    // Hidden and shown again, so that the same text twice is said twice.
    widget->hide();
    widget->setAccessibleName(text);
    widget->show();
}

QString lastAnnouncement(const QWidget* window)
{
    const AnnouncementWidget* widget = window ? findAnnouncement(window) : nullptr;
    return widget ? widget->accessibleName() : QString();
}

} // namespace talvane
