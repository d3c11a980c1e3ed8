#pragma once

// Every calculator as the tests see it: its template, a way to make one, its operands and
// result fields (from the calculator's own tables) and its exchange table, step by step. The
// tests that hold for every calculator walk this table.

#include "forms/Operands.h"
#include "platform/Dialog.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace talvane::test {

struct OperandView
{
    std::string name;
    int field;
    int plus; // 0 without a sign pair
    double max;
    std::function<double&(CDialog&)> magnitude;
    std::function<int*(CDialog&)> sign; // null without a sign pair
};

struct ResultView
{
    std::string name;
    int field;
    std::function<CString&(CDialog&)> text;
};

// One step of an exchange table: a magnitude (with its range check), a sign pair or a result,
// by its index among the operands or the results.
struct Binding
{
    enum Kind
    {
        Magnitude,
        Sign,
        Result,
    } kind;
    std::size_t index;
};

struct Calculator
{
    std::string name;
    UINT templateId;
    std::function<std::unique_ptr<CDialog>()> make;
    std::vector<OperandView> operands;
    std::vector<ResultView> results;
    std::vector<Binding> exchange;
};

// Built from a calculator class's own operand and result tables.
template<class Dlg>
Calculator describe(std::string name, UINT templateId)
{
    Calculator c{std::move(name), templateId, [] { return std::make_unique<Dlg>(); }, {}, {}, {}};
    for (const COperand<Dlg>& op : Dlg::kOperands) {
        const auto pMagnitude = op.pMagnitude;
        const auto pSign = op.pSign;
        c.operands.push_back(
            {op.name, op.nIDField, op.nIDPlus, OperandMax(op),
             [pMagnitude](CDialog& d) -> double& { return static_cast<Dlg&>(d).*pMagnitude; },
             pSign ? std::function<int*(CDialog&)>(
                         [pSign](CDialog& d) { return &(static_cast<Dlg&>(d).*pSign); })
                   : nullptr});
    }
    for (const CResultField<Dlg>& result : Dlg::kResults) {
        const auto pText = result.pText;
        c.results.push_back({result.name, result.nIDField, [pText](CDialog& d) -> CString& {
                                 return static_cast<Dlg&>(d).*pText;
                             }});
    }
    return c;
}

// The pieces exchange tables are made of.
std::vector<Binding> allMagnitudes(const Calculator& c);
std::vector<Binding> allSigns(const Calculator& c);
std::vector<Binding> allResults(const Calculator& c);
// Operand by operand, the magnitude and then its sign.
std::vector<Binding> operandPairs(const Calculator& c);
std::vector<Binding> concat(std::initializer_list<std::vector<Binding>> parts);

// A calculator in a test's name or message: its name.
void PrintTo(const Calculator& c, std::ostream* os);

// Every calculator of the program.
const std::vector<Calculator>& calculators();

// "+" in every pair, as the main window leaves them before a first opening.
void setSignsToPlus(const Calculator& c, CDialog& dlg);

} // namespace talvane::test
