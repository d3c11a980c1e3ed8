// The linear equation's arithmetic: X = (−B) / A, with no test of A = 0.

#include "calculators/Linear.h"
#include "tests/calculators/ExerciseCases.h"

#include <cmath>
#include <span>

#include <gtest/gtest.h>

namespace {

// 6 / 2 gives 3 and -2 / -4 gives 0.5. isinf accepts either sign of infinity, and isnan is needed
// because a NaN equals nothing, itself included.
TEST(Linear, TheRootIsMinusBOverA)
{
    EXPECT_EQ(SolveLinear(2, -6), 3);
    EXPECT_EQ(SolveLinear(-4, 2), 0.5);
    EXPECT_TRUE(std::isinf(SolveLinear(0, 1)));
    EXPECT_TRUE(std::isnan(SolveLinear(0, 0)));
}

talvane::test::Arithmetic LinearArithmetic(std::span<const double> v)
{
    using talvane::test::Operand;
    return {{}, {SolveLinear(Operand("linear", v, "A"), Operand("linear", v, "B"))}};
}

// Initialising this variable performs the registration, before main runs the tests.
[[maybe_unused]] const bool kRegistered =
    talvane::test::RegisterExerciseCase({"linear", {}, 0, LinearArithmetic});

} // namespace
