#include "numbers/NumberFormat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

constexpr std::uint64_t kSignBit = 0x8000'0000'0000'0000;
constexpr std::uint64_t kQuietBit = 0x0008'0000'0000'0000;
constexpr std::uint64_t kFractionBits = 0x000F'FFFF'FFFF'FFFF;
// The not-a-number that invalid operations such as 0/0 produce: sign set, only the quiet bit in
// the fraction. It has a text of its own.
constexpr std::uint64_t kIndefiniteBits = 0xFFF8'0000'0000'0000;

// Significant digits of the exact conversion: enough to tell every double apart.
constexpr int kExactDigits = 17;

// The longest text that std::string holds without allocating; every result text fits.
constexpr std::size_t kShortText = 15;

const char* NonFiniteText(double value, std::uint64_t bits)
{
    const bool negative = (bits & kSignBit) != 0;
    if (std::isinf(value)) {
        return negative ? "-1.#INF" : "1.#INF";
    }
    if (bits == kIndefiniteBits) {
        return "-1.#IND";
    }
    if ((bits & kQuietBit) != 0) {
        return negative ? "-1.#QNAN" : "1.#QNAN";
    }
    return negative ? "-1.#SNAN" : "1.#SNAN";
}

// The leading significant digits of a finite nonzero value and the decimal exponent of the first
// one; the digits past `count` are zeros.
struct Digits
{
    char digit[kExactDigits];
    int count;
    int exponent;

    char At(int index) const { return index < count ? digit[index] : '0'; }
};

// Reads to_chars' scientific form, d[.ddd]e±XX[X]. Everything here moves single bytes: a wider
// load of bytes that were only just stored one by one stalls the processor long enough to show in
// the formatter's time.
void ReadScientific(const char* text, const char* end, Digits& digits)
{
    digits.count = 0;
    digits.digit[digits.count++] = text[0];
    const char* p = text + 1;
    if (*p == '.') {
        for (++p; *p != 'e'; ++p) {
            digits.digit[digits.count++] = *p;
        }
    }
    const bool negative = p[1] == '-';
    int exponent = 0;
    for (p += 2; p != end; ++p) {
        exponent = exponent * 10 + (*p - '0');
    }
    digits.exponent = negative ? -exponent : exponent;
}

// The result is decided by the 17-digit expansion of the value. Getting it from to_chars with a
// precision is exact but slow; the shortest text S that reads back as the same double is much
// faster and gives the same leading `precision` digits and the same deciding digit after them in
// all but a few cases, which take the exact conversion. With n the number of digits of S and u the
// unit of the 16th significant digit of the value:
// - n == 17: S is the value rounded to 17 digits, since that always reads back.
// - n == 16: S is the value rounded to 16 digits (the nearest 16-digit decimal reads back if any
//   does), so S and the expansion differ by less than 0.6u: only the 16th digit can drop by one.
// - n <= 15: S lies within half a unit in the last place of the value, less than 1.2u, and so
//   does the expansion. If n <= precision, a drop turns the zeros that pad S into 9s that round
//   back up to S; if n >= precision + 2, the last digit of S takes up the change.
// So the result differs only when the deciding digit is the last digit of S, is 5, and drops to
// 4. The bounds hold for doubles whose neighbours lie equally far on both sides: subnormal values
// (coarser relative spacing) and, with 16 digits, powers of two (the neighbour below is closer)
// take the exact conversion too.
void ReadSignificantDigits(double magnitude, int precision, Digits& digits)
{
    char text[32];
    const char* end =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr;
    ReadScientific(text, end, digits);
    const bool powerOfTwo = (std::bit_cast<std::uint64_t>(magnitude) & kFractionBits) == 0;
    const bool shortestDecides = magnitude >= std::numeric_limits<double>::min() &&
                                 !(digits.count == 16 && powerOfTwo) &&
                                 !(digits.count == precision + 1 && digits.digit[precision] == '5');
    if (!shortestDecides) {
        end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific,
                            kExactDigits - 1)
                  .ptr;
        ReadScientific(text, end, digits);
    }
}

// Writes a finite nonzero value with `precision` significant digits (at most 15).
//
// The value's 17-digit expansion is cut to `precision` digits by the next digit alone. That
// two-stage rounding is what the users' results have always shown: a double just below a tie,
// such as the one nearest to 0.1234565, still rounds away from zero (0.123457), and 1953125 gives
// 1.95313e+006.
std::string FormatFinite(double value, int precision)
{
    Digits digits;
    ReadSignificantDigits(std::fabs(value), precision, digits);
    int exponent = digits.exponent;

    const bool roundUp = digits.At(precision) >= '5';
    digits.count = std::min(digits.count, precision);
    if (roundUp) {
        int k = precision - 1;
        while (k >= 0 && digits.At(k) == '9') {
            --k;
        }
        if (k < 0) {
            digits.digit[0] = '1';
            digits.count = 1;
            ++exponent;
        } else {
            digits.digit[k] = static_cast<char>(digits.At(k) + 1);
            digits.count = k + 1;
        }
    }
    while (digits.count > 1 && digits.digit[digits.count - 1] == '0') {
        --digits.count;
    }
    const int count = digits.count;

    // The text is laid out in place in the string, which keeps every result in its own buffer.
    const bool negative = std::signbit(value);
    const bool exponentForm = exponent < -4 || exponent >= precision;
    std::size_t length = negative ? 1 : 0;
    if (exponentForm) {
        length += (count > 1 ? count + 1 : 1) + 5;
    } else if (exponent >= 0) {
        length += count > exponent + 1 ? count + 1 : exponent + 1;
    } else {
        length += 1 - exponent + count;
    }
    std::string result(kShortText, '0');
    result.resize(length);
    char* out = result.data();

    if (negative) {
        *out++ = '-';
    }
    if (exponentForm) {
        *out++ = digits.digit[0];
        if (count > 1) {
            *out++ = '.';
            for (int k = 1; k < count; ++k) {
                *out++ = digits.digit[k];
            }
        }
        *out++ = 'e';
        *out++ = exponent < 0 ? '-' : '+';
        // Exponents of doubles stay within three digits, which is how many are always written.
        const int magnitude = exponent < 0 ? -exponent : exponent;
        *out++ = static_cast<char>('0' + magnitude / 100);
        *out++ = static_cast<char>('0' + magnitude / 10 % 10);
        *out++ = static_cast<char>('0' + magnitude % 10);
    } else if (exponent >= 0) {
        for (int k = 0; k <= exponent; ++k) {
            *out++ = digits.At(k);
        }
        if (count > exponent + 1) {
            *out++ = '.';
            for (int k = exponent + 1; k < count; ++k) {
                *out++ = digits.digit[k];
            }
        }
    } else {
        *out++ = '0';
        *out++ = '.';
        for (int k = exponent + 1; k < 0; ++k) {
            *out++ = '0';
        }
        for (int k = 0; k < count; ++k) {
            *out++ = digits.digit[k];
        }
    }
    return result;
}

std::string FormatSignificant(double value, int precision)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if (!std::isfinite(value)) {
        return NonFiniteText(value, bits);
    }
    // A negative zero is shown as "0": a sign on a zero would only puzzle the user.
    if (value == 0.0) {
        return "0";
    }
    return FormatFinite(value, precision);
}

} // namespace

std::string FormatResult(double value)
{
    return FormatSignificant(value, 6);
}

std::string FormatMagnitude(double value)
{
    return FormatSignificant(value, 15);
}
