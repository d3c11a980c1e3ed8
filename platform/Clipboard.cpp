/*
 * Replaces the clipboard's text through Qt, taking a null pointer as empty text.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void SetClipboardText(const char* lpszText)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(QString::fromUtf8(lpszText ? lpszText : ""));
}
