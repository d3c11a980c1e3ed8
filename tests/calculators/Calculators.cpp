/*
 * Collects the functions that make each calculator's test row and, on the first call to
 * calculators(), runs them once to build the sorted table the tests walk. Registration has to be
 * over by then, since a function added later is never run. The remaining helpers turn a row's
 * operands and results into exchange steps, or look a row up by name.
 */
#include "tests/calculators/Calculators.h"

#include <gtest/gtest.h>

namespace talvane::test {

namespace {

std::vector<Binding> every(const Calculator& c, Binding::Kind kind)
{
    std::vector<Binding> steps;
    const std::size_t count = kind == Binding::Result ? c.results.size() : c.operands.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Steps keep the operand's own index: with signs on operands 0 and 2 they carry 0 and 2.
        // Results never reach the lookup, as there may be more of them than operands.
        if (kind != Binding::Sign || c.operands[i].sign)
            steps.push_back({kind, i});
    }
    return steps;
}

std::vector<Calculator (*)()>& Registered()
{
    // Built on first use, so registering during static initialization works in whatever order the
    // source files are initialized.
    static std::vector<Calculator (*)()> makers;
    return makers;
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

bool RegisterCalculator(Calculator (*make)())
{
    Registered().push_back(make);
    return true;
}

const std::vector<Calculator>& calculators()
{
    // In the order of the main window's table; one that no row names last.
    static const std::vector<Calculator> all = [] {
        std::vector<Calculator> made;
        for (Calculator (*make)() : Registered())
            made.push_back(make());
        const auto place = [](const Calculator& c) {
            // Without a matching row the search ends at the table's size, which sorts after every
            // real position; the stable sort keeps such calculators in registration order.
            return std::ranges::find(kCalculators, c.exercise, &CCalculatorRow::pExercise) -
                   std::begin(kCalculators);
        };
        std::ranges::stable_sort(made, {}, place);
        // A test program built without the rows would walk no calculator and pass.
        if (made.empty()) {
            ADD_FAILURE() << "no calculator's test row is linked into this test program: add "
                             "${talvane_calculator_rows} to its sources (tests/CMakeLists.txt)";
        }
        return made;
    }();
    return all;
}

void PrintTo(const Calculator& c, std::ostream* os)
{
    *os << c.name;
}

void setSignsToPlus(const Calculator& c, CDialog& dlg)
{
    c.setFirstSigns(dlg);
}

const Calculator& findCalculator(const std::string& name)
{
    const auto found = std::ranges::find(calculators(), name, &Calculator::name);
    if (found == calculators().end()) {
        // This marks the test failed without leaving the function, so a reference must still be
        // returned.
        ADD_FAILURE() << "no calculator " << name;
        return calculators().front();
    }
    return *found;
}

} // namespace talvane::test
