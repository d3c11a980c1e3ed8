#include "platform/MessageBox.h"

#include "platform/Dialog.h"
#include "platform/WinApp.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace {

CMessageBoxPresenter& Presenter()
{
    static CMessageBoxPresenter presenter;
    return presenter;
}

QMessageBox::Icon IconFor(UINT nType)
{
    switch (nType & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

int ShowToolkitMessageBox(const CMessageBoxRequest& request)
{
    QWidget* owner = request.pOwner ? request.pOwner->GetSafeWidget() : nullptr;
    if (owner)
        owner = owner->window();
    QMessageBox box(IconFor(request.nType), QString::fromUtf8(request.caption.GetString()),
                    QString::fromUtf8(request.text.GetString()), QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText);
    // Set on the box itself, so that its text and buttons take it too, whatever fonts a desktop
    // theme gives labels and buttons.
    box.setFont(QApplication::font("QMessageBox"));
    const bool yesNo = (request.nType & MB_TYPEMASK) == MB_YESNO;
    if (yesNo) {
        box.addButton(QMessageBox::Yes);
        box.addButton(QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setDefaultButton(box.addButton(QMessageBox::Ok));
    }
    QPointer<QWidget> guardedOwner(owner);
    const int pressed = box.exec();
    // Give the owner back its activation, so that the focus a failing check sets lands in it.
    if (guardedOwner)
        guardedOwner->activateWindow();
    if (!yesNo)
        return IDOK;
    return pressed == QMessageBox::Yes ? IDYES : IDNO;
}

} // namespace

CMessageBoxPresenter AfxSetMessageBoxPresenter(CMessageBoxPresenter presenter)
{
    CMessageBoxPresenter previous = std::move(Presenter());
    Presenter() = std::move(presenter);
    return previous;
}

int AfxShowMessageBox(const CMessageBoxRequest& request)
{
    // A copy: the presenter may replace itself while its box is up.
    if (const CMessageBoxPresenter presenter = Presenter())
        return presenter(request);
    return ShowToolkitMessageBox(request);
}

int AfxMessageBox(const char* lpszText, UINT nType)
{
    CWnd* owner = CDialog::GetActiveModal();
    if (!owner)
        owner = AfxGetMainWnd();
    return AfxShowMessageBox({owner, CString(lpszText), AfxGetAppName(), nType});
}

int AfxMessageBox(UINT nIDPrompt, UINT nType)
{
    CString text;
    text.LoadString(nIDPrompt);
    return AfxMessageBox(text.GetString(), nType);
}
