// The quadratic calculator's arithmetic on its own: the grouping of the formula decides the
// last bits, and whether a discriminant is exactly zero.

#include "calculators/Quadratic.h"
#include "tests/calculators/ExerciseCases.h"

#include "tests/calculators/OperandSweep.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(SolveQuadratic, KeepsTheGroupingOfTheFormula)
{
    // b·b − (c·a)·4 is exactly zero here although the roots are not "nice".
    const QuadraticRoots equal = SolveQuadratic(0.1, 0.2, 0.1);
    EXPECT_FALSE(equal.negativeDiscriminant);
    EXPECT_EQ(equal.x1, equal.x2);
    EXPECT_EQ(equal.x1, -1.0000000000000000);
    // x1 takes +√D, so for a negative a it is the smaller root.
    const QuadraticRoots negativeA = SolveQuadratic(-1, 0, 4);
    EXPECT_EQ(negativeA.x1, -2);
    EXPECT_EQ(negativeA.x2, 2);
}

TEST(SolveQuadratic, NotANumberDiscriminantTakesTheNegativeBranch)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(SolveQuadratic(inf, 0, 0).negativeDiscriminant); // 0 − (0·inf)·4
    EXPECT_TRUE(SolveQuadratic(1, 2, 5).negativeDiscriminant);
    EXPECT_FALSE(SolveQuadratic(1, 2, 1).negativeDiscriminant); // exactly 0
}

// The formula written out once more, on any coefficients: D = b·b − (c·a)·4, the message branch
// unless D >= 0, x1 = (√D − b) / (2a) and x2 = ((−b) − √D) / (2a); with and without the steps.
TEST(SolveQuadratic, FollowsItsFormulaOnManyCoefficients)
{
    using namespace talvane::sweep;
    OperandSource source;
    int failures = 0;
    for (int i = 0; i < kOperandSets; ++i) {
        const std::vector<double> v = source.next(3);
        const double a = v[0], b = v[1], c = v[2];
        const double d = b * b - (c * a) * 4;
        const bool negative = !(d >= 0);
        const double s = negative ? 0.0 : std::sqrt(d);
        QuadraticSteps steps{};
        const QuadraticRoots worked = SolveQuadratic(a, b, c, &steps);
        for (const QuadraticRoots& roots : {SolveQuadratic(a, b, c), worked}) {
            const bool holds = roots.negativeDiscriminant == negative &&
                               same(steps.discriminant, d) && same(steps.root, s) &&
                               (negative || (same(roots.x1, (s - b) / (2 * a)) &&
                                             same(roots.x2, ((-b) - s) / (2 * a))));
            if (!holds && ++failures <= 10) {
                ADD_FAILURE() << "SolveQuadratic of " << describe(v);
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

} // namespace

// The quadratic exercise's arithmetic, for the registry's tests: D, then √D where D ≥ 0.
namespace {

talvane::test::Arithmetic QuadraticArithmetic(std::span<const double> v)
{
    using talvane::test::Operand;
    QuadraticSteps steps{};
    const QuadraticRoots roots =
        SolveQuadratic(Operand("quadratic", v, "A"), Operand("quadratic", v, "B"),
                       Operand("quadratic", v, "C"), &steps);
    if (roots.negativeDiscriminant) {
        return {{steps.discriminant}, {}};
    }
    return {{steps.discriminant, steps.root}, {roots.x1, roots.x2}};
}

[[maybe_unused]] const bool kRegistered =
    talvane::test::RegisterExerciseCase({"quadratic", {"D", "√D"}, 1, QuadraticArithmetic});

} // namespace
