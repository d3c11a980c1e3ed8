// The power calculator as the tests that hold for every calculator see it: its exchange
// table as the tests state it (both signs first, then A and n with their checks, then K); the rest
// comes from the calculator's own tables and its row of the main window's table.

#include "calculators/PowerDlg.h"
#include "tests/calculators/Calculators.h"

namespace talvane::test {

namespace {

Calculator power()
{
    Calculator c = describe<CPowerDlg>();
    c.exchange = concat({allSigns(c), allMagnitudes(c), allResults(c)});
    return c;
}

[[maybe_unused]] const bool kRegistered = RegisterCalculator(power);

} // namespace

} // namespace talvane::test
