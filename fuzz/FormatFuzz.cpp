// FormatResult and FormatMagnitude on any 64-bit pattern: a text of bounded length over a fixed
// alphabet, in one of the shapes the rules allow (the fixed form where the exponent calls for it,
// the exponent form with three exponent digits otherwise, no trailing zeros, a sign only on a
// negative value), close to the value, and the fixed text of its kind for a value that is not a
// finite number.

#include "FuzzSupport.h"

#include "forms/NumberFormat.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

struct Format
{
    const char* name;
    std::string (*write)(double);
    int digits;
    std::size_t longest; // "-1.23457e-308", and the same with fifteen digits
};

constexpr Format kFormats[] = {
    {"FormatResult", FormatResult, 6, 13},
    {"FormatMagnitude", FormatMagnitude, 15, 22},
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

const char* NonFiniteText(std::uint64_t bits)
{
    const bool negative = (bits >> 63) != 0;
    const std::uint64_t fraction = bits & 0x000F'FFFF'FFFF'FFFF;
    if (fraction == 0) {
        return negative ? "-1.#INF" : "1.#INF";
    }
    if (bits == 0xFFF8'0000'0000'0000) {
        return "-1.#IND";
    }
    if ((fraction & 0x0008'0000'0000'0000) != 0) {
        return negative ? "-1.#QNAN" : "1.#QNAN";
    }
    return negative ? "-1.#SNAN" : "1.#SNAN";
}

// Checks the shape of the number that begins at `at`, and counts its significant digits (the
// zeros that fill a whole number up to its point included).
template<class What>
void CheckShape(const std::string& text, std::size_t at, const Format& format, int& significant,
                const What& what)
{
    const std::size_t e = text.find('e', at);
    const std::string mantissa =
        text.substr(at, e == std::string::npos ? std::string::npos : e - at);
    FUZZ_CHECK(!mantissa.empty() && IsDigit(mantissa.front()) && IsDigit(mantissa.back()),
               what() + ": the number must begin and end with a digit");
    const std::size_t point = mantissa.find('.');
    const std::string whole = mantissa.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : mantissa.substr(point + 1);
    FUZZ_CHECK(point == std::string::npos || !fraction.empty(),
               what() + ": a point with nothing after it");
    for (char c : whole + fraction) {
        FUZZ_CHECK(IsDigit(c), what() + ": a character that is no digit in the mantissa");
    }
    FUZZ_CHECK(fraction.empty() || fraction.back() != '0', what() + ": a trailing zero");

    if (e != std::string::npos) {
        // d[.ddd]e±ddd
        FUZZ_CHECK(whole.size() == 1 && whole[0] != '0',
                   what() + ": the exponent form needs one leading digit 1 to 9");
        const std::string exponent = text.substr(e + 1);
        FUZZ_CHECK(exponent.size() == 4 && (exponent[0] == '+' || exponent[0] == '-') &&
                       IsDigit(exponent[1]) && IsDigit(exponent[2]) && IsDigit(exponent[3]),
                   what() + ": the exponent must be a sign and three digits");
        const int value = std::atoi(exponent.c_str() + 1);
        FUZZ_CHECK(exponent != "-000", what() + ": a negative zero exponent");
        significant = static_cast<int>(1 + fraction.size());
        const int exponentValue = exponent[0] == '-' ? -value : value;
        FUZZ_CHECK(exponentValue < -4 || exponentValue >= format.digits,
                   what() + ": the exponent form for an exponent that the fixed form shows");
        FUZZ_CHECK(exponentValue >= -324 && exponentValue <= 308,
                   what() + ": an exponent beyond double");
        return;
    }

    // The fixed form: 0.000ddd, d.ddd or ddd, without leading zeros before the point.
    FUZZ_CHECK(whole == "0" || whole[0] != '0', what() + ": a leading zero");
    const std::string digits = whole == "0" ? fraction : whole + fraction;
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    FUZZ_CHECK(firstNonZero != std::string::npos, what() + ": a zero written other than as \"0\"");
    significant = static_cast<int>(digits.size() - firstNonZero);
    const int exponent =
        whole == "0" ? -static_cast<int>(firstNonZero) - 1 : static_cast<int>(whole.size()) - 1;
    FUZZ_CHECK(exponent >= -4 && exponent < format.digits,
               what() + ": the fixed form for an exponent that needs the exponent form");
}

void CheckFormat(const Format& format, double value)
{
    const std::uint64_t bits = fuzz::Bits(value);
    const std::string text = format.write(value);
    const auto what = [&] {
        return std::string(format.name) + "(" + fuzz::Describe(value) + ") = \"" + text + "\"";
    };

    FUZZ_CHECK(!text.empty() && text.size() <= format.longest, what() + ": length");
    if (!std::isfinite(value)) {
        FUZZ_CHECK(text == NonFiniteText(bits), what() + ": expected " + NonFiniteText(bits));
        return;
    }
    for (char c : text) {
        FUZZ_CHECK(IsDigit(c) || std::string_view("-+.e").find(c) != std::string_view::npos,
                   what() + ": alphabet");
    }
    if (value == 0.0) {
        FUZZ_CHECK(text == "0", what() + ": a zero of either sign is \"0\"");
        return;
    }
    const bool negative = std::signbit(value);
    FUZZ_CHECK((text[0] == '-') == negative, what() + ": the sign");
    int significant = 0;
    CheckShape(text, negative ? 1 : 0, format, significant, what);
    FUZZ_CHECK(significant >= 1 && significant <= format.digits, what() + ": significant digits");

    // The text is the value rounded to 17 digits and then to the digits shown, so it lies within
    // little more than half a unit of its last place; long double reads it back exactly enough.
    const long double shown = std::strtold(text.c_str(), nullptr);
    const long double error = std::fabs(shown - static_cast<long double>(value));
    const long double bound = std::fabs(static_cast<long double>(value)) * 0.6L *
                              std::pow(10.0L, static_cast<long double>(1 - format.digits));
    FUZZ_CHECK(error <= bound, what() + ": too far from the value");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
    const double value = std::bit_cast<double>(bits);
    for (const Format& format : kFormats) {
        CheckFormat(format, value);
    }
    return 0;
}
