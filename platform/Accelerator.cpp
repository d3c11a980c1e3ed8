/*
 * A Qt shortcut on the top-level widget turns its keys into a WM_COMMAND for the CWnd.
 */
#include "platform/Accelerator.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

void AddAccelerator(CWnd* pWnd, const char* lpszKeys, UINT nID)
{
    // A call made before the widget exists registers nothing, so the window must be built first.
    QWidget* widget = pWnd->GetSafeWidget();
    if (!widget)
        return;
    // Owned by the window, the shortcut goes with it.
    auto* shortcut = new QShortcut(QKeySequence(QString::fromUtf8(lpszKeys)), widget->window());
    shortcut->setContext(Qt::WindowShortcut);
    const WORD id = static_cast<WORD>(nID);
    QObject::connect(shortcut, &QShortcut::activated, shortcut,
                     [pWnd, id] { pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); });
}
