#pragma once

#include "app/JournalWatcher.h"
#include "journal/Journal.h"
#include "platform/Dialog.h"
#include "platform/JournalFile.h"
#include "platform/JournalWindow.h"

#include <memory>
#include <optional>
#include <vector>

// The journal of the run and of the runs before: every "Ответ" of every calculator, kept in the
// user's data folder unless the user turns that off, and the window "Журнал" that lists it. The
// file is read the first time the journal is needed, not at start-up; until then an answer is
// only appended to it. A file that cannot be written costs one message per run, and the journal
// goes on in memory.
class CJournal final : public CJournalSource, public CWndWatcher
{
public:
    // The journal of the main window, in the file at lpszPath (null: the user's data folder).
    explicit CJournal(CDialog& mainWnd, const char* lpszPath = nullptr);
    ~CJournal() override;
    CJournal(const CJournal&) = delete;
    CJournal& operator=(const CJournal&) = delete;

    // Watches a calculator for its answers; the journal keeps the watcher. nIDCommand is the
    // main window's menu command that opens the calculator.
    void Watch(std::unique_ptr<CJournalWatcher> pWatcher, UINT nIDCommand);

    // Opens the window over pOwner's.
    void Show(CWnd* pOwner);
    // A calculator answered: its exercise and results as they now stand.
    void OnAnswered(JournalEntry entry);
    // A calculator opened: the window goes with it, and an exercise waiting for it is typed in.
    void OnCalculatorOpened(CJournalWatcher& watcher);

    // The entries, read from the file first if they have not been.
    const Journal& GetJournal();
    const CJournalFile& GetFile() const { return m_file; }
    const CJournalWindow& GetWindow() const { return m_window; }
    BOOL IsLoaded() const { return m_bLoaded; }

    int GetRowCount() const override;
    CString GetRowText(int nRow) const override;
    CString GetCopyText(const std::vector<int>& rows) const override;
    CString GetWorksheetText(const std::vector<int>& rows) const override;
    BOOL GetKept() const override { return m_bKept; }
    BOOL OnReopen(int nRow) override;
    void OnOpenWorksheet(const char* lpszPath) override;
    void OnClear() override;
    void OnKeptChanged(BOOL bKept) override;

    BOOL OnWatchedMessage(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnMessageHandled(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Load();
    bool Append(const JournalEntry& entry);
    // Rewrites the file with the whole journal; false when it could not.
    bool WriteAll();
    void ReportFailure(const CString& reason);

    CDialog& m_mainWnd;
    CJournalFile m_file;
    Journal m_journal;
    CJournalWindow m_window;
    std::vector<std::unique_ptr<CJournalWatcher>> m_watchers;
    std::vector<UINT> m_nCommands; // beside each watcher
    BOOL m_bKept;
    BOOL m_bLoaded = FALSE;
    BOOL m_bFailureShown = FALSE;
    // An exercise to type into its calculator once that one opens.
    std::optional<JournalEntry> m_pending;
};
