/*
 * Appends the steps and results of Cramer's rule to a working, taking names and formulas from
 * parallel tables whose entry 0 belongs to the determinant. It does not clear the working first,
 * and four unknowns fill all five result places.
 */
#include "calculators/Cramer.h"

#include "numbers/Messages.h"

namespace {

// clang-format off
constexpr std::string_view kColumns[]   = {"",  "столбец x заменён свободными членами",
                                                "столбец y заменён свободными членами",
                                                "столбец z заменён свободными членами",
                                                "столбец m заменён свободными членами"};
constexpr std::string_view kResults[]   = {"Det", "X",      "Y",      "Z",      "M"};
constexpr std::string_view kQuotients[] = {"D",   "Dx / D", "Dy / D", "Dz / D", "Dm / D"};
// clang-format on

} // namespace

void AddCramerWorking(Working& working, bool zeroDeterminant, double det,
                      std::span<const double> numerators, std::span<const double> solutions)
{
    // The span's length sets the number of unknowns even for a zero determinant, when its elements
    // are not read.
    const std::size_t n = numerators.size();
    working.AddStep(kCramerStepNames[0], kColumns[0], det);
    if (zeroDeterminant) {
        working.AddResultMessage(kResults[0], kZeroDeterminant);
        for (std::size_t i = 1; i <= n; ++i)
            working.AddResultMessage(kResults[i], "");
        return;
    }
    // Names run one ahead of values: i = 1 pairs "Dx" with numerators[0].
    for (std::size_t i = 1; i <= n; ++i)
        working.AddStep(kCramerStepNames[i], kColumns[i], numerators[i - 1]);
    working.AddResult(kResults[0], kQuotients[0], det);
    for (std::size_t i = 1; i <= n; ++i)
        working.AddResult(kResults[i], kQuotients[i], solutions[i - 1]);
}
