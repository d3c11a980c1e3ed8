#pragma once

// Every calculator as the tests see it, taken from the program's own tables: the main window's
// row (its menu command, how to make one and give it its first signs), its description, its
// operands and result fields (from the calculator's own tables), its message map, and its
// exchange table step by step, which only the tests state. The tests that hold for every
// calculator walk this table.

#include "app/Calculators.h"
#include "calculators/Exercise.h"
#include "calculators/WorkingView.h"
#include "forms/Operands.h"
#include "platform/Dialog.h"

#include <algorithm>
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
    std::string name; // the description's: "quadratic"
    UINT templateId;
    UINT menuCommand;
    const Exercise* exercise;
    std::function<std::unique_ptr<CDialog>()> make;
    std::function<void(CDialog&)> setFirstSigns;
    const CMessageMap* messageMap; // the class's own rows, without its base's
    std::vector<OperandView> operands;
    std::vector<ResultView> results;
    std::vector<Binding> exchange;
    // Its "Ход решения", which solves each answer for the dialog and the working alike.
    std::function<CWorkingView&(CDialog&)> working = nullptr;
    // The template's tab order visits the operand fields in the order the description types
    // them; not so in the systems, whose tab order is irregular and whose descriptions type the
    // equations row by row.
    bool typedInTabOrder = true;
    // With a zero determinant the unknowns keep what they showed, where the description leaves
    // them empty.
    bool keepsUnknownsWithoutValue = false;
};

// Built from a calculator class's own tables and its row of the main window's table. A class
// without a row has neither a menu command nor a way to be made; the test of the tables says so.
template<class Dlg>
Calculator describe()
{
    // The class's own message map, which it declares for itself and the classes derived from it.
    struct Map : Dlg
    {
        static const CMessageMap* Get() { return Dlg::GetThisMessageMap(); }
    };
    Calculator c{std::string(Dlg::kExercise.name),
                 Dlg().GetTemplateID(),
                 0,
                 &Dlg::kExercise,
                 nullptr,
                 nullptr,
                 Map::Get(),
                 {},
                 {},
                 {}};
    const auto row = std::ranges::find(kCalculators, &Dlg::kExercise, &CCalculatorRow::pExercise);
    if (row != std::end(kCalculators)) {
        c.menuCommand = row->nIDCommand;
        c.make = row->pfnCreate;
        c.setFirstSigns = row->pfnSetFirstSigns;
    }
    c.working = [](CDialog& d) -> CWorkingView& { return static_cast<Dlg&>(d).m_working; };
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

// The calculator of that name; fails the test when there is none.
const Calculator& findCalculator(const std::string& name);

} // namespace talvane::test
