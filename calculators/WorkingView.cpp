#include "calculators/WorkingView.h"

#include "platform/Accelerator.h"
#include "platform/Clipboard.h"
#include "platform/Menu.h"
#include "platform/NotifyLockout.h"
#include "res/resource.h"

CWorkingView::CWorkingView(CDialog& dlg, const Exercise& exercise)
    : m_dlg(dlg), m_exercise(exercise)
{
    m_dlg.AddWatcher(this);
}

CWorkingView::~CWorkingView()
{
    m_dlg.RemoveWatcher(this);
}

std::string CWorkingView::GetWorkingText() const
{
    if (!m_bAnswered || !HasResults())
        return std::string(kWorkingHint) + "\n";
    return JoinLines(WorkingLines(m_exercise, m_typed, m_working));
}

std::string CWorkingView::GetAnswerText() const
{
    if (!m_bAnswered || !HasResults())
        return {};
    return JoinLines(AnswerLines(m_exercise, m_typed, m_working));
}

BOOL CWorkingView::OnWatchedMessage(CWnd*, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SYSCOMMAND && (static_cast<UINT>(wParam) & 0xFFF0) == IDM_WORKING) {
        OpenWindow();
        return TRUE;
    }
    if (message == WM_COMMAND && lParam == 0 && LOWORD(wParam) == ID_WORKING) {
        OpenWindow();
        return TRUE;
    }
    if (message == WM_COMMAND && lParam == 0 && LOWORD(wParam) == ID_COPY_ANSWER) {
        CopyAnswer();
        return TRUE;
    }
    return FALSE;
}

void CWorkingView::OnMessageHandled(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        if (CMenu* pSysMenu = m_dlg.GetSystemMenu(FALSE)) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_WORKING, "Ход решения…\tCtrl+R");
        }
        AddAccelerator(&m_dlg, "Ctrl+R", ID_WORKING);
        AddAccelerator(&m_dlg, "Ctrl+Shift+C", ID_COPY_ANSWER);
        // The window of an earlier opening went with its calculator's; its text stays.
        m_window.SetText(GetWorkingText().c_str());
        return;
    }
    // "Ответ" as its handler has just run it; a click the lock-out dropped has not run.
    if (message == WM_COMMAND && lParam != 0 && LOWORD(wParam) == IDC_ANSWER &&
        HIWORD(wParam) == BN_CLICKED && AfxGetLockoutWindow() != pWnd)
        OnAnswered();
}

void CWorkingView::OnAnswered()
{
    m_typed = ReadOperands();
    SolveTyped(m_exercise, m_typed, m_working);
    m_bAnswered = true;
    m_window.SetText(GetWorkingText().c_str());
}

void CWorkingView::OpenWindow()
{
    // A short caption that no window manager cuts; the calculator's name heads the window.
    CString caption;
    m_dlg.GetWindowText(caption);
    m_window.SetText(GetWorkingText().c_str());
    m_window.Show(&m_dlg, "Ход решения", caption.GetString());
}

void CWorkingView::CopyAnswer()
{
    const std::string text = WithAsciiMinus(GetAnswerText());
    if (!text.empty())
        SetClipboardText(text.c_str());
}
