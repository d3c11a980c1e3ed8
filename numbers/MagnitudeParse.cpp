#include "numbers/MagnitudeParse.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// No decimal needs more significant digits than this to round to the right double: the longest
// halfway point between two doubles has 767. Digits beyond are summed up in one sticky digit.
constexpr std::size_t kKeptDigits = 800;

// Digit counts and exponents stop growing here. No text is that long, and an exponent that large
// is out of range whatever the digits are, so saturating changes no result; the sums below stay
// far from the limits of std::int64_t.
constexpr std::int64_t kCountLimit = 100'000'000'000'000'000; // 1e17

// Beyond these decimal exponents of the first significant digit the result is decided without
// converting: at least 1e309 overflows, at most 9.99...e-309 is below the smallest normal double.
constexpr std::int64_t kHighestExponent = 308;
constexpr std::int64_t kLowestExponent = -308;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsExponentLetter(char c)
{
    return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

// The exact decimal expansion of the smallest normal double, 2^-1022, as significant digits
// without trailing zeros (there are 715), the first at decimal exponent -308.
std::string_view SmallestNormalDigits()
{
    static const std::string digits = [] {
        char text[kKeptDigits + 16];
        const char* end =
            std::to_chars(text, text + sizeof text, std::numeric_limits<double>::min(),
                          std::chars_format::scientific, static_cast<int>(kKeptDigits) - 1)
                .ptr;
        std::string result;
        for (const char* p = text; p != end && *p != 'e'; ++p) {
            if (*p != '.') {
                result += *p;
            }
        }
        while (!result.empty() && result.back() == '0') {
            result.pop_back();
        }
        return result;
    }();
    return digits;
}

void Bump(std::int64_t& count)
{
    if (count < kCountLimit) {
        ++count;
    }
}

// The significant digits of the mantissa, without leading zeros, and where the point goes.
class CDigits
{
public:
    void Take(char c, bool inFraction)
    {
        if (m_nKept == 0) {
            if (c == '0') {
                if (inFraction) {
                    Bump(m_nLeadingFractionZeros);
                }
                return;
            }
        }
        if (!inFraction) {
            Bump(m_nIntegerDigits);
        }
        if (m_nKept < kKeptDigits) {
            m_digits[m_nKept++] = c;
        } else if (c != '0') {
            m_bDropped = true;
        }
    }

    bool IsZero() const { return m_nKept == 0; }

    // Decimal exponent of the first significant digit before any exponent part: 1 for 12.5,
    // -3 for 0.001.
    std::int64_t FirstDigitExponent() const
    {
        return m_nIntegerDigits > 0 ? m_nIntegerDigits - 1 : -(m_nLeadingFractionZeros + 1);
    }

    // Converts the digits with the first one at decimal exponent firstExponent, which the caller
    // has kept within the range of normal doubles.
    double Convert(int firstExponent)
    {
        std::size_t count = m_nKept;
        if (m_bDropped) {
            // Any nonzero tail lies strictly between the kept digits and the next value up, as
            // does a single 1 appended; no rounding boundary of a double falls in between.
            m_digits[count++] = '1';
        } else {
            while (count > 1 && m_digits[count - 1] == '0') {
                --count;
            }
        }
        char* end = m_digits + count;
        *end++ = 'e';
        const int lastExponent = firstExponent - static_cast<int>(count - 1);
        end = std::to_chars(end, m_digits + sizeof m_digits, lastExponent).ptr;

        double value = 0.0;
        const auto [ptr, ec] = std::from_chars(m_digits, end, value);
        if (ec == std::errc::result_out_of_range) {
            return firstExponent >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
        // A number below the smallest normal double reads as 0: such a value is too small to
        // carry on computing with. The rounded value cannot tell for a decimal within half a
        // subnormal step below that double, which rounds up to it, so there the digits decide;
        // without trailing zeros on either side, and with the same first exponent, comparing them
        // as strings compares the numbers.
        const double smallest = std::numeric_limits<double>::min();
        if (value < smallest ||
            (value == smallest && std::string_view(m_digits, count) < SmallestNormalDigits())) {
            return 0.0;
        }
        return value;
    }

private:
    // Room for the kept digits, the sticky digit, "e" and an exponent down to -1108.
    char m_digits[kKeptDigits + 1 + 16];
    std::size_t m_nKept = 0;
    bool m_bDropped = false;
    std::int64_t m_nIntegerDigits = 0;
    std::int64_t m_nLeadingFractionZeros = 0;
};

} // namespace

std::optional<double> ParseMagnitude(std::string_view text)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && IsBlank(text[i])) {
        ++i;
    }
    // A zero is only accepted when it is written with a leading "0": "-0", ".0" or "e5" are the
    // half-typed texts of other numbers.
    const bool startsWithZero = i < n && text[i] == '0';

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    CDigits digits;
    bool anyDigit = false;
    for (; i < n && IsDigit(text[i]); ++i) {
        digits.Take(text[i], false);
        anyDigit = true;
    }
    if (i < n && text[i] == '.') {
        ++i;
        for (; i < n && IsDigit(text[i]); ++i) {
            digits.Take(text[i], true);
            anyDigit = true;
        }
    }
    if (!anyDigit) {
        return std::nullopt;
    }

    // An exponent letter belongs to the number only when a digit follows it (after its sign);
    // otherwise it is a trailing character and the text is rejected below.
    std::int64_t exponent = 0;
    if (i < n && IsExponentLetter(text[i])) {
        std::size_t j = i + 1;
        bool exponentNegative = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) {
            exponentNegative = text[j] == '-';
            ++j;
        }
        if (j < n && IsDigit(text[j])) {
            for (; j < n && IsDigit(text[j]); ++j) {
                if (exponent < kCountLimit) {
                    exponent = std::min(exponent * 10 + (text[j] - '0'), kCountLimit);
                }
            }
            if (exponentNegative) {
                exponent = -exponent;
            }
            i = j;
        }
    }

    while (i < n && IsBlank(text[i])) {
        ++i;
    }
    if (i != n) {
        return std::nullopt;
    }

    double magnitude = 0.0;
    if (!digits.IsZero()) {
        const std::int64_t firstExponent = digits.FirstDigitExponent() + exponent;
        if (firstExponent > kHighestExponent) {
            magnitude = std::numeric_limits<double>::infinity();
        } else if (firstExponent >= kLowestExponent) {
            magnitude = digits.Convert(static_cast<int>(firstExponent));
        }
    }
    if (magnitude == 0.0) {
        if (!startsWithZero) {
            return std::nullopt;
        }
        return 0.0;
    }
    return negative ? -magnitude : magnitude;
}
