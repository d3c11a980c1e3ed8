/*
 * Gives Qt widgets the manner of a message-driven window: a dialog's CWnd keeps one child CWnd for
 * each control, in the order they were added, and the lookups by number, group and tab stop walk
 * that list. Messages enter through SendMessage, pass the watchers in WindowProc and reach the
 * message map in Dispatch, with DefWindowProc for what nobody handles; commands go through
 * OnCommand and may end at the application. UpdateData shuts out control notifications while data
 * moves between fields and members. Accessible names, descriptions and announcements are put
 * together here too, so that a sign or a passing message is not lost when a text is written again.
 */
#include "platform/Wnd.h"

#include "platform/Announcement.h"
#include "platform/DataExchange.h"
#include "platform/DialogWindow.h"
#include "platform/Gdi.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#ifdef Q_OS_WIN
#include "platform/NativeWindow.h"
#endif
#include "platform/NotifyLockout.h"
#include "platform/WinApp.h"

#include <QAbstractButton>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Ends a control's announcement when the focus leaves the control, its window's deactivation
// included; then it goes.
class AnnouncementEnd : public QObject
{
public:
    // The object name marks an end still waiting for its FocusOut; AnnounceAtFocus looks for it so
    // as not to add a second one.
    static constexpr const char* kName = "talvane-announcement-end";

    // The control becomes the parent, so an end whose focus never leaves is deleted together with
    // the control.
    AnnouncementEnd(QWidget* control, std::function<void()> end)
        : QObject(control), m_end(std::move(end))
    {
        setObjectName(QString::fromLatin1(kName));
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && m_end) {
            // Emptied before the call: deleteLater only acts back in the event loop, and another
            // FocusOut before then must not run the callback twice.
            std::exchange(m_end, nullptr)();
            // The object stays a child of the control until it is really deleted. Without its name
            // it is no longer found, so an announcement made in between gets an end of its own.
            setObjectName(QString());
            deleteLater();
        }
        // The event is only watched; the control must still see its own FocusOut.
        return false;
    }

private:
    std::function<void()> m_end;
};

// A field's accessible name with the sign of its pair: its own name, then the minus text while
// "--" is checked. It lives on the field, so it needs nothing of the framework's objects, which
// may go before the widgets do.
class SignedName : public QObject
{
public:
    SignedName(QWidget* field, QAbstractButton* plus, QAbstractButton* minus, QString plusText,
               QString minusText)
        : QObject(field), m_field(field), m_plus(plus), m_minus(minus),
          m_plusText(std::move(plusText)), m_minusText(std::move(minusText))
    {
        // Taken before apply() adds a sign, so m_name stays the bare name. Later changes must come
        // through setName, or the next toggle overwrites them.
        m_name = field->accessibleName();
        // A pair checks one button before it releases the other: the button just checked is
        // the new sign.
        connect(plus, &QAbstractButton::toggled, this,
                [this](bool checked) { changed(checked, m_plusText); });
        connect(minus, &QAbstractButton::toggled, this,
                [this](bool checked) { changed(checked, m_minusText); });
        apply();
    }

    // Finds the field's SignedName, or null where no pair was set. The class has no Q_OBJECT,
    // hence dynamic_cast and not qobject_cast.
    static SignedName* of(QWidget* field)
    {
        for (QObject* child : field->children()) {
            if (auto* found = dynamic_cast<SignedName*>(child))
                return found;
        }
        return nullptr;
    }

    void setName(const QString& name)
    {
        m_name = name;
        apply();
    }

private:
    void apply()
    {
        // A button already destroyed leaves its QPointer null and counts as unchecked. With the
        // name "Sum" and the minus text ", minus", a checked minus gives "Sum, minus", and
        // otherwise plain "Sum".
        const QString name = m_minus && m_minus->isChecked() ? m_name + m_minusText : m_name;
        if (m_field->accessibleName() != name)
            m_field->setAccessibleName(name);
    }

    // Said at once where the user is at the number or at its pair; a write elsewhere stays
    // silent.
    void changed(bool checked, const QString& sign)
    {
        // Runs for the released button too. While both are briefly checked the name still follows
        // minus; the release that comes next puts it right. The announcement therefore uses the
        // sign passed in, not the buttons' state.
        apply();
        const QWidget* focus = m_field->window()->focusWidget();
        if (checked && (focus == m_field || focus == m_plus || focus == m_minus))
            talvane::announce(m_field->window(), m_name + sign);
    }

    QWidget* m_field;
    QPointer<QAbstractButton> m_plus;
    QPointer<QAbstractButton> m_minus;
    QString m_plusText;
    QString m_minusText;
    QString m_name;
};

} // namespace

// Defined here, where CMenu is a complete type, as deleting m_pSystemMenu requires.
CWnd::~CWnd() = default;

CWnd* CWnd::AddControl(const DialogItem& item, QWidget* widget)
{
    auto control = std::make_unique<CWnd>();
    control->m_pWidget = widget;
    control->m_pDialog = this;
    // Read before push_back, so it is the control's own position, 0 for the first. GetNextControl
    // and GetNextDlgTabItem count on it, so controls must not be reordered or removed singly.
    control->m_nIndex = m_controls.size();
    control->m_nID = item.id;
    control->m_dwStyle = item.style;
    control->m_dwExStyle = item.exStyle;
    control->m_ctlClass = item.ctlClass;
    m_controls.push_back(std::move(control));
    // The list holds pointers, so this address stays valid while more controls are added, until
    // DetachWindow clears them.
    return m_controls.back().get();
}

// Destroys the control objects, so pointers got from GetDlgItem and its kin end here. The widget
// itself is only forgotten, not deleted.
void CWnd::DetachWindow()
{
    m_controls.clear();
    m_pSystemMenu.reset();
    m_pWidget = nullptr;
    m_pClient = nullptr;
}

// Where several controls share a number, the one added first is returned.
CWnd* CWnd::GetDlgItem(int nID) const
{
    if (!m_pWidget)
        return nullptr; // no window, no controls, even before they are forgotten
    for (const auto& control : m_controls) {
        if (control->m_nID == nID)
            return control.get();
    }
    return nullptr;
}

// A position past the end gives null, which is what stops the walks built on GetNextControl.
CWnd* CWnd::GetDlgItemAt(std::size_t nIndex) const
{
    return m_pWidget && nIndex < m_controls.size() ? m_controls[nIndex].get() : nullptr;
}

CWnd* CWnd::GetNextControl() const
{
    return m_pDialog ? m_pDialog->GetDlgItemAt(m_nIndex + 1) : nullptr;
}

// Looks strictly after this control, so its own WS_GROUP does not count. Null when no later
// control starts a group.
CWnd* CWnd::GetNextGroup() const
{
    CWnd* control = GetNextControl();
    while (control && !(control->m_dwStyle & WS_GROUP))
        control = control->GetNextControl();
    return control;
}

// Collects from this control up to the next WS_GROUP, passing over controls that are not radio
// buttons. The body runs before the test, so the group's first control does not end the walk by
// its own WS_GROUP. With A (WS_GROUP), B, C and then an edit with WS_GROUP, A gives A, B, C, but B
// gives only B, C: call it on the first one.
std::vector<CWnd*> CWnd::GetRadioGroup() const
{
    std::vector<CWnd*> radios;
    const CWnd* control = this;
    do {
        if (control->IsRadioButton())
            radios.push_back(const_cast<CWnd*>(control));
        control = control->GetNextControl();
    } while (control && !(control->m_dwStyle & WS_GROUP));
    return radios;
}

// A null pWndCtl starts from the first control. The search does not wrap round, and pWndCtl must
// belong to this dialog, since its index is used in this list.
CWnd* CWnd::GetNextDlgTabItem(const CWnd* pWndCtl) const
{
    const std::size_t start = pWndCtl ? pWndCtl->m_nIndex + 1 : 0;
    for (std::size_t i = start; i < m_controls.size(); ++i) {
        const CWnd* control = m_controls[i].get();
        if ((control->m_dwStyle & WS_TABSTOP) && control->m_pWidget->isEnabled())
            return m_controls[i].get();
    }
    return nullptr;
}

// The kind of widget decides which text is meant; a window that is none of the three gives its
// title, and no widget gives an empty string.
void CWnd::GetWindowText(CString& rString) const
{
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(m_pWidget))
        text = edit->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(m_pWidget))
        text = button->text();
    else if (auto* label = qobject_cast<QLabel*>(m_pWidget))
        text = label->text();
    else if (m_pWidget)
        text = m_pWidget->windowTitle();
    rString = CString(text.toStdString());
}

void CWnd::SetWindowText(const char* lpszString)
{
    const QString text = QString::fromUtf8(lpszString ? lpszString : "");
    if (auto* edit = qobject_cast<QLineEdit*>(m_pWidget))
        edit->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(m_pWidget))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(m_pWidget))
        label->setText(text);
    else if (m_pWidget)
        m_pWidget->setWindowTitle(text);
}

void CWnd::SetAccessibleText(const char* lpszName, const char* lpszDescription)
{
    if (!m_pWidget)
        return;
    // Set only when it changes: every write passes here, and each change is an event for
    // assistive technology.
    const QString name = QString::fromUtf8(lpszName ? lpszName : "");
    // A field with a sign pair takes the bare name through its SignedName; set directly, the name
    // would lose its sign.
    if (SignedName* signedName = SignedName::of(m_pWidget))
        signedName->setName(name);
    else if (m_pWidget->accessibleName() != name)
        m_pWidget->setAccessibleName(name);
    // Kept apart from the widget, because an announcement may stand in front of it now and must
    // come off later without taking it along.
    m_strDescription = lpszDescription;
    ApplyAccessibleDescription();
}

void CWnd::AnnounceAtFocus(const char* lpszText)
{
    // Said at once and when the user comes back to the window, and kept in front of the
    // focused control's description while the focus stays on it.
    talvane::announceNowAndOnReturn(m_pWidget, QString::fromUtf8(lpszText ? lpszText : ""));
    QWidget* focus = m_pWidget ? m_pWidget->focusWidget() : nullptr;
    const auto found = std::find_if(m_controls.begin(), m_controls.end(),
                                    [focus](const auto& c) { return c->m_pWidget == focus; });
    // With the focus on no control of this window, the text is only spoken and stays in no
    // description.
    if (!focus || found == m_controls.end())
        return;
    CWnd* control = found->get();
    control->m_strAnnouncement = lpszText;
    control->ApplyAccessibleDescription();
    // An empty text just takes the announcement away. An end already waiting serves the new text
    // as well, since it clears whatever is there when the focus leaves.
    if (control->m_strAnnouncement.IsEmpty() ||
        focus->findChild<QObject*>(QString::fromLatin1(AnnouncementEnd::kName),
                                   Qt::FindDirectChildrenOnly))
        return;
    new AnnouncementEnd(focus, [control] {
        control->m_strAnnouncement.Empty();
        control->ApplyAccessibleDescription();
    });
}

// Does nothing unless the field and both buttons have widgets, or when the field already has a
// pair: the first call holds.
void CWnd::SetSignPair(CWnd* pPlus, CWnd* pMinus, const char* lpszPlus, const char* lpszMinus)
{
    auto* plus = pPlus ? qobject_cast<QAbstractButton*>(pPlus->m_pWidget) : nullptr;
    auto* minus = pMinus ? qobject_cast<QAbstractButton*>(pMinus->m_pWidget) : nullptr;
    if (!m_pWidget || !plus || !minus || SignedName::of(m_pWidget))
        return;
    new SignedName(m_pWidget, plus, minus, QString::fromUtf8(lpszPlus ? lpszPlus : ""),
                   QString::fromUtf8(lpszMinus ? lpszMinus : ""));
}

void CWnd::ApplyAccessibleDescription()
{
    // A screen reader reads out a change of the focused control's description, and only the
    // focused control's: the announcement comes first, so that it is heard at once.
    std::string text = m_strAnnouncement.Str();
    const std::string& own = m_strDescription.Str();
    // A full stop is added only where the announcement has no end mark: "Wrong" and "Sum" give
    // "Wrong. Sum", while "Wrong!" gives "Wrong! Sum".
    if (!text.empty() && !own.empty())
        text += text.ends_with('!') || text.ends_with('.') ? " " : ". ";
    text += own;
    const QString description = QString::fromStdString(text);
    if (m_pWidget && m_pWidget->accessibleDescription() != description)
        m_pWidget->setAccessibleDescription(description);
}

void CWnd::SetDlgItemText(int nID, const char* lpszString)
{
    if (CWnd* control = GetDlgItem(nID))
        control->SetWindowText(lpszString);
}

bool CWnd::IsRadioButton() const
{
    // The low four bits hold the button's kind, so other flags do not disturb it: 0x1009, a
    // push-like automatic radio button, gives 0x9. The class is checked too, as these bits mean
    // other things in other controls.
    const DWORD type = m_dwStyle & BS_TYPEMASK;
    return m_ctlClass == CtlClass::Button && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

int CWnd::GetCheck() const
{
    auto* button = qobject_cast<QAbstractButton*>(m_pWidget);
    return button && button->isChecked() ? 1 : 0;
}

void CWnd::SetCheck(int nCheck)
{
    // Only 1 checks the button; every other value unchecks it.
    if (auto* button = qobject_cast<QAbstractButton*>(m_pWidget))
        button->setChecked(nCheck == 1);
}

void CWnd::SetFocus()
{
    if (m_pWidget)
        m_pWidget->setFocus(Qt::OtherFocusReason);
}

// Called on a control, not on the dialog: the button is looked up through m_pDialog, and must
// already have been added.
void CWnd::SetCtrlKeyClick(char cKey, int nIDButton)
{
    const CWnd* button = m_pDialog ? m_pDialog->GetDlgItem(nIDButton) : nullptr;
    auto* target = button ? qobject_cast<QAbstractButton*>(button->m_pWidget) : nullptr;
    if (m_pWidget && target)
        talvane::CtrlKeyClicks::of(m_pWidget)->bind(cKey, target);
}

void CWnd::SetSel(int nStart, int nEnd)
{
    auto* edit = qobject_cast<QLineEdit*>(m_pWidget);
    if (!edit)
        return;
    const int length = static_cast<int>(edit->text().size());
    // A negative or too large end means the end of the text. In a text of five characters (0, -1)
    // selects all five, and (2, 4) selects two from position 2, because setSelection takes a
    // length.
    const int end = nEnd < 0 || nEnd > length ? length : nEnd;
    edit->setSelection(nStart, end - nStart);
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    if (!m_pWidget)
        return FALSE;
    CDataExchange dx(this, bSaveAndValidate);
    // While it lives, OnCommand swallows this window's control notifications, so fields written by
    // the exchange do not set off their change handlers half-way.
    CNotifyLockout lockout(this);
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        // A CUserException breaks off the exchange, and what was moved before it stays moved.
        // Other exceptions pass to the caller.
        return FALSE;
    }
    return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return WindowProc(message, wParam, lParam);
}

void CWnd::AddWatcher(CWndWatcher* pWatcher)
{
    m_watchers.push_back(pWatcher);
}

void CWnd::RemoveWatcher(CWndWatcher* pWatcher)
{
    // Takes out every entry of this watcher, even if it was added more than once.
    std::erase(m_watchers, pWatcher);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_watchers.empty())
        return Dispatch(message, wParam, lParam);
    // A copy: a handler may add or remove a watcher while the message is on its way.
    const std::vector<CWndWatcher*> watchers = m_watchers;
    // The first watcher that returns true ends the message: later watchers, the handler and every
    // OnMessageHandled are skipped. As the copy is used to the end, a watcher removed on the way
    // is still called and must outlive the message.
    for (CWndWatcher* watcher : watchers) {
        if (watcher->OnWatchedMessage(this, message, wParam, lParam))
            return 0;
    }
    const LRESULT result = Dispatch(message, wParam, lParam);
    for (CWndWatcher* watcher : watchers)
        watcher->OnMessageHandled(this, message, wParam, lParam);
    return result;
}

LRESULT CWnd::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Commands take their own route and do not become the current message that Default() repeats.
    if (message == WM_COMMAND)
        return OnCommand(wParam, lParam);

    CMsgArgs args{message, wParam, lParam};
    // The message being handled is this one until the handler returns, or throws.
    const struct CCurrentMessage
    {
        CMsgArgs*& current;
        CMsgArgs* outer;
        // Puts back the outer message, so a handler that sends another message can still call
        // Default() for its own afterwards.
        ~CCurrentMessage() { current = outer; }
    } scope{m_pCurrentMsg, std::exchange(m_pCurrentMsg, &args)};
    if (const CMessageEntry* entry = FindMessageEntry(message, 0, 0))
        entry->pfn(this, args);
    else
        args.result = DefWindowProc(message, wParam, lParam);
    return args.result;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word is the command number, the high word the notification: 0x030003E8 is EN_CHANGE
    // (0x0300) from control 1000. A zero lParam means no control sent it, and such commands pass
    // the lockout.
    const UINT nID = LOWORD(wParam);
    const int nCode = HIWORD(wParam);
    const bool fromControl = lParam != 0;
    if (fromControl && AfxGetLockoutWindow() == this)
        return TRUE;
    if (OnCmdMsg(nID, nCode))
        return TRUE;
    // Commands this window does not handle go on to the application's command map.
    if (nCode == BN_CLICKED) {
        // Only clicks go on, which is how ID_HELP reaches CWinApp::OnHelp; other notifications,
        // such as EN_CHANGE, end here.
        if (CWinApp* app = AfxGetApp())
            return app->OnCmdMsg(nID, nCode);
    }
    return FALSE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    QWidget* window = m_pWidget ? m_pWidget->window() : nullptr;
    if (!window)
        return 0;
    if (message == WM_SETICON) {
        // One window icon serves both sizes.
        if (const QIcon* icon = AfxIconOf(reinterpret_cast<HICON>(lParam)))
            window->setWindowIcon(*icon);
        return 0;
    }
    if (message == WM_SYSCOMMAND) {
        // The low four bits are the system's own and are masked off: 0xF063 still counts as
        // SC_CLOSE, 0xF060.
        switch (static_cast<UINT>(wParam) & 0xFFF0) {
        case SC_CLOSE:
            // Sent as a message of its own, so that watchers and the window's WM_CLOSE handler get
            // their say.
            return SendMessage(WM_CLOSE);
        case SC_MINIMIZE:
            window->showMinimized();
            return 0;
        case SC_RESTORE:
            window->showNormal();
            return 0;
        case SC_MOVE:
            // Null until the native window has been created; then there is nothing to move.
            if (QWindow* handle = window->windowHandle())
                handle->startSystemMove();
            return 0;
        default:
            return 0;
        }
    }
    return 0;
}

// For use inside a message handler: repeats its message with the original parameters straight to
// DefWindowProc, past the message map, so the handler is not entered again. Outside any message it
// returns 0.
LRESULT CWnd::Default()
{
    if (!m_pCurrentMsg)
        return 0;
    return DefWindowProc(m_pCurrentMsg->message, m_pCurrentMsg->wParam, m_pCurrentMsg->lParam);
}

int CWnd::MessageBox(const char* lpszText, const char* lpszCaption, UINT nType)
{
    return AfxShowMessageBox({this, CString(lpszText),
                              CString(lpszCaption ? lpszCaption : AfxGetAppName().GetString()),
                              nType});
}

BOOL CWnd::IsIconic() const
{
    // Asks the top-level window, so a control answers for the window it sits in.
    return m_pWidget && m_pWidget->window()->isMinimized();
}

void CWnd::GetClientRect(CRect* lpRect) const
{
    *lpRect = {};
    // The client widget is preferred where there is one. The corner is always 0, 0, and without a
    // window the whole rectangle stays empty.
    if (const QWidget* client = m_pClient ? m_pClient : m_pWidget) {
        lpRect->right = client->width();
        lpRect->bottom = client->height();
    }
}

// Built on the first call and kept, so items the program appends stay until DetachWindow. The
// argument is ignored: nothing resets the menu.
CMenu* CWnd::GetSystemMenu(BOOL)
{
    if (!m_pWidget || !m_pWidget->isWindow() || !(m_dwStyle & WS_SYSMENU))
        return nullptr;
    if (!m_pSystemMenu) {
        // The window manager's own commands, as the stand-in offers them, in the words of a
        // Russian desktop like every other text of the program.
        m_pSystemMenu = std::make_unique<CMenu>();
        m_pSystemMenu->AppendMenu(MF_STRING, SC_RESTORE, "&Восстановить");
        m_pSystemMenu->AppendMenu(MF_STRING, SC_MOVE, "&Переместить");
        // This bit is WS_GROUP on a control; the isWindow test above makes sure it means the
        // minimize box here.
        if (m_dwStyle & WS_MINIMIZEBOX)
            m_pSystemMenu->AppendMenu(MF_STRING, SC_MINIMIZE, "С&вернуть");
        m_pSystemMenu->AppendMenu(MF_STRING, SC_CLOSE, "&Закрыть\tAlt+F4");
#ifdef Q_OS_WIN
        // The window's own system menu has the system's items already; what the program
        // appends goes there too, and its commands come back as WM_SYSCOMMAND (DialogWindow).
        if (talvane::native::HasNativeWindows()) {
            QWidget* window = m_pWidget;
            m_pSystemMenu->SetNativeMirror([window](const CMenu::Item& item) {
                talvane::native::AppendToSystemMenu(window, item.nFlags & MF_SEPARATOR, item.nID,
                                                    item.text.GetString());
            });
        }
#endif
    }
    return m_pSystemMenu.get();
}

void CWnd::TrackSystemMenu(int xScreen, int yScreen)
{
    CMenu* systemMenu = GetSystemMenu(FALSE);
    if (!systemMenu)
        return;
    QMenu popup(m_pWidget);
    const bool minimized = m_pWidget->isMinimized();
    for (const CMenu::Item& item : systemMenu->GetItems()) {
        if (item.nFlags & MF_SEPARATOR) {
            popup.addSeparator();
            continue;
        }
        QAction* action = popup.addAction(QString::fromUtf8(item.text.GetString()));
        action->setData(item.nID);
        // Restore makes sense only for a minimized window, Move and Minimize only for one that is
        // not. Other items, the program's own included, stay enabled.
        if (item.nID == SC_RESTORE)
            action->setEnabled(minimized);
        else if (item.nID == SC_MOVE || item.nID == SC_MINIMIZE)
            action->setEnabled(!minimized);
    }
    // exec waits for the choice and gives null when the menu is dismissed. The chosen number goes
    // out as WM_SYSCOMMAND, so SC_CLOSE, unless handled earlier, becomes WM_CLOSE in
    // DefWindowProc.
    if (const QAction* chosen = popup.exec(QPoint(xScreen, yScreen)))
        SendMessage(WM_SYSCOMMAND, chosen->data().toUInt(), 0);
}
