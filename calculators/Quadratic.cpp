/*
 * Solves A·x² + B·x + C = 0 in real numbers and puts the solution into words. SolveQuadratic does
 * the arithmetic, and Solve records its discriminant, root and results in a Working. Explain reads
 * the discriminant back from that Working, so Solve must have filled it first.
 */
#include "calculators/Quadratic.h"

#include "calculators/Conventions.h"
#include "calculators/ExactHooks.h"
#include "calculators/WorkingText.h"
#include "numbers/Messages.h"

#include <cmath>

QuadraticRoots SolveQuadratic(double a, double b, double c, QuadraticSteps* steps)
{
    const double d = b * b - (c * a) * 4;
    // Stored before the early return, so the caller gets the discriminant even when there are no
    // real roots.
    if (steps)
        *steps = {d, 0};
    // Written as a negation because a comparison with a not-a-number is false: d < 0 would let
    // that case through.
    if (!(d >= 0))
        return {true, 0, 0};
    const double s = std::sqrt(d);
    if (steps)
        steps->root = s;
    // For 1, −3, 2: d = 1, s = 1, x1 = (1 + 3) / 2 = 2, x2 = (3 − 1) / 2 = 1. With a negative a,
    // x1 is the smaller root.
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
constexpr std::string_view kMessages[] = {kNegativeDiscriminant};

void Solve(std::span<const double> v, Working& working)
{
    working.Clear();
    QuadraticSteps steps{};
    const QuadraticRoots roots = SolveQuadratic(v[0], v[1], v[2], &steps);
    // Added first, before the branch: Explain takes D from step 0 in both cases.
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

void Statement(std::span<const std::string> v, std::vector<std::string>& lines)
{
    std::string line = "Уравнение: ";
    AppendTerm(line, v[0], "x²", true);
    AppendTerm(line, v[1], "x", false);
    AppendTerm(line, v[2], "", false);
    line += " = 0";
    lines.push_back(std::move(line));
}

// Where the message stands, the roots the calculator does not give: the complex pair. Where A is
// 0, why the roots came out as they did.
void Explain(std::span<const double> v, const Working& working, std::vector<std::string>& lines)
{
    const double a = v[0], b = v[1];
    const double d = working.Steps()[0].value;
    // A is not 0 here, since A = 0 cannot give a negative D.
    if (d < 0) {
        const double re = (-b) / (2 * a);
        const double im = std::sqrt(-d) / (2 * a);
        // The ± covers both signs, so the sign im takes from A is dropped. For 1, 2, 5: D = −16,
        // giving −1 ± 2·i.
        lines.push_back("X1,2 = −B/(2·A) ± i·√(−D)/(2·A) = " + FormulaNumber(re) + " ± " +
                        FormulaNumber(std::fabs(im)) + "·i");
    }
    if (a == 0)
        lines.emplace_back("При A = 0 уравнение не квадратное: знаменатель 2·A равен 0.");
}

} // namespace

constinit const Exercise kQuadraticExercise = {
    .name = "quadratic",
    .title = "Квадратное",
    .spoken = "квадратное уравнение",
    .operands = kOperands,
    .solve = Solve,
    .statement = Statement,
    .explain = Explain,
    .summary = "корни X1, X2 уравнения A·x² + B·x + C = 0",
    .stepNames = kSteps,
    .helpOrder = 1,
    .messages = kMessages,
    .exact = ExactQuadratic,
};
