// The quadratic calculator as the tests that hold for every calculator see it: its exchange
// table as the tests state it (the three magnitudes, each with its range check, then the three
// signs, then X1 and X2); the rest comes from the calculator's own tables and its row of the main
// window's table.

#include "calculators/QuadraticDlg.h"
#include "tests/calculators/Calculators.h"

namespace talvane::test {

namespace {

Calculator quadratic()
{
    Calculator c = describe<CQuadraticDlg>();
    c.exchange = concat({allMagnitudes(c), allSigns(c), allResults(c)});
    return c;
}

[[maybe_unused]] const bool kRegistered = RegisterCalculator(quadratic);

} // namespace

} // namespace talvane::test
