// The system4 calculator as the tests that hold for every calculator see it: its exchange
// table as the tests state it (operand by operand, the magnitude with its check and then its sign;
// then the results, M first); the rest comes from the calculator's own tables and its row of the
// main window's table.

#include "calculators/System4Dlg.h"
#include "tests/calculators/Calculators.h"

namespace talvane::test {

namespace {

Calculator system4()
{
    Calculator c = describe<CSystem4Dlg>();
    c.exchange = concat({operandPairs(c), allResults(c)});
    c.typedInTabOrder = false;
    c.keepsUnknownsWithoutValue = true;
    return c;
}

[[maybe_unused]] const bool kRegistered = RegisterCalculator(system4);

} // namespace

} // namespace talvane::test
