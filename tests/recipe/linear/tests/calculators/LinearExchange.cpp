// The linear calculator as the tests that hold for every calculator see it: operand by operand,
// the magnitude with its check and then its sign; then X.

#include "calculators/LinearDlg.h"
#include "tests/calculators/Calculators.h"

namespace talvane::test {

namespace {

Calculator linear()
{
    Calculator c = describe<CLinearDlg>();
    c.exchange = concat({operandPairs(c), allResults(c)});
    return c;
}

[[maybe_unused]] const bool kRegistered = RegisterCalculator(linear);

} // namespace

} // namespace talvane::test
