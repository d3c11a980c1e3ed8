/*
 * Computes the root of A·x + B = 0 and offers it as the exercise record kLinearExercise. Solve and
 * Statement receive their operands in the order of kOperands, so v[0] is A and v[1] is B in both.
 */
#include "calculators/Linear.h"

#include "calculators/Conventions.h"
#include "calculators/WorkingText.h"
#include "numbers/SignedValue.h"

double SolveLinear(double a, double b)
{
    return CanonicalResult((-b) / a);
}

namespace {

constexpr OperandSpec kOperands[] = {
    {"A", true, kMaxMagnitude},
    {"B", true, kMaxMagnitude},
};

void Solve(std::span<const double> v, Working& working)
{
    working.Clear();
    working.AddResult("X", "−B / A", SolveLinear(v[0], v[1]));
}

void Statement(std::span<const std::string> v, std::vector<std::string>& lines)
{
    std::string line = "Уравнение: ";
    AppendTerm(line, v[0], "x", true);
    AppendTerm(line, v[1], "", false);
    line += " = 0";
    lines.push_back(std::move(line));
}

} // namespace

// constinit demands constant initialisation, so static initialisers elsewhere can read this record
// whatever order they run in.
constinit const Exercise kLinearExercise = {
    .name = "linear",
    .title = "Линейное",
    .operands = kOperands,
    .solve = Solve,
    .statement = Statement,
    .summary = "корень X уравнения A·x + B = 0",
    .helpOrder = 6,
};
