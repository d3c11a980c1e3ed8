#include "platform/Toolkit.h"

#include "platform/Dialog.h"
#include "platform/WinApp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleFactory>

namespace talvane {
namespace {

// One look on every platform and theme: plain centred text buttons in message boxes.
class DialogStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        if (hint == SH_MessageBox_CenterButtons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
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

} // namespace
} // namespace talvane

void AfxInitToolkit()
{
    QApplication::setStyle(
        new talvane::DialogStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    qApp->installEventFilter(new talvane::HelpKeyFilter(qApp));
}

#include "Toolkit.moc"
