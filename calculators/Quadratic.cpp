#include "calculators/Quadratic.h"

#include "calculators/Conventions.h"
#include "numbers/Messages.h"

#include <cmath>

QuadraticRoots SolveQuadratic(double a, double b, double c, QuadraticSteps* steps)
{
    const double d = b * b - (c * a) * 4;
    if (steps)
        *steps = {d, 0};
    if (!(d >= 0))
        return {true, 0, 0};
    const double s = std::sqrt(d);
    if (steps)
        steps->root = s;
    return {false, (s - b) / (2 * a), ((-b) - s) / (2 * a)};
}

namespace {

// clang-format off
constexpr OperandSpec kOperands[] = {
    {"A", true, kMaxCoefficient},
    {"B", true, kMaxCoefficient},
    {"C", true, kMaxCoefficient},
};
// clang-format on

// The discriminant, then its root.
constexpr std::string_view kSteps[] = {"D", "√D"};

void Solve(std::span<const double> v, Working& working)
{
    working.Clear();
    QuadraticSteps steps{};
    const QuadraticRoots roots = SolveQuadratic(v[0], v[1], v[2], &steps);
    working.AddStep(kSteps[0], "B² − 4·A·C", steps.discriminant);
    if (roots.negativeDiscriminant) {
        working.AddResultMessage("X1", kNegativeDiscriminant);
        working.AddResultMessage("X2", kNegativeDiscriminant);
        return;
    }
    working.AddStep(kSteps[1], "", steps.root);
    working.AddResult("X1", "(−B + √D) / (2·A)", roots.x1);
    working.AddResult("X2", "(−B − √D) / (2·A)", roots.x2);
}

} // namespace

const Exercise kQuadraticExercise = {
    .name = "quadratic",
    .title = "Квадратное",
    .operands = kOperands,
    .solve = Solve,
    .summary = "корни X1, X2 уравнения A·x² + B·x + C = 0",
    .stepNames = kSteps,
    .helpOrder = 1,
};
