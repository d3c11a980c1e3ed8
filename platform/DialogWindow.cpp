#include "platform/DialogWindow.h"

#include "platform/Wnd.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace talvane {

ClientArea::ClientArea(CWnd* wnd, QWidget* parent) : QWidget(parent), m_wnd(wnd) {}

void ClientArea::paintEvent(QPaintEvent*)
{
    m_wnd->SendMessage(WM_PAINT);
}

void ClientArea::contextMenuEvent(QContextMenuEvent* event)
{
    m_wnd->TrackSystemMenu(event->globalPos().x(), event->globalPos().y());
}

DialogWindow::DialogWindow(CWnd* wnd, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_wnd(wnd), m_client(new ClientArea(wnd, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_client);
}

void DialogWindow::centreOver(QWidget* owner)
{
    m_centrePending = true;
    m_centreOver = owner;
    centre();
}

void DialogWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_centrePending) {
        m_centrePending = false;
        centre();
    }
}

void DialogWindow::centre()
{
    QWidget* owner = m_centreOver;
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

void DialogWindow::reject()
{
    m_wnd->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

void DialogWindow::accept()
{
    m_wnd->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

void DialogWindow::closeEvent(QCloseEvent* event)
{
    // The window closes only when the dialog ends itself.
    event->ignore();
    m_wnd->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void DialogWindow::trackSystemMenuAtClient()
{
    const QPoint at = m_client->mapToGlobal(QPoint(0, 0));
    m_wnd->TrackSystemMenu(at.x(), at.y());
}

void DialogWindow::contextMenuEvent(QContextMenuEvent*)
{
    trackSystemMenuAtClient();
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::AltModifier) {
        trackSystemMenuAtClient();
        return;
    }
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // As the Menu key: the control with the focus may have a menu of its own.
        QWidget* target = focusWidget() ? focusWidget() : this;
        const QPoint at = target->rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &menu);
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        bool hasDefault = false;
        for (const QPushButton* button : findChildren<QPushButton*>())
            hasDefault = hasDefault || (button->isDefault() && button->isVisible());
        if (!hasDefault) {
            m_wnd->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

MenuBar::MenuBar(CWnd* wnd, QWidget* parent) : QMenuBar(parent), m_wnd(wnd) {}

void MenuBar::keyPressEvent(QKeyEvent* event)
{
    const bool escape = event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
    QMenuBar::keyPressEvent(event);
    if (escape && !QApplication::activePopupWidget())
        m_wnd->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

RadioPushButton::RadioPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setCheckable(true);
    setAutoDefault(false);
}

void RadioPushButton::nextCheckState()
{
    setChecked(true);
    for (RadioPushButton* other : m_group) {
        if (other != this)
            other->setChecked(false);
    }
}

} // namespace talvane
