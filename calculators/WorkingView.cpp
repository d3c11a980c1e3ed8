#include "calculators/WorkingView.h"

#include "platform/Accelerator.h"
#include "platform/Clipboard.h"
#include "platform/Menu.h"
#include "platform/NotifyLockout.h"
#include "res/resource.h"

CWorkingView::CWorkingView(CDialog& dlg, const Exercise& exercise)
    : m_dlg(dlg), m_pExercise(&exercise)
{
    m_dlg.AddWatcher(this);
}

CWorkingView::~CWorkingView()
{
    // The dialog holds a pointer to this object, so it must be withdrawn while both still exist.
    m_dlg.RemoveWatcher(this);
}

std::string CWorkingView::GetWorkingText() const
{
    if (!m_bAnswered || !HasResults())
        return std::string(kWorkingHint) + "\n";
    std::vector<std::string> lines = WorkingLines(*m_pExercise, m_typed, m_working);
    // The exact answer after the decimal working, as a section of its own; the picture's
    // sentence stays the last line, below the picture's text.
    const std::vector<std::string> exact = ExactLines(m_exact);
    if (!exact.empty()) {
        lines.emplace_back();
        lines.emplace_back(kExactHeading);
        lines.insert(lines.end(), exact.begin(), exact.end());
        if (m_graph.drawn)
            lines.emplace_back();
    }
    if (m_graph.drawn)
        lines.push_back("График: " + m_graph.sentence + ".");
    return JoinLines(lines);
}

std::string CWorkingView::GetAnswerText() const
{
    if (!m_bAnswered || !HasResults())
        return {};
    std::vector<std::string> lines = AnswerLines(*m_pExercise, m_typed, m_working);
    const std::string exact = ExactAnswerLine(*m_pExercise, m_exact);
    if (!exact.empty())
        lines.push_back(exact);
    return JoinLines(lines);
}

BOOL CWorkingView::OnWatchedMessage(CWnd*, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Windows uses the low four bits of a system command itself, so they are masked off before the
    // comparison.
    if (message == WM_SYSCOMMAND && (static_cast<UINT>(wParam) & 0xFFF0) == IDM_WORKING) {
        OpenWindow();
        return TRUE;
    }
    // A zero lParam marks a menu or accelerator command; a control's notification carries its
    // window handle.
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
        ShowGraph();
        return;
    }
    // "Ответ" as its handler has just run it (through Solve); a click the lock-out dropped
    // has not run.
    if (message == WM_COMMAND && lParam != 0 && LOWORD(wParam) == IDC_ANSWER &&
        HIWORD(wParam) == BN_CLICKED && AfxGetLockoutWindow() != pWnd)
        OnAnswered();
}

const Working& CWorkingView::Solve()
{
    m_typed = ReadOperands();
    SolveTyped(*m_pExercise, m_typed, m_working);
    // The fields still hold what the read took from them; the handler's write comes later.
    m_texts = ReadTexts();
    std::vector<ExactOperand> operands;
    for (std::size_t i = 0; i < m_texts.size() && i < m_typed.size(); ++i)
        operands.push_back({m_texts[i], m_typed[i].minus, m_typed[i].magnitude});
    m_exact = SolveExact(*m_pExercise, operands, m_working);
    m_bAnswered = true;
    // The picture is drawn from the same working, not from a second computation.
    m_graph = BuildGraph(*m_pExercise, SignedOperands(m_typed), m_working);
    return m_working;
}

// Once the handler has put the results into their members: whether there are any decides
// what the window says.
void CWorkingView::OnAnswered()
{
    m_window.SetText(GetWorkingText().c_str());
    ShowGraph();
}

CPlot PlotOf(const Graph& g)
{
    CPlot plot;
    if (!g.drawn)
        return plot;
    plot.drawn = true;
    plot.xMin = g.xMin;
    plot.xMax = g.xMax;
    plot.yMin = g.yMin;
    plot.yMax = g.yMax;
    for (const GraphTick& tick : g.xTicks)
        plot.xTicks.push_back({tick.value, tick.label});
    for (const GraphTick& tick : g.yTicks)
        plot.yTicks.push_back({tick.value, tick.label});
    for (const auto& piece : g.pieces) {
        std::vector<CPlotPoint>& points = plot.pieces.emplace_back();
        points.reserve(piece.size());
        for (const GraphPoint& p : piece)
            points.push_back({p.x, p.y});
    }
    for (const GraphMark& mark : g.marks)
        plot.marks.push_back({mark.x, mark.y, mark.label, mark.onAxis});
    plot.dashedX = g.dashedX;
    plot.notes = g.notes;
    plot.description = g.sentence;
    return plot;
}

// The picture goes with the working: none while the window only says what to do.
void CWorkingView::ShowGraph()
{
    m_window.SetPlot(m_bAnswered && HasResults() ? PlotOf(m_graph) : CPlot());
}

void CWorkingView::OpenWindow()
{
    // A short caption that no window manager cuts; the calculator's name heads the window.
    CString caption;
    m_dlg.GetWindowText(caption);
    m_window.SetText(GetWorkingText().c_str());
    ShowGraph();
    m_window.Show(&m_dlg, "Ход решения", caption.GetString());
}

void CWorkingView::CopyAnswer()
{
    const std::string text = WithAsciiMinus(GetAnswerText());
    if (!text.empty())
        SetClipboardText(text.c_str());
}
