#include "calculators/Power.h"
#include "tests/calculators/ExerciseCases.h"

#include "numbers/ResultText.h"
#include "tests/calculators/OperandSweep.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::uint64_t kIndefiniteBits = 0xFFF8000000000000;
const double kNaN = std::bit_cast<double>(kIndefiniteBits);
// Not-a-number values that differ from the indefinite one: they must not leak through.
const double kPositiveNaN = std::numeric_limits<double>::quiet_NaN();
const double kSignallingNaN = std::numeric_limits<double>::signaling_NaN();

struct PowerCase
{
    int row; // the rule that decides the result, from the first that matches
    double x;
    double y;
    double expected;
};

// Bit-exact: a +0 must not be -0, an infinity must have its sign and every not-a-number must be
// the indefinite one.
TEST(PowerTest, FollowsThePowerTableFirstMatchingRowFirst)
{
    const std::vector<PowerCase> cases = {
        {1, kNaN, 2.0, kNaN},
        {1, kPositiveNaN, 0.0, kNaN}, // std::pow gives 1
        {1, kSignallingNaN, 1.0, kNaN},
        {2, 1.0, kNaN, kNaN}, // std::pow gives 1
        {2, 2.0, kPositiveNaN, kNaN},
        {2, 0.0, kNaN, kNaN},
        {3, 0.0, 0.0, 1.0},
        {3, -0.0, -0.0, 1.0},
        {3, kInfinity, 0.0, 1.0},
        {3, -kInfinity, -0.0, 1.0},
        {3, -7.5, 0.0, 1.0},
        {4, 2.0, kInfinity, kInfinity},
        {4, -2.0, kInfinity, kInfinity},
        {4, 2.0, -kInfinity, 0.0},
        {4, -kInfinity, kInfinity, kInfinity},
        {4, -kInfinity, -kInfinity, 0.0},
        {5, 0.5, kInfinity, 0.0},
        {5, -0.5, -kInfinity, kInfinity},
        {5, 0.0, kInfinity, 0.0},
        {5, -0.0, -kInfinity, kInfinity},
        {6, 1.0, kInfinity, kNaN}, // std::pow gives 1
        {6, 1.0, -kInfinity, kNaN},
        {6, -1.0, kInfinity, kNaN},
        {6, -1.0, -kInfinity, kNaN},
        {7, kInfinity, 0.5, kInfinity},
        {7, kInfinity, -3.0, 0.0},
        {8, -kInfinity, 3.0, -kInfinity},
        {8, -kInfinity, 2.0, kInfinity},
        {8, -kInfinity, 0.5, kInfinity},
        {8, -kInfinity, -3.0, 0.0}, // std::pow gives -0
        {8, -kInfinity, -1.0, 0.0},
        {8, -kInfinity, -9007199254740991.0, 0.0}, // the largest odd integer among the doubles
        {8, -kInfinity, -2.0, 0.0},
        {8, -kInfinity, -0.5, 0.0},
        {8, -kInfinity, -1e300, 0.0},
        {9, 0.0, 3.0, 0.0},
        {9, -0.0, 3.0, 0.0}, // std::pow gives -0
        {9, 0.0, -2.0, kInfinity},
        {9, -0.0, -3.0, kInfinity}, // std::pow gives -infinity
        {9, -0.0, -0.5, kInfinity},
        {10, 2.0, 10.0, 1024.0},
        {10, 4.0, 0.5, 2.0},
        {10, 2.0, -2.0, 0.25},
        {10, 1.0, 12345.0, 1.0},
        {10, 10.0, 400.0, kInfinity},
        {10, 10.0, -400.0, 0.0},
        {10, 2.0, -1074.0, std::numeric_limits<double>::denorm_min()},
        // Rounded once, to the nearest double: where the exact power lies close to halfway
        // between two doubles, a pow that is a little off lands on the other one. The exact
        // values: 0.002^-10 = 9.76562499999999797...e26, 0.8^-3 = 1.95312499999999967...,
        // 0.2^-9 = 1953124.99999999902..., 3.2^-2 = 0.0976562499999999892... and
        // (-0.4)^-5 = -97.6562499999999729..., each base being the double nearest its decimal.
        {10, 2e-3, -10.0, 0x1.93e5939a08ce8p+89},
        {10, 0.8, -3.0, 0x1.f3fffffffffffp+0},
        {10, 0.2, -9.0, 0x1.dcd64fffffffcp+20},
        {10, 3.2, -2.0, 0x1.8ffffffffffffp-4},
        // Exact midpoints go to the even neighbour: 17^13 = 9904578032905937 and
        // 836132^3 = 584553862517691968, each halfway between two doubles.
        {10, 17.0, 13.0, 9904578032905936.0},
        {10, 836132.0, 3.0, 0x1.03981481ee62cp+59},
        // A subnormal result is rounded once, to the subnormal's coarser step: (2059 * 2^-1074)
        // to this power, a little below 1, is 2059.49999999999991892... * 2^-1074. Rounded to
        // 53 bits first, it would be the midpoint 2059.5, and then 2060 * 2^-1074.
        {10, 0x0.000000000080bp-1022, 0x1.fffff4f14a813p-1, 0x0.000000000080bp-1022},
        {10, 0.5, 1075.0, 0.0}, // half the least subnormal: a tie, to the even 0
        {10, 0.5, 1074.5, std::numeric_limits<double>::denorm_min()},
        {11, -2.0, 3.0, -8.0},
        {11, -2.0, 2.0, 4.0},
        {11, -2.0, -3.0, -0.125},
        {11, -1.0, 1e300, 1.0}, // every double this large is even
        {11, -10.0, 401.0, -kInfinity},
        {11, -10.0, -401.0, -0.0},
        {11, -0.4, -5.0, -0x1.869fffffffffep+6},
        {12, -8.0, 1.0 / 3.0, kNaN}, // a cube root is not a power of a negative base
        {12, -2.0, 0.5, kNaN},
        {12, -2.0, -2.5, kNaN},
    };
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << ": " << c.x << " ^ " << c.y);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(Power(c.x, c.y)),
                  std::bit_cast<std::uint64_t>(c.expected));
    }
}

// The six digits shown where a pow that is not correctly rounded gives the other side of a tie.
TEST(PowerTest, SixDigitTiesShowTheCorrectlyRoundedSide)
{
    struct TextCase
    {
        double x;
        double y;
        std::string text;
    };
    const std::vector<TextCase> cases = {
        {2e-3, -10.0, "9.76562e+026"}, {0.8, -3.0, "1.95312"},   {0.2, -9.0, "1.95312e+006"},
        {-0.4, -5.0, "-97.6562"},      {3.2, -2.0, "0.0976562"}, {17.0, 13.0, "9.90458e+015"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " ^ " << c.y);
        EXPECT_EQ(ResultText(Power(c.x, c.y)), c.text);
    }
}

// x^y to 256 bits, then rounded to a double, subnormals included, once: far more bits than it
// takes to decide the rounding to 53 (an exact midpoint such as 836132^3 is held exactly, and
// then goes to the even neighbour).
double NearestDoubleOfPower(double x, double y)
{
    mpfr_t base, exponent, power;
    mpfr_inits2(256, base, exponent, power, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_d(base, x, MPFR_RNDN);
    mpfr_set_d(exponent, y, MPFR_RNDN);
    mpfr_pow(power, base, exponent, MPFR_RNDN);
    const double result = mpfr_get_d(power, MPFR_RNDN);
    mpfr_clears(base, exponent, power, static_cast<mpfr_ptr>(nullptr));
    return result;
}

bool IsInteger(double y)
{
    return std::isfinite(y) && std::trunc(y) == y;
}

// Every double of magnitude 2^53 or more is even.
bool IsOddInteger(double y)
{
    return IsInteger(y) && std::fmod(y, 2.0) != 0.0;
}

// The power table written out once more, row by row, the first matching row deciding: the
// number of the row and the result it gives.
PowerCase MatchingRow(double x, double y)
{
    if (std::isnan(x)) {
        return {1, x, y, kNaN};
    }
    if (std::isnan(y)) {
        return {2, x, y, kNaN};
    }
    if (y == 0.0) {
        return {3, x, y, 1.0};
    }
    if (std::isinf(y)) {
        const double size = std::fabs(x);
        if (size > 1.0) {
            return {4, x, y, y > 0.0 ? kInfinity : 0.0};
        }
        if (size < 1.0) {
            return {5, x, y, y > 0.0 ? 0.0 : kInfinity};
        }
        return {6, x, y, kNaN};
    }
    if (x == kInfinity) {
        return {7, x, y, y > 0.0 ? kInfinity : 0.0};
    }
    if (x == -kInfinity) {
        if (y > 0.0) {
            return {8, x, y, IsOddInteger(y) ? -kInfinity : kInfinity};
        }
        return {8, x, y, 0.0};
    }
    if (x == 0.0) {
        return {9, x, y, y > 0.0 ? 0.0 : kInfinity};
    }
    if (x > 0.0) {
        // x^y rounded once to the nearest double, overflow and underflow included.
        return {10, x, y, NearestDoubleOfPower(x, y)};
    }
    if (IsInteger(y)) {
        const double size = NearestDoubleOfPower(-x, y);
        return {11, x, y, IsOddInteger(y) ? -size : size};
    }
    return {12, x, y, kNaN};
}

// Every pair of the values where a row changes, and many more operands: raw bit patterns and
// what the fields give.
TEST(PowerTest, FollowsThePowerTableOnManyOperands)
{
    using namespace talvane::sweep;
    std::vector<std::vector<double>> pairs;
    for (const double x : specialValues()) {
        for (const double y : specialValues()) {
            pairs.push_back({x, y});
        }
    }
    OperandSource source;
    for (int i = 0; i < kOperandSets; ++i) {
        pairs.push_back(source.next(2));
    }
    int failures = 0;
    for (const std::vector<double>& pair : pairs) {
        const PowerCase row = MatchingRow(pair[0], pair[1]);
        const double result = Power(pair[0], pair[1]);
        // Bit for bit: every not-a-number is the indefinite one.
        if (!sameBits(result, row.expected) && ++failures <= 10) {
            ADD_FAILURE() << "Power of " << describe(pair) << " = " << describe({&result, 1})
                          << ", row " << row.row << " gives " << describe({&row.expected, 1});
        }
    }
    EXPECT_EQ(failures, 0);
}

} // namespace

// The power exercise's arithmetic, for the registry's tests: no steps, K.
namespace {

talvane::test::Arithmetic PowerArithmetic(std::span<const double> v)
{
    using talvane::test::Operand;
    return {{}, {Power(Operand("power", v, "A"), Operand("power", v, "n"))}};
}

[[maybe_unused]] const bool kRegistered =
    talvane::test::RegisterExerciseCase({"power", {}, 0, PowerArithmetic});

} // namespace
