// The root calculator's arithmetic: the degree's reciprocal, rounded to a double, is the exponent
// of the power function, with that function's results for the special cases.

#include "calculators/Root.h"
#include "tests/calculators/ExerciseCases.h"

#include "calculators/Power.h"
#include "numbers/ResultText.h"
#include "numbers/SignedValue.h"
#include "tests/calculators/OperandSweep.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct RootCase
{
    double m;         // used without a sign
    double degree;    // the degree's magnitude...
    int sign;         // ...and its sign index, as the dialog forms the signed value
    std::string text; // what the result field shows
};

TEST(RootOfDegree, GivesTheTextsOfTheDialog)
{
    // clang-format off
    const std::vector<RootCase> cases = {
        {8,       3,      0, "2"},
        {27,      3,      0, "3"},
        {2,       2,      0, "1.41421"},
        {16,      4,      1, "0.5"},
        {999999,  999999, 0, "1.00001"},
        {0,       3,      0, "0"},
        {0,       3,      1, "1.#INF"},   // 0 to a negative power
        // Degree 0: the exponent is +infinity whichever sign is pressed (a zero stays +0).
        {5,       0,      0, "1.#INF"},
        {5,       0,      1, "1.#INF"},
        {0.5,     0,      0, "0"},
        {0,       0,      1, "0"},
        {1,       0,      0, "-1.#IND"},  // 1 to an infinite power has no single limit
        {1,       0,      1, "-1.#IND"},
        // Values a failed range check leaves in the members.
        {-8,      3,      0, "-1.#IND"},  // a negative base with a non-integer exponent
        {-8,      1,      0, "-8"},
        {7,       kInfinity, 0, "1"},     // exponent 1/inf = 0
        {7,       kInfinity, 1, "-1.#IND"}, // "--" turns infinity into not-a-number
        {-1,      -1,     -1, "-1"},      // no sign pressed counts as "+"
    };
    // clang-format on
    for (const RootCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m << " by " << c.degree << " sign " << c.sign);
        EXPECT_EQ(ResultText(RootOfDegree(c.m, SignedValue(c.degree, c.sign))), c.text);
    }
}

TEST(RootOfDegree, TheExponentIsTheRoundedReciprocal)
{
    RootSteps steps{};
    const double k = RootOfDegree(8, 3, &steps);
    EXPECT_EQ(steps.exponent, 1.0 / 3.0);
    EXPECT_EQ(ResultText(k), "2");

    RootOfDegree(5, SignedValue(0, 1), &steps);
    EXPECT_EQ(steps.exponent, kInfinity); // +0 from "--", never -infinity
    RootOfDegree(16, -4, &steps);
    EXPECT_EQ(steps.exponent, -0.25);
}

// On any M and degree: the exponent is 1.0 / degree rounded to a double, then the power
// function; with and without the steps.
TEST(RootOfDegree, IsThePowerOfTheRoundedReciprocalOnManyOperands)
{
    using namespace talvane::sweep;
    OperandSource source;
    int failures = 0;
    for (int i = 0; i < kOperandSets; ++i) {
        const std::vector<double> v = source.next(2);
        const double exponent = 1.0 / v[1];
        RootSteps steps{};
        const bool holds = same(RootOfDegree(v[0], v[1]), Power(v[0], exponent)) &&
                           same(RootOfDegree(v[0], v[1], &steps), Power(v[0], exponent)) &&
                           same(steps.exponent, exponent);
        if (!holds && ++failures <= 10) {
            ADD_FAILURE() << "RootOfDegree of " << describe(v);
        }
    }
    EXPECT_EQ(failures, 0);
}

} // namespace

// The root exercise's arithmetic, for the registry's tests: 1/N, then K.
namespace {

talvane::test::Arithmetic RootArithmetic(std::span<const double> v)
{
    using talvane::test::Operand;
    RootSteps steps{};
    const double k = RootOfDegree(Operand("root", v, "M"), Operand("root", v, "N"), &steps);
    return {{steps.exponent}, {k}};
}

[[maybe_unused]] const bool kRegistered =
    talvane::test::RegisterExerciseCase({"root", {"1/N"}, 0, RootArithmetic});

} // namespace
