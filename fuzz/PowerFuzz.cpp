// Power on any two doubles, raw or as the power calculator forms them from its fields and sign
// pairs: every row of the power table as a property, the first matching row deciding, and every
// not-a-number the one that invalid operations give.

#include "FuzzSupport.h"

#include "calculators/Power.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::uint64_t kIndefiniteBits = 0xFFF8'0000'0000'0000;

bool IsInteger(double y)
{
    return std::isfinite(y) && std::trunc(y) == y;
}

// Every double of magnitude 2^53 or more is even.
bool IsOddInteger(double y)
{
    return IsInteger(y) && std::fmod(y, 2.0) != 0.0;
}

struct Row
{
    int number;
    double result;
};

// The first row of the power table that matches, and the result it gives.
Row MatchingRow(double x, double y)
{
    const double nan = std::bit_cast<double>(kIndefiniteBits);
    if (std::isnan(x)) {
        return {1, nan};
    }
    if (std::isnan(y)) {
        return {2, nan};
    }
    if (y == 0.0) {
        return {3, 1.0};
    }
    if (std::isinf(y)) {
        const double size = std::fabs(x);
        if (size > 1.0) {
            return {4, y > 0.0 ? kInfinity : 0.0};
        }
        if (size < 1.0) {
            return {5, y > 0.0 ? 0.0 : kInfinity};
        }
        return {6, nan};
    }
    if (x == kInfinity) {
        return {7, y > 0.0 ? kInfinity : 0.0};
    }
    if (x == -kInfinity) {
        if (y > 0.0) {
            return {8, IsOddInteger(y) ? -kInfinity : kInfinity};
        }
        return {8, 0.0};
    }
    if (x == 0.0) {
        return {9, y > 0.0 ? 0.0 : kInfinity};
    }
    if (x > 0.0) {
        // x^y as the C library rounds it, overflow and underflow included.
        return {10, std::pow(x, y)};
    }
    if (IsInteger(y)) {
        const double size = std::pow(-x, y);
        return {11, IsOddInteger(y) ? -size : size};
    }
    return {12, nan};
}

void CheckPowerTable(double x, double y)
{
    const double result = Power(x, y);
    const auto what = [&] {
        return "Power(" + fuzz::Describe(x) + ", " + fuzz::Describe(y) +
               ") = " + fuzz::Describe(result);
    };
    FUZZ_CHECK(!std::isnan(result) || fuzz::Bits(result) == kIndefiniteBits,
               what() + ", not the invalid-operation NaN");
    const Row row = MatchingRow(x, y);
    FUZZ_CHECK(fuzz::Bits(result) == fuzz::Bits(row.result),
               what() + ", row " + std::to_string(row.number) + " gives " +
                   fuzz::Describe(row.result));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto operands = fuzz::ReadOperands<2>(data, size);
    CheckPowerTable(operands.value[0], operands.value[1]);
    return 0;
}
