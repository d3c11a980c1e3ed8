#pragma once

#include "calculators/WorkingText.h"
#include "calculators/WorkingView.h"
#include "forms/Operands.h"
#include "journal/JournalFormat.h"
#include "platform/Dialog.h"

#include <memory>

class CJournal;

// Writes each "Ответ" of one calculator into the journal, gives the calculator Ctrl+J, and fills
// it with an exercise of the journal as the user would: the signs clicked, the numbers typed,
// "Ответ" pressed. It watches the calculator's messages, so the calculator's own handlers,
// members and behaviour stay as they are.
class CJournalWatcher : public CWndWatcher
{
public:
    CJournalWatcher(CDialog& dlg, const Exercise& exercise, CJournal& journal);
    ~CJournalWatcher() override;
    CJournalWatcher(const CJournalWatcher&) = delete;
    CJournalWatcher& operator=(const CJournalWatcher&) = delete;

    CDialog& GetDialog() const { return m_dlg; }
    const Exercise& GetExercise() const { return m_exercise; }

    // Types the entry's exercise into the open calculator and answers it.
    void Fill(const JournalEntry& entry);

    BOOL OnWatchedMessage(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnMessageHandled(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // The operands as the members now hold them, in the exercise's typing order.
    virtual std::vector<TypedOperand> ReadOperands() const = 0;
    // Each result field's name and text.
    virtual std::vector<std::pair<std::string, std::string>> ReadResults() const = 0;
    // Each operand in the order the form is exchanged: its name, its field, its "+" (0: none).
    struct CField
    {
        const char* name;
        int nIDField;
        int nIDPlus;
    };
    virtual std::vector<CField> Fields() const = 0;

private:
    JournalEntry Answered() const;

    CDialog& m_dlg;
    const Exercise& m_exercise;
    CJournal& m_journal;
};

template<class Dlg>
class CJournalWatcherOf final : public CJournalWatcher
{
public:
    CJournalWatcherOf(Dlg& dlg, CJournal& journal)
        : CJournalWatcher(dlg, Dlg::kExercise, journal), m_rDlg(dlg)
    {}

protected:
    std::vector<TypedOperand> ReadOperands() const override { return TypedOperandsOf(m_rDlg); }
    std::vector<std::pair<std::string, std::string>> ReadResults() const override
    {
        std::vector<std::pair<std::string, std::string>> results;
        for (const CResultField<Dlg>& result : Dlg::kResults)
            results.emplace_back(result.name, (m_rDlg.*result.pText).Str());
        return results;
    }
    std::vector<CField> Fields() const override
    {
        std::vector<CField> fields;
        for (const COperand<Dlg>& op : Dlg::kOperands)
            fields.push_back({op.name, op.nIDField, op.pSign ? op.nIDPlus : 0});
        return fields;
    }

private:
    const Dlg& m_rDlg;
};

template<class Dlg>
std::unique_ptr<CJournalWatcher> MakeJournalWatcher(CDialog& dlg, CJournal& journal)
{
    return std::make_unique<CJournalWatcherOf<Dlg>>(static_cast<Dlg&>(dlg), journal);
}
