#pragma once

// Operands for the properties of the arithmetic, many at a time and from a fixed seed, so that
// a failure names its operands and comes back on every run: any bit pattern, the values where a
// rule of the arithmetic changes, and the signed values that a calculator's fields give.

#include "numbers/SignedValue.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace talvane::sweep {

// How many operand sets a property is checked on.
inline constexpr int kOperandSets = 100000;

inline bool sameBits(double actual, double expected)
{
    return std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected);
}

// The same double bit for bit; any two not-a-numbers count as the same, since the arithmetic
// hands its results on raw and only the result text decides which not-a-number is shown.
inline bool same(double actual, double expected)
{
    if (std::isnan(actual) || std::isnan(expected)) {
        return std::isnan(actual) && std::isnan(expected);
    }
    return sameBits(actual, expected);
}

// "0x3ff8000000000000 (1.5)" for each operand, for a failure message.
inline std::string describe(std::span<const double> operands)
{
    std::string text;
    for (const double x : operands) {
        char item[64];
        std::snprintf(item, sizeof item, "%s0x%016llx (%.17g)", text.empty() ? "" : " ",
                      static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(x)), x);
        text += item;
    }
    return text;
}

inline const std::vector<double>& specialValues()
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    static const std::vector<double> values = {
        0.0,
        -0.0,
        0.5,
        -0.5,
        1.0,
        -1.0,
        2.0,
        -2.0,
        3.0,
        -3.0,
        2.5,
        -2.5,
        0.1,
        1.0 / 3.0,
        999999.0,
        -999999.0,
        9999999.0,
        9007199254740991.0, // the largest odd integer among the doubles
        -9007199254740991.0,
        9007199254740992.0,
        1e300,
        -1e300,
        std::numeric_limits<double>::max(),
        std::numeric_limits<double>::min(),
        std::numeric_limits<double>::denorm_min(),
        -std::numeric_limits<double>::denorm_min(),
        inf,
        -inf,
        IndefiniteNaN(),
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::signaling_NaN(),
    };
    return values;
}

// Each operand, one at a time: a quarter any bit pattern, a quarter a special value, and half
// what a field gives, a magnitude up to the larger bound with its sign index (-1, 0 or 1).
class OperandSource
{
public:
    double next()
    {
        switch (m_random() % 4) {
        case 0:
            return std::bit_cast<double>(m_random());
        case 1:
            return specialValues()[m_random() % specialValues().size()];
        default:
            break;
        }
        double magnitude = 0;
        switch (m_random() % 3) {
        case 0:
            magnitude = static_cast<double>(m_random() % 10);
            break;
        case 1:
            magnitude = static_cast<double>(m_random() % 10000000);
            break;
        default:
            // A decimal with up to six digits after the point, as typed.
            magnitude = static_cast<double>(m_random() % 10000000) /
                        std::pow(10.0, static_cast<double>(m_random() % 7));
            break;
        }
        return SignedValue(magnitude, static_cast<int>(m_random() % 3) - 1);
    }

    std::vector<double> next(std::size_t count)
    {
        std::vector<double> operands(count);
        for (double& x : operands) {
            x = next();
        }
        return operands;
    }

private:
    std::mt19937_64 m_random{20260101};
};

} // namespace talvane::sweep
