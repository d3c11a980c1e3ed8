#include "calculators/Power.h"

#include "calculators/Conventions.h"
#include "calculators/ExactHooks.h"
#include "calculators/WorkingText.h"

#include "numbers/SignedValue.h"

#include <mpfr.h>

#include <cmath>
#include <limits>

namespace {

// x^y rounded once, to the nearest double (ties to even), as the C library's pow is not: its
// result may be a few units in the last place off (mingw's by dozens), and then the two systems
// and even six shown digits differ. MPFR computes x^y exactly enough to round it right, here
// straight into the double format: 53 bits, and the double's exponent range with its subnormals,
// so that a tiny result is rounded once and not a second time on the way to a double.
double CorrectlyRoundedPower(double x, double y)
{
    // The exponent range is MPFR's state (the thread's), so it is put back as it was found. In
    // MPFR's terms a double's significand lies in [1/2, 1): the largest double is below 2^1024
    // and the least subnormal one is 2^-1074, 1/2 * 2^-1073.
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    // Numbers of the double's precision on the stack: no allocation for each power.
    MPFR_DECL_INIT(base, 53);
    MPFR_DECL_INIT(exponent, 53);
    MPFR_DECL_INIT(power, 53);
    mpfr_set_d(base, x, MPFR_RNDN);
    mpfr_set_d(exponent, y, MPFR_RNDN);
    const int ternary = mpfr_pow(power, base, exponent, MPFR_RNDN);
    mpfr_subnormalize(power, ternary, MPFR_RNDN);
    const double result = mpfr_get_d(power, MPFR_RNDN);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return result;
}

} // namespace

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
    // pow keeps the sign of a negative infinite base for an odd negative exponent, giving -0; the
    // limit of such a power is an unsigned 0.
    if (x == -std::numeric_limits<double>::infinity() && y < 0.0) {
        return 0.0;
    }
    return CanonicalResult(CorrectlyRoundedPower(x, y));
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

// Why K is not an ordinary number where it is not: one line for each kind of special value.
void Explain(std::span<const double> v, const Working& working, std::vector<std::string>& lines)
{
    const double a = v[0], n = v[1];
    const std::span<const WorkedValue> results = working.Results();
    if (results.empty() || !results[0].hasValue)
        return;
    const double k = results[0].value;
    if (a < 0 && std::isfinite(n) && n != std::trunc(n))
        lines.emplace_back("Отрицательное основание в дробной степени не имеет действительного "
                           "значения: степень не определена.");
    else if (a == 0 && n < 0)
        lines.emplace_back("0 в отрицательной степени — это 1, делённая на 0 в положительной "
                           "степени, то есть на 0: степень бесконечна.");
    else if (std::isinf(k) && std::isfinite(a) && std::isfinite(n))
        lines.emplace_back("Степень по модулю больше наибольшего числа double (около 1.8·10^308): "
                           "переполнение, бесконечность.");
    else if (k == 0 && a != 0 && std::isfinite(a) && std::isfinite(n))
        lines.emplace_back("Степень по модулю меньше наименьшего числа double (около "
                           "4.9·10^−324): она округлена до 0.");
}

} // namespace

// The power's working is K itself, the power function's one call, and why a special value is
// what it is.
constinit const Exercise kPowerExercise = {
    .name = "power",
    .title = "Возведение в степень",
    .spoken = "возведение в степень",
    .operands = kOperands,
    .solve = Solve,
    .statement = Statement,
    .explain = Explain,
    .summary = "K — число A в степени n",
    .helpOrder = 2,
    .exact = ExactPower,
};
