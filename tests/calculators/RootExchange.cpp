// The root calculator as the tests that hold for every calculator see it: its exchange
// table as the tests state it (M and N with their checks, then K, the sign of N last); the rest
// comes from the calculator's own tables and its row of the main window's table.

#include "calculators/RootDlg.h"
#include "tests/calculators/Calculators.h"

namespace talvane::test {

namespace {

Calculator root()
{
    Calculator c = describe<CRootDlg>();
    c.exchange = concat({allMagnitudes(c), allResults(c), allSigns(c)});
    return c;
}

[[maybe_unused]] const bool kRegistered = RegisterCalculator(root);

} // namespace

} // namespace talvane::test
