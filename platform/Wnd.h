#pragma once

#include "platform/CmdTarget.h"
#include "platform/Resources.h"
#include "platform/String.h"

#include <memory>
#include <vector>

class QWidget;
class CDataExchange;
class CMenu;
class CWnd;

// Takes part in a window's messages beside the window's own handlers, without the window's class
// knowing: the window offers each message to its watchers first, in the order they were added,
// and one that returns TRUE has handled it; otherwise the window handles it and then tells every
// watcher that it has.
class CWndWatcher
{
public:
    virtual ~CWndWatcher() = default;
    virtual BOOL OnWatchedMessage(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual void OnMessageHandled(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

struct CRect
{
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// A window: a dialog, or one control of a dialog. It exists as a toolkit widget only while its
// dialog runs; the C++ object with its members outlives that.
class CWnd : public CCmdTarget
{
public:
    CWnd() = default;
    ~CWnd() override;

    // The toolkit widget while the window exists, otherwise null.
    QWidget* GetSafeWidget() const { return m_pWidget; }
    // The widget of the client area (below a menu bar), where the window paints.
    QWidget* GetSafeClientWidget() const { return m_pClient ? m_pClient : m_pWidget; }

    int GetDlgCtrlID() const { return m_nID; }
    DWORD GetStyle() const { return m_dwStyle; }
    DWORD GetExStyle() const { return m_dwExStyle; }

    // The control with number nID, or null.
    CWnd* GetDlgItem(int nID) const;
    // The control at position nIndex in template order, or null.
    CWnd* GetDlgItemAt(std::size_t nIndex) const;
    // The control after this one in template order, or null after the last.
    CWnd* GetNextControl() const;
    // The next control after this one that starts a group (WS_GROUP), or null.
    CWnd* GetNextGroup() const;
    // The radio buttons of the group that this control starts: this control and those after it
    // up to, not including, the next one with WS_GROUP, other controls passed over.
    std::vector<CWnd*> GetRadioGroup() const;
    // The first tab stop after pWndCtl in template order (from the start when null), or null.
    CWnd* GetNextDlgTabItem(const CWnd* pWndCtl) const;

    void GetWindowText(CString& rString) const;
    void SetWindowText(const char* lpszString);
    // The name and description (null: none) that assistive technology reports for the control.
    void SetAccessibleText(const char* lpszName, const char* lpszDescription);
    // Text for assistive technology to read out now: it goes in front of the accessible
    // description of the control that has the focus in this window, and the control's own
    // description comes back once the focus leaves it. An empty text takes an earlier one back;
    // while no control has the focus nothing happens.
    void AnnounceAtFocus(const char* lpszText);
    // The text of control nID; nothing happens when there is no such control.
    void SetDlgItemText(int nID, const char* lpszString);

    bool IsRadioButton() const;
    int GetCheck() const;
    void SetCheck(int nCheck);

    void SetFocus();
    // While this control has the focus, Ctrl with the key of the punctuation character cKey
    // ('-', '+', '=') clicks button nIDButton of the same dialog, as the mouse does (BN_CLICKED
    // through the message map); the focus stays here and this control never sees the key.
    // Shift and the keypad make no difference. Binding cKey again replaces its button.
    void SetCtrlKeyClick(char cKey, int nIDButton);
    // This control's accessible name tells the sign that the pair pPlus / pMinus gives its
    // number: lpszMinus after the name while "--" is checked. A click on either button, by any
    // means, renames it, and while the focus is on this control or the pair a screen reader
    // hears the name with the new sign (lpszPlus or lpszMinus) at once.
    void SetSignPair(CWnd* pPlus, CWnd* pMinus, const char* lpszPlus, const char* lpszMinus);
    // Selects characters nStart up to nEnd of an edit; nEnd -1 selects to the end.
    void SetSel(int nStart, int nEnd);

    // TRUE reads the controls into the members with their checks; FALSE writes the members to
    // the controls. Returns FALSE when a check failed.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // pWatcher sees this window's messages until it is removed; the window does not own it.
    void AddWatcher(CWndWatcher* pWatcher);
    void RemoveWatcher(CWndWatcher* pWatcher);

    // A message box owned by this window, with the caption given (the application title when
    // null). Returns the number of the button pressed.
    int MessageBox(const char* lpszText, const char* lpszCaption = nullptr, UINT nType = MB_OK);

    BOOL IsIconic() const;
    void GetClientRect(CRect* lpRect) const;

    // The window's system menu, or null when it has none. bRevert is not supported: the menu
    // keeps what has been appended for as long as the window exists.
    CMenu* GetSystemMenu(BOOL bRevert);
    // Where the window manager's menu is out of the program's reach, shows the system menu at
    // a screen position and sends the chosen item as WM_SYSCOMMAND.
    void TrackSystemMenu(int xScreen, int yScreen);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);

    // Offers the message to the watchers, then to the window's own handlers.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // A command or a control's notification. Notifications arriving while this window's data
    // exchange runs are discarded.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default processing of the message being handled.
    LRESULT Default();

    // Default handlers a derived window's own handlers call on.
    void OnPaint() { Default(); }
    void OnSysCommand(UINT, LPARAM) { Default(); }

    // Records widget as this window's next control in template order.
    CWnd* AddControl(const DialogItem& item, QWidget* widget);
    // Forgets the controls and the widget; the toolkit destroys the widgets with their window.
    void DetachWindow();

    QWidget* m_pWidget = nullptr;
    QWidget* m_pClient = nullptr; // the client area, where it is not the whole widget
    DWORD m_dwStyle = 0;
    DWORD m_dwExStyle = 0;

private:
    // The accessible description: the announcement, if any, then the control's own.
    void ApplyAccessibleDescription();
    // The window's own handling of a message, after its watchers have passed it on.
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    CWnd* m_pDialog = nullptr; // for a control: the dialog it belongs to
    std::size_t m_nIndex = 0;  // for a control: its place in template order
    int m_nID = 0;
    CtlClass m_ctlClass = CtlClass::Static;
    std::vector<std::unique_ptr<CWnd>> m_controls;
    CMsgArgs* m_pCurrentMsg = nullptr;
    std::unique_ptr<CMenu> m_pSystemMenu;
    std::vector<CWndWatcher*> m_watchers;
    CString m_strDescription;  // the control's own accessible description
    CString m_strAnnouncement; // read out in front of it while the control has the focus
};
