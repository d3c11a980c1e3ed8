/*
 * Speaks text through a screen reader by way of an empty child widget that Qt's accessibility
 * layer is made to see as a notification. announce() finds or creates that child, names it with
 * the text and shows it again; the child keeps the last text and the count, so the state belongs
 * to the window and goes with it. announceNowAndOnReturn() adds a second child, an event filter
 * that calls announce() again after the window has been left and re-entered.
 */
#include "platform/Announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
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

    int m_nSpoken = 0;
};

// Says the window's latest answer again when the user comes back to the window, once.
class ReturnAnnouncer : public QObject
{
public:
    explicit ReturnAnnouncer(QWidget* window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }

    void setText(const QString& text)
    {
        m_text = text;
        // Left already (a message box is up): the return says it again.
        m_state = m_window->isActiveWindow() ? State::Heard : State::Left;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowDeactivate && m_state == State::Heard)
            m_state = State::Left;
        else if (event->type() == QEvent::WindowActivate && m_state == State::Left) {
            // Done comes before the call, so a further activation finds nothing left to say until
            // setText() arms the filter again.
            m_state = State::Done;
            announce(m_window, m_text);
        }
        // The event is only watched: false lets the window handle it as usual.
        return false;
    }

private:
    // One text goes Heard, Left, Done; set while the window is inactive, it starts at Left.
    enum class State
    {
        Heard,
        Left,
        Done
    };
    QWidget* m_window;
    QString m_text;
    State m_state = State::Done;
};

// AnnouncementWidget has no Q_OBJECT, so the class name Qt passes is not its own and the cast has
// to recognise it. Null leaves any other object to Qt's other factories.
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
    // The static's initialiser runs once per process, so later calls do not install the factory
    // again.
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
    ++widget->m_nSpoken;
}

int announcementCount(const QWidget* window)
{
    const AnnouncementWidget* widget = window ? findAnnouncement(window) : nullptr;
    return widget ? widget->m_nSpoken : 0;
}

void announceNowAndOnReturn(QWidget* window, const QString& text)
{
    if (!window || text.isEmpty() || !window->isVisible())
        return;
    ReturnAnnouncer* announcer = nullptr;
    // An announcer already there is reused: a second filter would repeat the old text beside the
    // new one.
    for (QObject* child : window->children()) {
        if ((announcer = dynamic_cast<ReturnAnnouncer*>(child)))
            break;
    }
    if (!announcer)
        announcer = new ReturnAnnouncer(window);
    announce(window, text);
    announcer->setText(text);
}

QString lastAnnouncement(const QWidget* window)
{
    const AnnouncementWidget* widget = window ? findAnnouncement(window) : nullptr;
    return widget ? widget->accessibleName() : QString();
}

} // namespace talvane
