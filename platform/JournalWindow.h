#pragma once

#include "platform/String.h"

#include <functional>
#include <memory>
#include <vector>

class CWnd;
class QWidget;

// What the journal window lists and what its buttons do, given by the journal itself.
class CJournalSource
{
public:
    virtual ~CJournalSource() = default;
    virtual int GetRowCount() const = 0;
    // One row as a screen reader reads it: one sentence.
    virtual CString GetRowText(int nRow) const = 0;
    // The rows (in ascending order) for the clipboard, one line each.
    virtual CString GetCopyText(const std::vector<int>& rows) const = 0;
    // The rows as a worksheet; no rows: the whole journal.
    virtual CString GetWorksheetText(const std::vector<int>& rows) const = 0;
    virtual BOOL GetKept() const = 0;

    // Enter or a double click on a row. FALSE: not yet, while a modal loop winds down; the
    // window asks again once the toolkit's queue has been run.
    virtual BOOL OnReopen(int nRow) = 0;
    // "Открыть…": a worksheet chosen; the journal reads it.
    virtual void OnOpenWorksheet(const char* lpszPath) = 0;
    // "Очистить", once the user has said yes.
    virtual void OnClear() = 0;
    // "Хранить журнал между запусками" checked or cleared.
    virtual void OnKeptChanged(BOOL bKept) = 0;
};

// Asks for a file to save to (bSave) or to open; an empty path when the user cancelled.
using CFileDialogPresenter = std::function<CString(BOOL bSave, const char* lpszCaption)>;
// Replaces the file dialog the journal window uses and returns the previous one; an empty
// presenter restores the toolkit's own.
CFileDialogPresenter AfxSetFileDialogPresenter(CFileDialogPresenter presenter);

// Brings pWnd's window to the front and makes it the active one, as a click on it does.
void AfxBringForward(CWnd* pWnd);

// The journal window "Журнал": modeless, a list with one row per exercise, newest last, and
// its buttons "Копировать", "Сохранить…", "Открыть…", "Очистить" and the setting "Хранить журнал
// между запусками". Esc closes it. It belongs to the window it was opened from, so that a
// calculator's modal loop does not shut it out; when that window closes it goes on under the
// window below.
class CJournalWindow
{
public:
    explicit CJournalWindow(CJournalSource& source);
    ~CJournalWindow();
    CJournalWindow(const CJournalWindow&) = delete;
    CJournalWindow& operator=(const CJournalWindow&) = delete;

    // Opens the window over pOwner's, or brings it to the front and under pOwner's window.
    void Show(CWnd* pOwner);
    // While the window is open, it goes under pOwner's window without taking the focus.
    void Follow(CWnd* pOwner);
    // The rows changed: the list shows them anew, the newest selected.
    void OnRowsChanged();

    BOOL IsWindowVisible() const;
    // The toolkit window while it exists, otherwise null.
    QWidget* GetSafeWidget() const;

private:
    struct Widgets;

    void Create(QWidget* owner);
    void MoveUnder(QWidget* owner, bool activate);
    void SelectNewest();
    std::vector<int> SelectedRows() const;
    void Copy();
    void Save();
    void Open();
    void Clear();
    void Reopen(int nRow, int nTries);

    CJournalSource& m_source;
    std::unique_ptr<Widgets> m_pWidgets;
};
