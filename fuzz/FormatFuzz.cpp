// FormatResult and FormatMagnitude on any 64-bit pattern: a text of bounded length over a fixed
// alphabet, in one of the shapes the rules allow (the fixed form where the exponent calls for it,
// the exponent form with three exponent digits otherwise, no trailing zeros, a sign only on a
// negative value), close to the value, and the fixed text of its kind for a value that is not a
// finite number; and for every finite value exactly the text of the two-stage rule, written out
// once more here on the C library's exact conversion: the 17 significant digits of the value,
// cut to 6 (or 15) by the next digit alone.
//
// Input: up to 8 bytes, the double's bits (little-endian); or 'T' and 10 more bytes, which build
// a decimal tie for each format (its digits, a 5 after them, a decimal exponent) and check the
// doubles nearest to it and two steps either side. Near a tie a correctly rounded conversion
// and a shortest round-trip text both differ from the two-stage rule, in a few per cent of such
// doubles; random bit patterns almost never land there.

#include "FuzzSupport.h"

#include "numbers/NumberFormat.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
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

// The two-stage rule on its own: glibc's printf gives the exact 17-digit expansion (the program
// uses std::to_chars), the digits after `digits` decide by the first of them alone.
std::string TwoStageReference(double value, int digits)
{
    if (value == 0.0) {
        return "0";
    }
    char exact[40];
    std::snprintf(exact, sizeof exact, "%.16e", std::fabs(value)); // d.dddddddddddddddde±XX
    std::string expansion(1, exact[0]);
    expansion.append(exact + 2, 16);
    int exponent = std::atoi(std::strchr(exact, 'e') + 1);

    std::string kept = expansion.substr(0, static_cast<std::size_t>(digits));
    if (expansion[static_cast<std::size_t>(digits)] >= '5') {
        int k = digits - 1;
        while (k >= 0 && kept[static_cast<std::size_t>(k)] == '9') {
            kept[static_cast<std::size_t>(k--)] = '0';
        }
        if (k < 0) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exponent;
        } else {
            ++kept[static_cast<std::size_t>(k)];
        }
    }
    while (kept.size() > 1 && kept.back() == '0') {
        kept.pop_back();
    }

    std::string text = std::signbit(value) ? "-" : "";
    if (exponent < -4 || exponent >= digits) {
        text += kept[0];
        if (kept.size() > 1) {
            text += '.';
            text += kept.substr(1);
        }
        char tail[8];
        std::snprintf(tail, sizeof tail, "e%+04d", exponent);
        text += tail;
    } else if (exponent >= 0) {
        const auto whole = static_cast<std::size_t>(exponent + 1);
        std::string padded = kept;
        if (padded.size() < whole) {
            padded.append(whole - padded.size(), '0');
        }
        text += padded.substr(0, whole);
        if (padded.size() > whole) {
            text += '.';
            text += padded.substr(whole);
        }
    } else {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += kept;
    }
    return text;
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

    const std::string expected = TwoStageReference(value, format.digits);
    FUZZ_CHECK(text == expected, what() + ": the two-stage rule gives \"" + expected + "\"");
}

// The double nearest to the decimal tie `digits` digits, then 5, times 10^exponent, and the two
// doubles either side of it.
void CheckAroundTie(const Format& format, std::uint64_t mantissaBits, int exponentBits)
{
    std::uint64_t scale = 1;
    for (int k = 1; k < format.digits; ++k) {
        scale *= 10;
    }
    const std::uint64_t mantissa = scale + mantissaBits % (9 * scale); // exactly `digits` digits
    // From below the smallest subnormal to beyond the largest double.
    const int exponent = exponentBits % 660 - 345 - format.digits;
    char text[48];
    std::snprintf(text, sizeof text, "%llu5e%d", static_cast<unsigned long long>(mantissa),
                  exponent);
    double value = std::strtod(text, nullptr);
    for (int step = 0; step < 2; ++step) {
        value = std::nextafter(value, 0.0);
    }
    for (int step = 0; step < 5; ++step) {
        CheckFormat(format, value);
        CheckFormat(format, -value);
        value = std::nextafter(value, HUGE_VAL);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 11 && data[0] == 'T') {
        std::uint64_t mantissaBits = 0;
        std::memcpy(&mantissaBits, data + 1, sizeof mantissaBits);
        const int exponentBits = data[9] | (data[10] << 8);
        for (const Format& format : kFormats) {
            CheckAroundTie(format, mantissaBits, exponentBits);
        }
        return 0;
    }
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
    const double value = std::bit_cast<double>(bits);
    for (const Format& format : kFormats) {
        CheckFormat(format, value);
    }
    return 0;
}
