// The system3 calculator as the tests that hold for every calculator see it: its exchange
// table as the tests state it (operand by operand, the magnitude with its check and then its sign;
// then the results); the rest comes from the calculator's own tables and its row of the main
// window's table.

#include "calculators/System3Dlg.h"
#include "tests/calculators/Calculators.h"

namespace talvane::test {

namespace {

Calculator system3()
{
    Calculator c = describe<CSystem3Dlg>();
    c.exchange = concat({operandPairs(c), allResults(c)});
    c.typedInTabOrder = false;
    return c;
}

[[maybe_unused]] const bool kRegistered = RegisterCalculator(system3);

} // namespace

} // namespace talvane::test
