/*
 * Joins the calculators' answers, the list in memory, the journal file and the window that shows
 * it. An answer comes from a watcher, is appended to the file and then added to the list with a
 * mark telling whether it was written. The window reads its rows and sends its commands through
 * the source methods. Load fills the list from the file once, before the journal is shown or a
 * worksheet is added.
 */
#include "app/Journal.h"

#include "platform/Accelerator.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "res/resource.h"

#include <ctime>
#include <string>

namespace {

// The longest line an opened worksheet may hold: what talvane-cli takes.
constexpr std::size_t kMaxBatchLine = 1 << 20;

CString DefaultPath(const char* lpszPath)
{
    return lpszPath ? CString(lpszPath) : CJournalFile::GetDefaultPath();
}

// Negative positions are dropped and the order is kept: {2, -1, 0} gives {2, 0}. The upper end is
// not checked here.
std::vector<std::size_t> Rows(const std::vector<int>& rows)
{
    std::vector<std::size_t> out;
    for (const int row : rows) {
        if (row >= 0)
            out.push_back(static_cast<std::size_t>(row));
    }
    return out;
}

} // namespace

CJournal::CJournal(CDialog& mainWnd, const char* lpszPath)
    : m_mainWnd(mainWnd), m_file(DefaultPath(lpszPath)), m_window(*this),
      m_bKept(AfxGetJournalKept())
{
    m_mainWnd.AddWatcher(this);
}

CJournal::~CJournal()
{
    // Destroying a watcher takes it off its dialog, so the calculators must still exist at this
    // point.
    m_watchers.clear();
    m_mainWnd.RemoveWatcher(this);
}

void CJournal::Watch(std::unique_ptr<CJournalWatcher> pWatcher, UINT nIDCommand)
{
    m_watchers.push_back(std::move(pWatcher));
    m_nCommands.push_back(nIDCommand);
}

BOOL CJournal::OnWatchedMessage(CWnd*, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Windows uses the low four bits of a system command itself, so they are masked off. A
    // WM_COMMAND with lParam 0 comes from a menu or an accelerator, not a control.
    if ((message == WM_SYSCOMMAND && (static_cast<UINT>(wParam) & 0xFFF0) == IDM_JOURNAL) ||
        (message == WM_COMMAND && lParam == 0 && LOWORD(wParam) == ID_JOURNAL)) {
        Show(&m_mainWnd);
        return TRUE;
    }
    return FALSE;
}

void CJournal::OnMessageHandled(CWnd*, UINT message, WPARAM, LPARAM)
{
    if (message != WM_INITDIALOG)
        return;
    // After the main window's own items.
    if (CMenu* pSysMenu = m_mainWnd.GetSystemMenu(FALSE)) {
        pSysMenu->AppendMenu(MF_SEPARATOR);
        pSysMenu->AppendMenu(MF_STRING, IDM_JOURNAL, "Журнал…\tCtrl+J");
    }
    AddAccelerator(&m_mainWnd, "Ctrl+J", ID_JOURNAL);
}

const Journal& CJournal::GetJournal()
{
    Load();
    return m_journal;
}

void CJournal::Show(CWnd* pOwner)
{
    Load();
    m_window.Show(pOwner);
    m_window.OnRowsChanged();
}

void CJournal::Load()
{
    if (m_bLoaded)
        return;
    // Set before the work, so a failed read is not tried again. With keeping off the journal
    // counts as loaded though nothing was read.
    m_bLoaded = TRUE;
    if (!m_bKept)
        return;
    JournalReader reader(Journal::kJournalLimit);
    const CJournalFile::CLineSink sink{
        [&reader](std::string_view line, bool complete) { reader.Line(line, complete); },
        [&reader] { reader.TooLong(); }};
    CString keptAs, error;
    const bool done = m_file.Rewrite(
        kMaxJournalLine, sink,
        [&reader](CJournalFile::CRewrite& rewrite) {
            reader.End();
            // Three cases: no line unread and no entry dropped, no rewrite; 0 unread but 3
            // dropped, a rewrite without a copy; 1 unread, a rewrite that asks for the old file to
            // be kept aside.
            if (reader.UnreadLines() == 0 && reader.DroppedEntries() == 0)
                return false;
            // What could be read, newest last; an unreadable file is first kept as it was.
            rewrite.keepAside = reader.UnreadLines() > 0;
            for (const JournalEntry& entry : reader.Entries())
                rewrite.content += EntryLines(entry);
            return true;
        },
        keptAs, error);
    if (!done) {
        ReportFailure(error);
        // Entries read before the write failed are still used below; with none, a fresh reader
        // starts over with its own counts.
        if (reader.Entries().empty()) {
            // Without the lock, the file can still be read.
            JournalReader plain(Journal::kJournalLimit);
            CString ignored;
            CJournalFile::ReadLines(
                m_file.GetPath(), kMaxJournalLine,
                {[&plain](std::string_view line, bool complete) { plain.Line(line, complete); },
                 [&plain] { plain.TooLong(); }},
                ignored);
            plain.End();
            m_journal.Replace(plain.Entries());
            return;
        }
    }
    m_journal.Replace(reader.Entries());
    if (reader.UnreadLines() > 0) {
        std::string message = "Журнал: " + std::to_string(reader.UnreadLines()) +
                              " строк(и) файла " + m_file.GetPath().Str() +
                              " не удалось прочитать; прочитанное сохранено в журнале.";
        if (!keptAs.IsEmpty())
            message += "\nПрежний файл целиком сохранён как " + keptAs.Str() + ".";
        AfxMessageBox(message.c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
}

bool CJournal::Append(const JournalEntry& entry)
{
    // An entry without an exercise, such as a worksheet line that is not one, stays in memory and
    // is never written.
    if (!m_bKept || !entry.exercise)
        return false;
    CString error;
    if (m_file.Append(EntryLines(entry), error))
        return true;
    ReportFailure(error);
    return false;
}

bool CJournal::WriteAll()
{
    CString keptAs, error;
    const std::string content = m_journal.FileText();
    // The sink discards the old lines and the callback supplies the list's text, so the file's
    // earlier content is replaced, not merged.
    const bool done = m_file.Rewrite(
        kMaxJournalLine, {[](std::string_view, bool) {}, [] {}},
        [&content](CJournalFile::CRewrite& rewrite) {
            rewrite.content = content;
            return true;
        },
        keptAs, error);
    if (!done)
        ReportFailure(error);
    return done;
}

void CJournal::ReportFailure(const CString& reason)
{
    if (m_bFailureShown)
        return;
    // Set before the box opens, so a second failure meanwhile stays silent too.
    m_bFailureShown = TRUE;
    const std::string message = "Журнал не удаётся записать в файл " + m_file.GetPath().Str() +
                                ": " + reason.Str() +
                                "\nОн ведётся дальше в памяти, до конца работы программы.";
    AfxMessageBox(message.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void CJournal::OnAnswered(JournalEntry entry)
{
    // Written before the move below empties the entry.
    const bool written = Append(entry);
    m_journal.Add(std::move(entry), written);
    // Until Load has run the window has not been shown, since Show loads first.
    if (m_bLoaded)
        m_window.OnRowsChanged();
}

void CJournal::OnCalculatorOpened(CJournalWatcher& watcher)
{
    m_window.Follow(&watcher.GetDialog());
    if (m_pending && m_pending->exercise == &watcher.GetExercise()) {
        // Taken out of m_pending before Fill, because Fill presses "Ответ" and so re-enters the
        // journal through OnAnswered; the exercise is typed in once.
        const JournalEntry entry = std::move(*m_pending);
        m_pending.reset();
        watcher.Fill(entry);
    }
}

int CJournal::GetRowCount() const
{
    return static_cast<int>(m_journal.Size());
}

CString CJournal::GetRowText(int nRow) const
{
    if (nRow < 0 || static_cast<std::size_t>(nRow) >= m_journal.Size())
        return {};
    return CString(m_journal.RowText(static_cast<std::size_t>(nRow)));
}

CString CJournal::GetCopyText(const std::vector<int>& rows) const
{
    return CString(m_journal.CopyText(Rows(rows)));
}

CString CJournal::GetWorksheetText(const std::vector<int>& rows) const
{
    return CString(m_journal.WorksheetText(Rows(rows)));
}

// Returns FALSE when another calculator was told to close or no modal dialog is active, the
// exercise being still unopened, and TRUE otherwise, even for a row that cannot be reopened.
BOOL CJournal::OnReopen(int nRow)
{
    if (nRow < 0 || static_cast<std::size_t>(nRow) >= m_journal.Size())
        return TRUE;
    // Refers into the list, to which the answer pressed by Fill adds a row, so it must not be used
    // after that call.
    const JournalEntry& entry = m_journal.At(static_cast<std::size_t>(nRow));
    CJournalWatcher* target = nullptr;
    for (const auto& watcher : m_watchers) {
        if (&watcher->GetExercise() == entry.exercise)
            target = watcher.get();
    }
    if (!target)
        return TRUE;
    CDialog* active = CDialog::GetActiveModal();
    if (active == &target->GetDialog()) {
        // Open already: brought forward and filled.
        m_window.Follow(active);
        AfxBringForward(active);
        target->Fill(entry);
        return TRUE;
    }
    if (active != &m_mainWnd) {
        // Another calculator: it closes as Cancel closes it, keeping what it holds, and this
        // one opens once its loop has ended.
        for (const auto& watcher : m_watchers) {
            if (active == &watcher->GetDialog()) {
                active->EndDialog(IDCANCEL);
                return FALSE;
            }
        }
        return active ? TRUE : FALSE; // the About box, say: nothing then
    }
    // From the main window's menu, as the user opens it.
    for (std::size_t i = 0; i < m_watchers.size(); ++i) {
        if (m_watchers[i].get() == target) {
            // A copy, because the calculator runs and answers inside SendMessage, adding rows
            // while it is open. OnCalculatorOpened takes it; the reset afterwards clears it if the
            // calculator did not open.
            m_pending = entry;
            m_mainWnd.SendMessage(WM_COMMAND, MAKEWPARAM(m_nCommands[i], 0), 0);
            m_pending.reset();
        }
    }
    return TRUE;
}

void CJournal::OnOpenWorksheet(const char* lpszPath)
{
    // Loaded first, so the sheet's entries follow those of the file and a later Load cannot
    // replace them.
    Load();
    BatchReader reader(static_cast<std::int64_t>(std::time(nullptr)), Journal::kJournalLimit);
    CString error;
    const bool read =
        CJournalFile::ReadLines(lpszPath, kMaxBatchLine,
                                {[&reader](std::string_view line, bool) { reader.Line(line); },
                                 [&reader] { reader.TooLong(); }},
                                error);
    // The sheet's exercises go into the file in one write, whole lines; the lines that are not
    // exercises only into the list.
    std::string lines;
    for (const JournalEntry& entry : reader.Entries()) {
        if (entry.exercise)
            lines += EntryLines(entry);
    }
    bool written = false;
    if (m_bKept && !lines.empty()) {
        CString failure;
        // One result covers the whole batch: with two exercises and one other line, a good write
        // marks the two as written and the third as not.
        written = m_file.Append(lines, failure);
        if (!written)
            ReportFailure(failure);
    }
    for (JournalEntry& entry : reader.Entries()) {
        const bool inFile = written && entry.exercise;
        m_journal.Add(std::move(entry), inFile);
    }
    m_window.OnRowsChanged();
    if (!read) {
        const std::string message =
            std::string("Не удалось прочитать файл ") + lpszPath + ": " + error.Str();
        AfxMessageBox(message.c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
}

void CJournal::OnClear()
{
    m_journal.Clear();
    m_window.OnRowsChanged();
    if (m_bKept)
        WriteAll();
}

void CJournal::OnKeptChanged(BOOL bKept)
{
    if (bKept == m_bKept)
        return;
    // Must run while m_bKept has its old value. Turning off, it reads a file not yet loaded into
    // memory before that file is removed; turning on, it reads nothing, so the run's entries are
    // not replaced by the file's.
    Load();
    m_bKept = bKept;
    AfxSetJournalKept(bKept);
    if (!bKept) {
        // Nothing is written from now on, and nothing is left behind.
        CString keptAs, error;
        if (!m_file.Rewrite(
                kMaxJournalLine, {[](std::string_view, bool) {}, [] {}},
                [](CJournalFile::CRewrite& rewrite) {
                    rewrite.remove = true;
                    return true;
                },
                keptAs, error))
            ReportFailure(error);
        m_journal.MarkAll(false);
        return;
    }
    // On again: the run's journal goes after whatever another Talvane has written since.
    CString error;
    const std::string lines = m_journal.FileText();
    const bool written = lines.empty() || m_file.Append(lines, error);
    if (!written)
        ReportFailure(error);
    m_journal.MarkAll(written);
}
