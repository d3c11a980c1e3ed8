#pragma once

// The toolkit side of a dialog: the window, its client area and the push-like radio button.
// Everything the user does to them is turned into the window messages the dialog handles. These
// classes speak Qt, so they carry Qt's naming, in the project's namespace.

#include <QDialog>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <map>
#include <vector>

class CWnd;

namespace talvane {

// The area below the menu bar, where the controls sit and the dialog paints.
class ClientArea : public QWidget
{
    Q_OBJECT

public:
    ClientArea(CWnd* wnd, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Where the window manager's window menu is out of reach, the system menu.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    CWnd* m_wnd;
};

class DialogWindow : public QDialog
{
    Q_OBJECT

public:
    DialogWindow(CWnd* wnd, QWidget* parent, Qt::WindowFlags flags);

    ClientArea* clientArea() const { return m_client; }

    // Places the window, frame and all, over the middle of its owner, or of the screen's work
    // area when it has none, kept inside the work area. Until the window manager reports the
    // frame, the frame is estimated; once it is reported, the window is moved once if the
    // estimate was wrong, unless the user has moved it meanwhile.
    void centreOver(QWidget* owner);

    // Esc: the Cancel command. Enter reaches OK through the default button.
    void reject() override;
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    // Where the window manager reports the frame, after mapping: the one correction.
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The close box, Alt+F4 and the window manager's Close: the Close system command.
    void closeEvent(QCloseEvent* event) override;
    // Enter in a dialog without a default button still sends the OK command; Alt+Space and
    // Shift+F10 open the system menu stand-in; F10 enters or leaves the menu bar's menu mode.
    void keyPressEvent(QKeyEvent* event) override;
    // The Menu key where no control takes it: the system menu stand-in, as a right click.
    void contextMenuEvent(QContextMenuEvent* event) override;
#ifdef Q_OS_WIN
    // The program's own items of the native system menu: WM_SYSCOMMAND to the dialog, as from
    // the stand-in; the taskbar button's style kept.
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
#endif

private:
    void centre();
    QMargins frameEstimate() const;
    void placeFrame(const QRect& frame, const QMargins& margins);
    void correctCentring();
    void trackSystemMenuAtClient();

    CWnd* m_wnd;
    ClientArea* m_client;
    bool m_centrePending = false;
    // Set from the first showing until the frame is reported or the window manager has kept
    // us waiting too long.
    bool m_framePending = false;
    // The wait for the report ends with the window: a single-shot timer of the toolkit's own
    // would outlive it by the whole wait, with its objects, on every opening.
    QTimer m_frameReportWait;
    // Where the last placement put the client area and the frame as estimated.
    QPoint m_placedClient;
    QPoint m_placedFrame;
    QPointer<QWidget> m_centreOver;
};

// A window's menu bar, worked from the keyboard in menu mode: Alt or F10 enters it with the
// first title highlighted, Left and Right move, Down or Enter opens, Esc closes an open pop-up
// and then leaves menu mode, Alt or F10 again leaves it. Only an Esc outside menu mode is the
// window's Cancel, as Esc anywhere in the window is: the bar keeps the keyboard focus after menu
// mode in a window without controls, and must not swallow it then.
class MenuBar : public QMenuBar
{
    Q_OBJECT

public:
    MenuBar(CWnd* wnd, QWidget* parent);

    // Enters menu mode, or leaves it, as Alt pressed and released alone does.
    void toggleMenuMode();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CWnd* m_wnd;
};

// A radio button drawn as a push button. Checking it releases the other radio buttons of its
// group; it can also show neither checked, which a toolkit-exclusive group cannot.
class RadioPushButton : public QPushButton
{
    Q_OBJECT

public:
    RadioPushButton(const QString& text, QWidget* parent);

    void setGroup(std::vector<RadioPushButton*> group) { m_group = std::move(group); }

protected:
    void nextCheckState() override;
    // The arrow keys go round the group, focus the button they reach and click it, as the
    // dialog manager does for auto radio buttons. Space clicks, as on any push button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<RadioPushButton*> m_group;
};

// Keys that click a button of the dialog while the control they belong to has the focus: Ctrl
// with the key that types a character, Shift and the keypad aside, so that Ctrl+Plus works with
// or without Shift and from either block of keys. The button is clicked as by the mouse and the
// focus stays where it is; the control itself never sees the key.
class CtrlKeyClicks : public QObject
{
    Q_OBJECT

public:
    // The watcher of widget, made on first use; it goes with the widget.
    static CtrlKeyClicks* of(QWidget* widget);

    void bind(char key, QAbstractButton* button) { m_buttons[key] = button; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CtrlKeyClicks(QWidget* widget);

    std::map<int, QPointer<QAbstractButton>> m_buttons; // by the toolkit's key code
};

} // namespace talvane
