// The quadratic calculator's arithmetic on its own: the grouping of the formula decides the
// last bits, and whether a discriminant is exactly zero.

#include "calculators/Quadratic.h"

#include <cmath>
#include <limits>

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

} // namespace
