#include "platform/Toolkit.h"

#include "platform/Dialog.h"
#include "platform/DialogFont.h"
#include "platform/DialogWindow.h"
#include "platform/ToolkitTexts.h"
#include "platform/WinApp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTimer>
#include <QWidget>
#include <qdrawutil.h>

#include <vector>

namespace talvane {
namespace {

// One look on every platform and theme: plain centred text buttons in message boxes, a pressed
// sign button that looks pressed in, a focus ring on the button with the focus, and the title
// highlighted in keyboard menu mode.
class DialogStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_MenuBarItem && (option->state & State_Selected) &&
            !(option->state & State_Sunken) && widget && widget->hasFocus()) {
            // The base draws a title highlighted only while its pop-up is open; in menu mode,
            // where the bar has the focus, the selected title must show before it opens.
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem selected = *item;
                selected.state |= State_Sunken;
                QProxyStyle::drawControl(element, &selected, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus))
            drawFocusRing(option, painter);
    }

    // A checked push-like radio button: a sunken bevel round a face clearly darker than a
    // released button's, in a light palette and a dark one alike.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_PanelButtonCommand && (option->state & State_On) &&
            qobject_cast<const RadioPushButton*>(widget)) {
            const QPalette& palette = option->palette;
            const QColor face = palette.color(QPalette::Button);
            // Darker by a third in a light palette; in a dark one, towards black by as much.
            painter->fillRect(option->rect, face.darker(face.lightness() > 128 ? 150 : 200));
            qDrawShadePanel(painter, option->rect, palette, true, 2);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // The label of a pressed button moves down and right by a pixel, as into the bevel.
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        if ((metric == PM_ButtonShiftHorizontal || metric == PM_ButtonShiftVertical) &&
            qobject_cast<const RadioPushButton*>(widget))
            return 1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        if (hint == SH_MessageBox_CenterButtons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    // A dotted rectangle inside the button, in the colour of its text, as the dialog manager
    // draws it. The base style marks the focus only after the keyboard has moved it, and never
    // apart from the default button's outline nor on a pressed sign button; this ring shows
    // whenever the button has the focus, however it came there.
    static void drawFocusRing(const QStyleOption* option, QPainter* painter)
    {
        const QRect ring = option->rect.adjusted(3, 3, -4, -4);
        if (ring.width() < 2 || ring.height() < 2)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
        painter->drawRect(ring);
        painter->restore();
    }
};

// F1 in any window of the program sends the Help command to the window that is active, which
// passes it on to the application's command map. A filter on the application reaches modal
// dialogs too, where window shortcuts are blocked.
class HelpKeyFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
            !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            if (CDialog* dialog = CDialog::GetActiveModal())
                dialog->SendMessage(WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
            else if (CWinApp* app = AfxGetApp())
                app->OnCmdMsg(ID_HELP, 0);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// A modal window without a minimise box cannot be minimised where these dialogs come from, and
// with no taskbar there may be no way back to one. Some window managers minimise such a window
// (and its owner with it) all the same, ignoring its hints: it comes back at once, with its
// owners.
class UnminimiseFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow() && window->isModal() && window->isMinimized() &&
                !(window->windowFlags() & Qt::WindowMinimizeButtonHint)) {
                // Once the window manager's own change is through.
                QTimer::singleShot(0, window, [window] { restoreWithOwners(window); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void restoreWithOwners(QWidget* window)
    {
        std::vector<QWidget*> chain;
        for (QWidget* w = window; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
            chain.push_back(w);
        // The owner first, so that the dialog comes back on top of it.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            if ((*it)->isMinimized())
                (*it)->showNormal();
        }
        window->raise();
        window->activateWindow();
    }
};

} // namespace
} // namespace talvane

bool AfxPrepareToolkitPlatform()
{
#ifdef Q_OS_WIN
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty())
        platform = "windows";
    if (platform != "windows" && !platform.startsWith("windows:"))
        return false;
    if (platform.contains("fontengine="))
        return false;
    platform += platform.contains(':') ? ",fontengine=freetype" : ":fontengine=freetype";
    return qputenv("QT_QPA_PLATFORM", platform);
#else
    return false;
#endif
}

void AfxInitToolkit()
{
    // A window's menu bar is its own, drawn in the window. Without this, Qt asks the session bus
    // for a desktop's global menu as each menu bar is made, and on an X display without a
    // session bus that start-up runs dbus-launch, whose dbus-daemon outlives the program.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication::setStyle(
        new talvane::DialogStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    qApp->installEventFilter(new talvane::HelpKeyFilter(qApp));
    qApp->installEventFilter(new talvane::UnminimiseFilter(qApp));
    AfxUseDialogFaceForToolkitWindows();
    AfxInstallToolkitTexts();
}

#include "Toolkit.moc"
