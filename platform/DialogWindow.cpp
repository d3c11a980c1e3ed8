#include "platform/DialogWindow.h"

#include "platform/Wnd.h"
#ifdef Q_OS_WIN
#include "platform/NativeWindow.h"
#endif

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <map>

namespace talvane {

namespace {

// QT_LOGGING_RULES="talvane.centring.debug=true" shows each correction after the frame is known.
Q_LOGGING_CATEGORY(lcCentring, "talvane.centring", QtWarningMsg)

// How long a shown window waits for the window manager to report its frame.
constexpr int kFrameReportWait = 2000;

// The frames the window manager has reported in this run, by the window's flags: the estimate
// for the next window of the same kind, so that only the first one may need correcting.
std::map<int, QMargins>& ReportedFrames()
{
    static std::map<int, QMargins> frames;
    return frames;
}

} // namespace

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
    m_frameReportWait.setSingleShot(true);
    connect(&m_frameReportWait, &QTimer::timeout, this, [this] { m_framePending = false; });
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
#ifdef Q_OS_WIN
    // The native window exists by now and is not yet mapped.
    if (m_wnd->GetExStyle() & WS_EX_APPWINDOW)
        native::SetAppWindowStyle(this);
#endif
    if (m_centrePending) {
        // From now on the frame may be reported: where it is known already, the window is
        // corrected before it is mapped; elsewhere the move or resize that comes with the report
        // corrects it. A window manager reports the frame within milliseconds of mapping;
        // without one, or with one that draws no frame, nothing is ever reported and the
        // placement stands.
        m_centrePending = false;
        m_framePending = true;
        m_frameReportWait.start(kFrameReportWait);
        correctCentring();
    }
}

void DialogWindow::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    correctCentring();
}

void DialogWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    correctCentring();
}

void DialogWindow::correctCentring()
{
    if (!m_framePending || !isVisible())
        return;
    const QWindow* window = windowHandle();
    const QMargins frame = window ? window->frameMargins() : QMargins();
    if (frame.isNull())
        return;
    m_framePending = false;
    ReportedFrames()[windowFlags().toInt()] = frame;
    // Ours is the position we asked for, whether the window manager kept the client area or the
    // frame where we put it; anything else was the user's move, which stands.
    if (geometry().topLeft() != m_placedClient && pos() != m_placedFrame) {
        qCDebug(lcCentring) << windowTitle() << "was moved before its frame was reported";
        return;
    }
    const QPoint before = pos();
    centre();
    if (pos() != before)
        qCDebug(lcCentring) << windowTitle() << "corrected by" << pos() - before << "for frame"
                            << frame;
}

QMargins DialogWindow::frameEstimate() const
{
    if (const QWindow* window = windowHandle(); window && !window->frameMargins().isNull())
        return window->frameMargins();
    // A window of the same kind framed earlier in this run, else the owner's frame, else any
    // frame seen so far: the window manager frames like windows alike.
    const std::map<int, QMargins>& reported = ReportedFrames();
    if (const auto same = reported.find(windowFlags().toInt()); same != reported.end())
        return same->second;
    if (m_centreOver) {
        const QRect outer = m_centreOver->frameGeometry();
        const QRect inner = m_centreOver->geometry();
        const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                             outer.right() - inner.right(), outer.bottom() - inner.bottom());
        if (!frame.isNull())
            return frame;
    }
    return reported.empty() ? QMargins() : reported.begin()->second;
}

void DialogWindow::centre()
{
    QWidget* owner = m_centreOver;
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect workArea = screen ? screen->availableGeometry() : QRect();
    const QMargins frame = frameEstimate();
    QRect target(QPoint(0, 0), size().grownBy(frame));
    target.moveCenter(owner ? owner->frameGeometry().center() : workArea.center());
    if (!workArea.isEmpty()) {
        target.moveRight(std::min(target.right(), workArea.right()));
        target.moveBottom(std::min(target.bottom(), workArea.bottom()));
        target.moveLeft(std::max(target.left(), workArea.left()));
        target.moveTop(std::max(target.top(), workArea.top()));
    }
    placeFrame(target, frame);
}

void DialogWindow::placeFrame(const QRect& frame, const QMargins& margins)
{
    m_placedFrame = frame.topLeft();
    m_placedClient = frame.topLeft() + QPoint(margins.left(), margins.top());
    if (!testAttribute(Qt::WA_WState_Created)) {
        // Before the native window exists this is the position of the frame, whatever its size
        // turns out to be, and the window manager is asked to keep it so.
        move(m_placedFrame);
        return;
    }
    // Afterwards the client area is placed. The native window too: the widget's own idea of
    // its position may still be the frame's from before, so that the widget sees no change.
    const QRect client(m_placedClient, size());
    setGeometry(client);
    if (QWindow* window = windowHandle())
        window->setGeometry(client);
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

#ifdef Q_OS_WIN
bool DialogWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    if (m_wnd->GetExStyle() & WS_EX_APPWINDOW)
        native::KeepAppWindowStyle(message);
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
    if (native::IsProgramSysCommand(message, &wParam, &lParam)) {
        m_wnd->SendMessage(WM_SYSCOMMAND, wParam, lParam);
        *result = 0;
        return true;
    }
    return QDialog::nativeEvent(eventType, message, result);
}
#endif

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::AltModifier) {
        trackSystemMenuAtClient();
        return;
    }
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        // Where the menu bar has the focus it passes F10 on to here.
        if (auto* bar = findChild<MenuBar*>(QString(), Qt::FindDirectChildrenOnly)) {
            bar->toggleMenuMode();
            return;
        }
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

void MenuBar::toggleMenuMode()
{
    // The bar watches its window for Alt pressed and released with no other key between; the
    // window gets the same three events that such an Alt brings.
    QWidget* window = parentWidget();
    for (const QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress}) {
        QKeyEvent press(type, Qt::Key_Alt, Qt::AltModifier);
        QApplication::sendEvent(window, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(window, &release);
}

void MenuBar::keyPressEvent(QKeyEvent* event)
{
    // In menu mode a title is highlighted, and Esc only leaves menu mode. (An Esc in an open
    // pop-up closes the pop-up and never comes here.)
    const bool escape = event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
    const bool inMenuMode = activeAction() != nullptr;
    QMenuBar::keyPressEvent(event);
    if (escape && !inMenuMode && !QApplication::activePopupWidget())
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

void RadioPushButton::keyPressEvent(QKeyEvent* event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 1;
        break;
    default:
        break;
    }
    const auto self = std::find(m_group.begin(), m_group.end(), this);
    if (step == 0 || (event->modifiers() & ~Qt::KeypadModifier) || self == m_group.end()) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // Round the group from here, past the buttons that cannot take the focus.
    const auto count = static_cast<std::ptrdiff_t>(m_group.size());
    const std::ptrdiff_t here = self - m_group.begin();
    for (std::ptrdiff_t i = 1; i < count; ++i) {
        RadioPushButton* next =
            m_group[static_cast<std::size_t>(((here + step * i) % count + count) % count)];
        if (next->isEnabled() && next->isVisible()) {
            next->setFocus(Qt::TabFocusReason);
            next->click();
            break;
        }
    }
    event->accept();
}

CtrlKeyClicks::CtrlKeyClicks(QWidget* widget) : QObject(widget)
{
    widget->installEventFilter(this);
}

CtrlKeyClicks* CtrlKeyClicks::of(QWidget* widget)
{
    if (auto* existing = widget->findChild<CtrlKeyClicks*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new CtrlKeyClicks(widget);
}

bool CtrlKeyClicks::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers others = Qt::ShiftModifier | Qt::KeypadModifier;
        if ((key->modifiers() & ~others) == Qt::ControlModifier) {
            if (const auto found = m_buttons.find(key->key()); found != m_buttons.end()) {
                if (QAbstractButton* button = found->second)
                    button->click();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace talvane
