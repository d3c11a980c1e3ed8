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
    std::vector<std::string> lines = WorkingLines(m_exercise, m_typed, m_working);
    const std::vector<std::string> exact = ExactLines(m_exact);
    if (!exact.empty()) {
        lines.emplace_back();
        lines.emplace_back(kExactHeading);
        lines.insert(lines.end(), exact.begin(), exact.end());
    }
    return JoinLines(lines);
}

std::string CWorkingView::GetAnswerText() const
{
    if (!m_bAnswered || !HasResults())
        return {};
    std::vector<std::string> lines = AnswerLines(m_exercise, m_typed, m_working);
    const std::string exact = ExactAnswerLine(m_exercise, m_exact);
    if (!exact.empty())
        lines.push_back(exact);
    return JoinLines(lines);
}

BOOL CWorkingView::OnWatchedMessage(CWnd*, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The texts that "Ответ" is about to read: its write then shows the members instead.
    if (message == WM_COMMAND && lParam != 0 && LOWORD(wParam) == IDC_ANSWER &&
        HIWORD(wParam) == BN_CLICKED)
        m_texts = ReadTexts();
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
    std::vector<ExactOperand> operands;
    for (std::size_t i = 0; i < m_texts.size() && i < m_typed.size(); ++i)
        operands.push_back({m_texts[i], m_typed[i].minus, m_typed[i].magnitude});
    m_exact = SolveExact(m_exercise, operands, m_working);
    m_bAnswered = true;
    m_window.SetText(GetWorkingText().c_str());
}

void CWorkingView::OpenWindow()
{
    CString caption;
    m_dlg.GetWindowText(caption);
    const std::string title = "Ход решения — " + caption.Str();
    m_window.SetText(GetWorkingText().c_str());
    m_window.Show(&m_dlg, title.c_str());
}

void CWorkingView::CopyAnswer()
{
    const std::string text = GetAnswerText();
    if (!text.empty())
        SetClipboardText(text.c_str());
}
