#include "platform/DialogWindow.h"

#include "platform/Wnd.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

CClientArea::CClientArea(CWnd* pWnd, QWidget* parent) : QWidget(parent), m_pWnd(pWnd) {}

void CClientArea::paintEvent(QPaintEvent*)
{
    m_pWnd->SendMessage(WM_PAINT);
}

void CClientArea::contextMenuEvent(QContextMenuEvent* event)
{
    m_pWnd->TrackSystemMenu(event->globalPos().x(), event->globalPos().y());
}

CDialogWindow::CDialogWindow(CWnd* pWnd, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_pWnd(pWnd), m_pClient(new CClientArea(pWnd, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_pClient);
}

void CDialogWindow::CentreOver(QWidget* owner)
{
    m_bCentre = true;
    m_pCentreOver = owner;
    Centre();
}

void CDialogWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_bCentre) {
        m_bCentre = false;
        Centre();
    }
}

void CDialogWindow::Centre()
{
    QWidget* owner = m_pCentreOver;
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect workArea = screen ? screen->availableGeometry() : QRect();
    // Before the window is shown its frame is unknown: the owner's frame stands in for it.
    const QWidget* framed = isVisible() || !owner ? static_cast<const QWidget*>(this) : owner;
    const QRect outer = framed->frameGeometry();
    const QRect inner = framed->geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    QRect target(QPoint(0, 0), size().grownBy(frame));
    target.moveCenter(owner ? owner->frameGeometry().center() : workArea.center());
    if (!workArea.isEmpty()) {
        target.moveRight(std::min(target.right(), workArea.right()));
        target.moveBottom(std::min(target.bottom(), workArea.bottom()));
        target.moveLeft(std::max(target.left(), workArea.left()));
        target.moveTop(std::max(target.top(), workArea.top()));
    }
    move(target.topLeft());
}

void CDialogWindow::reject()
{
    m_pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

void CDialogWindow::accept()
{
    m_pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

void CDialogWindow::closeEvent(QCloseEvent* event)
{
    // The window closes only when the dialog ends itself.
    event->ignore();
    m_pWnd->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void CDialogWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::AltModifier) {
        const QPoint at = m_pClient->mapToGlobal(QPoint(0, 0));
        m_pWnd->TrackSystemMenu(at.x(), at.y());
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        bool hasDefault = false;
        for (const QPushButton* button : findChildren<QPushButton*>())
            hasDefault = hasDefault || (button->isDefault() && button->isVisible());
        if (!hasDefault) {
            m_pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

CRadioPushButton::CRadioPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setCheckable(true);
    setAutoDefault(false);
}

void CRadioPushButton::nextCheckState()
{
    setChecked(true);
    for (CRadioPushButton* other : m_group) {
        if (other != this)
            other->setChecked(false);
    }
}
