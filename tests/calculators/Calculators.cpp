/*
 * Builds the one table of calculators that the parameterised tests run over. For each dialog
 * class, describe() fills in the operands, results and message map, and a small builder then adds
 * the exchange order as a list of bindings. The list helpers read the operands and results, so
 * they can only run once describe() has returned. The finished table is built once and shared, and
 * lookups hand out references into it.
 */
#include "tests/calculators/Calculators.h"

#include "calculators/PowerDlg.h"
#include "calculators/QuadraticDlg.h"
#include "calculators/RootDlg.h"
#include "calculators/System3Dlg.h"
#include "calculators/System4Dlg.h"

#include <gtest/gtest.h>

namespace talvane::test {

namespace {

std::vector<Binding> every(const Calculator& c, Binding::Kind kind)
{
    std::vector<Binding> steps;
    const std::size_t count = kind == Binding::Result ? c.results.size() : c.operands.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The kind is tested first because for results i counts results and may lie past the last
        // operand. A skipped operand leaves a gap in the indices: with M unsigned and N signed,
        // the signs are just {Sign, 1}.
        if (kind != Binding::Sign || c.operands[i].sign)
            steps.push_back({kind, i});
    }
    return steps;
}

// The exchange tables, as each calculator's exchange runs them; the rest comes from the
// calculators' own tables.
Calculator quadratic()
{
    Calculator c = describe<CQuadraticDlg>();
    c.exchange = concat({allMagnitudes(c), allSigns(c), allResults(c)});
    return c;
}

Calculator power()
{
    Calculator c = describe<CPowerDlg>();
    // Signs come first here, so a read that stops at a wrong magnitude has already taken every
    // sign.
    c.exchange = concat({allSigns(c), allMagnitudes(c), allResults(c)});
    return c;
}

Calculator root()
{
    Calculator c = describe<CRootDlg>();
    // Signs come last, so any wrong magnitude leaves both results and signs as they were.
    c.exchange = concat({allMagnitudes(c), allResults(c), allSigns(c)});
    return c;
}

Calculator system3()
{
    Calculator c = describe<CSystem3Dlg>();
    c.exchange = concat({operandPairs(c), allResults(c)});
    c.typedInTabOrder = false;
    return c;
}

Calculator system4()
{
    Calculator c = describe<CSystem4Dlg>();
    c.exchange = concat({operandPairs(c), allResults(c)});
    c.typedInTabOrder = false;
    c.keepsUnknownsWithoutValue = true;
    return c;
}

} // namespace

std::vector<Binding> allMagnitudes(const Calculator& c)
{
    return every(c, Binding::Magnitude);
}

std::vector<Binding> allSigns(const Calculator& c)
{
    return every(c, Binding::Sign);
}

std::vector<Binding> allResults(const Calculator& c)
{
    return every(c, Binding::Result);
}

std::vector<Binding> operandPairs(const Calculator& c)
{
    std::vector<Binding> steps;
    for (std::size_t i = 0; i < c.operands.size(); ++i) {
        steps.push_back({Binding::Magnitude, i});
        if (c.operands[i].sign)
            steps.push_back({Binding::Sign, i});
    }
    return steps;
}

std::vector<Binding> concat(std::initializer_list<std::vector<Binding>> parts)
{
    std::vector<Binding> all;
    for (const std::vector<Binding>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::vector<Calculator>& calculators()
{
    // The order must match kCalculators, since a test compares the two index by index.
    static const std::vector<Calculator> all = {quadratic(), power(), root(), system3(), system4()};
    return all;
}

void PrintTo(const Calculator& c, std::ostream* os)
{
    *os << c.name;
}

void setSignsToPlus(const Calculator& c, CDialog& dlg)
{
    // Needs a calculator with a row in the main window's table; otherwise the function is empty
    // and the call throws.
    c.setFirstSigns(dlg);
}

const Calculator& findCalculator(const std::string& name)
{
    const auto found = std::ranges::find(calculators(), name, &Calculator::name);
    if (found == calculators().end()) {
        ADD_FAILURE() << "no calculator " << name;
        // ADD_FAILURE does not leave the function and a reference needs an object, so the caller
        // carries on with the first calculator.
        return calculators().front();
    }
    return *found;
}

} // namespace talvane::test
