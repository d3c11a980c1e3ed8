#include "calculators/Power.h"

#include "calculators/Conventions.h"
#include "calculators/ExactHooks.h"
#include "calculators/WorkingText.h"

#include "numbers/SignedValue.h"

#include <cmath>
#include <limits>

double Power(double x, double y)
{
    // The order of these checks matters: a not-a-number base with a zero exponent is not 1, and
    // a zero exponent wins over an infinite or zero base.
    if (std::isnan(x) || std::isnan(y)) {
        return IndefiniteNaN();
    }
    if (y == 0.0) {
        return 1.0;
    }
    // (+-1) to an infinite power has no single limit, so the calculators show it as undefined.
    if (std::fabs(x) == 1.0 && std::isinf(y)) {
        return IndefiniteNaN();
    }
    // A zero base has no sign for the user ("--" on a zero magnitude still gives +0), so an odd
    // exponent must not bring out a -0 or a -infinity.
    if (x == 0.0 && std::isfinite(y)) {
        return y > 0.0 ? 0.0 : std::numeric_limits<double>::infinity();
    }
    // std::pow keeps the sign of a negative infinite base for an odd negative exponent, giving -0;
    // the limit of such a power is an unsigned 0.
    if (x == -std::numeric_limits<double>::infinity() && y < 0.0) {
        return 0.0;
    }
    return CanonicalResult(std::pow(x, y));
}

namespace {

constexpr OperandSpec kOperands[] = {
    {"A", true, kMaxMagnitude},
    {"n", true, kMaxMagnitude},
};

void Solve(std::span<const double> v, Working& working)
{
    working.Clear();
    working.AddResult("K", "A^n", Power(v[0], v[1]));
}

// A negative base or exponent in parentheses: "(−2)^3", "2^(−2)".
std::string Parenthesised(const std::string& operand)
{
    return operand.starts_with("−") ? "(" + operand + ")" : operand;
}

void Statement(std::span<const std::string> v, std::vector<std::string>& lines)
{
    lines.push_back("Степень: " + Parenthesised(v[0]) + "^" + Parenthesised(v[1]));
}

} // namespace

// The power shows no working: K is the power function's one call.
constinit const Exercise kPowerExercise = {
    .name = "power",
    .title = "Возведение в степень",
    .operands = kOperands,
    .solve = Solve,
    .statement = Statement,
    .summary = "K — число A в степени n",
    .helpOrder = 2,
    .exact = ExactPower,
};
