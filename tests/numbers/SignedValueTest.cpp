/*
 * Checks bit for bit how a magnitude and the index of the pressed sign button become one signed
 * value, and how a NaN of any kind is replaced by a single one. Bits turns results into integers
 * before they are compared, because == would take -0 for +0 and would never match two NaNs.
 */
#include "numbers/SignedValue.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Sign bit set, exponent all ones and only the top fraction bit set: a quiet NaN with no payload.
constexpr std::uint64_t kIndefiniteBits = 0xFFF8000000000000;

std::uint64_t Bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

struct SignCase
{
    double magnitude;
    // Only 1 negates; 0, -1 and 2 leave the magnitude as it is, down to the sign of a zero.
    int signIndex;
    double expected;
};

TEST(SignedValueTest, NegatesOnlyWithTheMinusButtonPressed)
{
    // The expected values for index 1 are those of x - 2x: 5 - 10 = -5, and 0 - 0 = +0 where a
    // plain negation would give -0.
    const double max = std::numeric_limits<double>::max();
    const double tiny = std::numeric_limits<double>::denorm_min();
    const std::vector<SignCase> cases = {
        {5.0, 1, -5.0},
        {-5.0, 1, 5.0}, // a magnitude typed as -5 turns positive
        {1.0 / 3.0, 1, -1.0 / 3.0},
        {999999.0, 1, -999999.0},
        {0.0, 1, 0.0}, // +0, never -0: a division by it must give +infinity
        {-0.0, 1, 0.0},
        {tiny, 1, -tiny},
        {5.0, 0, 5.0},
        {5.0, -1, 5.0},
        {5.0, 2, 5.0},
        {-0.0, 0, -0.0},
        {kInfinity, 0, kInfinity},
        {kInfinity, -1, kInfinity},
        {kInfinity, 2, kInfinity},
        {-kInfinity, 0, -kInfinity},
    };
    for (const SignCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.magnitude << " with sign index " << c.signIndex);
        EXPECT_EQ(Bits(SignedValue(c.magnitude, c.signIndex)), Bits(c.expected));
    }
    // Doubling the largest magnitude overflows first, so it does not come back negated.
    EXPECT_EQ(Bits(SignedValue(max, 1)), Bits(-kInfinity));
}

TEST(SignedValueTest, TurnsAnInfiniteMagnitudeIntoTheIndefiniteNaN)
{
    // Infinity less infinity is an invalid operation, so neither sign of infinity survives.
    EXPECT_EQ(Bits(SignedValue(kInfinity, 1)), kIndefiniteBits);
    EXPECT_EQ(Bits(SignedValue(-kInfinity, 1)), kIndefiniteBits);
}

TEST(SignedValueTest, CanonicalResultReplacesEveryNaNAndKeepsNumbers)
{
    EXPECT_EQ(Bits(IndefiniteNaN()), kIndefiniteBits);
    // Volatile keeps the compiler from folding 0/0, so the division really runs.
    volatile double zero = 0.0;
    const std::vector<double> nans = {
        zero / zero,
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::signaling_NaN(),
        std::bit_cast<double>(std::uint64_t{0xFFF8000000000001}),
    };
    for (double nan : nans) {
        SCOPED_TRACE(testing::Message() << std::hex << Bits(nan));
        EXPECT_EQ(Bits(CanonicalResult(nan)), kIndefiniteBits);
    }
    for (double number : {0.0, -0.0, 1.5, -kInfinity, std::numeric_limits<double>::denorm_min()}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(Bits(CanonicalResult(number)), Bits(number));
    }
}

} // namespace
