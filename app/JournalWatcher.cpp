#include "app/JournalWatcher.h"

#include "app/Journal.h"
#include "platform/Accelerator.h"
#include "platform/NotifyLockout.h"
#include "res/resource.h"

#include <ctime>

CJournalWatcher::CJournalWatcher(CDialog& dlg, const Exercise& exercise, CJournal& journal)
    : m_dlg(dlg), m_exercise(exercise), m_journal(journal)
{
    m_dlg.AddWatcher(this);
}

CJournalWatcher::~CJournalWatcher()
{
    m_dlg.RemoveWatcher(this);
}

BOOL CJournalWatcher::OnWatchedMessage(CWnd*, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && lParam == 0 && LOWORD(wParam) == ID_JOURNAL) {
        m_journal.Show(&m_dlg);
        return TRUE;
    }
    return FALSE;
}

void CJournalWatcher::OnMessageHandled(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        AddAccelerator(&m_dlg, "Ctrl+J", ID_JOURNAL);
        m_journal.OnCalculatorOpened(*this);
        return;
    }
    // "Ответ" as its handler has just run it; a click the lock-out dropped has not run.
    if (message == WM_COMMAND && lParam != 0 && LOWORD(wParam) == IDC_ANSWER &&
        HIWORD(wParam) == BN_CLICKED && AfxGetLockoutWindow() != pWnd)
        m_journal.OnAnswered(Answered());
}

JournalEntry CJournalWatcher::Answered() const
{
    JournalEntry entry;
    entry.time = static_cast<std::int64_t>(std::time(nullptr));
    entry.exercise = &m_exercise;
    const std::vector<TypedOperand> typed = ReadOperands();
    for (const TypedOperand& operand : typed)
        entry.operands.push_back(OperandWord(operand.magnitude, operand.minus));
    // In the order the command line prints them, which is the order the exercise's arithmetic
    // gives them; the texts are the fields'.
    std::vector<std::pair<std::string, std::string>> fields = ReadResults();
    Working working;
    SolveTyped(m_exercise, typed, working);
    for (const WorkedValue& result : working.Results()) {
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            if (it->first == result.name) {
                entry.results.push_back(std::move(*it));
                fields.erase(it);
                break;
            }
        }
    }
    // Any the exercise names no place for keep the dialog's order.
    for (auto& field : fields)
        entry.results.push_back(std::move(field));
    return entry;
}

void CJournalWatcher::Fill(const JournalEntry& entry)
{
    if (entry.exercise != &m_exercise || entry.operands.size() != m_exercise.operands.size())
        return;
    const std::vector<CField> fields = Fields();
    const auto word = [&](const char* name) -> std::string_view {
        for (std::size_t i = 0; i < m_exercise.operands.size(); ++i) {
            if (m_exercise.operands[i].name == name)
                return entry.operands[i];
        }
        return {};
    };
    // The signs first, as clicks: no handler runs, and the next read takes them.
    for (const CField& field : fields) {
        if (!field.nIDPlus)
            continue;
        const std::string_view text = word(field.name);
        const bool minus = text.starts_with('-');
        if (CWnd* plus = m_dlg.GetDlgItem(field.nIDPlus)) {
            const std::vector<CWnd*> pair = plus->GetRadioGroup();
            for (std::size_t i = 0; i < pair.size(); ++i)
                pair[i]->SetCheck(i == (minus ? 1u : 0u) ? 1 : 0);
        }
    }
    // Then each number, as typed: every change reads the form.
    for (const CField& field : fields) {
        std::string_view text = word(field.name);
        if (field.nIDPlus && (text.starts_with('-') || text.starts_with('+')))
            text.remove_prefix(1);
        if (CWnd* edit = m_dlg.GetDlgItem(field.nIDField))
            edit->SetWindowText(std::string(text).c_str());
    }
    // And "Ответ", as a click gives it.
    if (CWnd* answer = m_dlg.GetDlgItem(IDC_ANSWER)) {
        answer->SetFocus();
        m_dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ANSWER, BN_CLICKED),
                          reinterpret_cast<LPARAM>(answer));
    }
}
