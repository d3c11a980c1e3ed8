#pragma once

#include "calculators/Exact.h"
#include "calculators/Exercise.h"
#include "calculators/Graph.h"
#include "calculators/WorkingText.h"
#include "forms/Operands.h"
#include "platform/Dialog.h"
#include "platform/WorkingWindow.h"

#include <string>
#include <vector>

// A calculator's "Ход решения": Ctrl+R and the item "Ход решения…" of its system menu open the
// window, each "Ответ" redraws it, Ctrl+Shift+C puts the exercise and its results on the
// clipboard. It watches the calculator's messages rather than taking a place in its message
// map, so the calculator's own handlers, template and behaviour stay as they are; a calculator
// only holds one, as a member made from its own tables and description (CWorkingViewOf).
class CWorkingView : public CWndWatcher
{
public:
    CWorkingView(CDialog& dlg, const Exercise& exercise);
    ~CWorkingView() override;
    CWorkingView(const CWorkingView&) = delete;
    CWorkingView& operator=(const CWorkingView&) = delete;

    // The window's text: the working of the last answer, or what to do before there is one.
    std::string GetWorkingText() const;
    // The exercise and its results as the clipboard gets them; empty before the first answer.
    std::string GetAnswerText() const;
    // The picture of the last answer; not drawn before one, and for the systems.
    const Graph& GetGraph() const { return m_graph; }
    const CWorkingWindow& GetWindow() const { return m_window; }

    // The calculator's one computation of an answer: its exercise solved once on the operands
    // as its members now hold them, in the exercise's typing order. OnAnswer shows what this
    // gives, and the working explains the same values.
    const Working& Solve();
    // For a test: another description of the same exercise to solve with, one that counts or
    // watches its calls.
    void UseExercise(const Exercise& exercise) { m_pExercise = &exercise; }

    BOOL OnWatchedMessage(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnMessageHandled(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // The calculator's operands as its members now hold them, in the exercise's typing order.
    virtual std::vector<TypedOperand> ReadOperands() const = 0;
    // The texts of the operands' fields as they stand, in the exercise's typing order; empty
    // while the dialog has no window.
    virtual std::vector<std::string> ReadTexts() const = 0;
    // Whether a result field holds anything: after OK the quadratic calculator has none, and
    // the working of its last answer then no longer belongs to what it shows.
    virtual bool HasResults() const = 0;

private:
    void OnAnswered();
    void OpenWindow();
    void CopyAnswer();
    void ShowGraph();

    CDialog& m_dlg;
    const Exercise* m_pExercise;
    CWorkingWindow m_window;
    bool m_bAnswered = false;
    std::vector<TypedOperand> m_typed;
    Working m_working;
    // The fields' texts as "Ответ" read them, before its write puts the members back.
    std::vector<std::string> m_texts;
    ExactWorking m_exact;
    Graph m_graph;
};

// The picture of a graph as the working window draws it.
CPlot PlotOf(const Graph& graph);

// A calculator's operands as its members now hold them, in its exercise's typing order: the
// dialog's table is in exchange order, the exercise's in typing order.
template<class Dlg>
std::vector<TypedOperand> TypedOperandsOf(const Dlg& dlg)
{
    std::vector<TypedOperand> typed;
    for (const OperandSpec& spec : Dlg::kExercise.operands) {
        for (const COperand<Dlg>& op : Dlg::kOperands) {
            if (spec.name == op.name)
                typed.push_back({dlg.*op.pMagnitude, op.pSign && dlg.*op.pSign == 1});
        }
    }
    return typed;
}

template<class Dlg>
class CWorkingViewOf final : public CWorkingView
{
public:
    explicit CWorkingViewOf(Dlg& dlg) : CWorkingView(dlg, Dlg::kExercise), m_rDlg(dlg) {}

protected:
    std::vector<TypedOperand> ReadOperands() const override { return TypedOperandsOf(m_rDlg); }
    std::vector<std::string> ReadTexts() const override
    {
        std::vector<std::string> texts;
        for (const OperandSpec& spec : Dlg::kExercise.operands) {
            for (const COperand<Dlg>& op : Dlg::kOperands) {
                if (spec.name != op.name)
                    continue;
                const CWnd* pField = m_rDlg.GetDlgItem(op.nIDField);
                if (!pField)
                    return {};
                CString text;
                pField->GetWindowText(text);
                texts.push_back(text.Str());
            }
        }
        return texts;
    }
    bool HasResults() const override
    {
        for (const CResultField<Dlg>& result : Dlg::kResults) {
            if (!(m_rDlg.*result.pText).IsEmpty())
                return true;
        }
        return false;
    }

private:
    const Dlg& m_rDlg;
};
