#include "numbers/NumberFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct FormatCase
{
    double value;
    std::string expected;
};

std::string Bits(double value)
{
    char hex[24];
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 16; ++i) {
        hex[i] = "0123456789ABCDEF"[(bits >> (60 - 4 * i)) & 0xF];
    }
    return std::string("bits 0x").append(hex, 16);
}

void ExpectTexts(std::string (*format)(double), const std::vector<FormatCase>& cases)
{
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(Bits(c.value) + ", expected " + c.expected);
        EXPECT_EQ(format(c.value), c.expected);
    }
}

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(FormatResultTest, WritesSixSignificantDigits)
{
    const std::vector<FormatCase> cases = {
        {0.0, "0"},
        {-0.0, "0"},
        {2.0, "2"},
        {-0.5, "-0.5"},
        {1.0 / 3.0, "0.333333"},
        {2.0 / 3.0, "0.666667"},
        {123456.0, "123456"},
        {123456.5, "123457"},
        {999999.4, "999999"},
        {1234567.0, "1.23457e+006"},
        {0.0001, "0.0001"},
        {0.0000125, "1.25e-005"},
        {1e100, "1e+100"},
        {-kMax, "-1.79769e+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94066e-324"},
        {100.0, "100"},
        {-120000.0, "-120000"},
        {1e-300, "1e-300"},
        {std::numeric_limits<double>::min(), "2.22507e-308"},
    };
    ExpectTexts(FormatResult, cases);
}

// The 17-digit expansion decides, and then only the seventh digit: ties and doubles just below a
// tie go away from zero, which a correctly rounding printf would not do.
TEST(FormatResultTest, RoundsBySeventhDigitOfSeventeen)
{
    const std::vector<FormatCase> cases = {
        {1953125.0, "1.95313e+006"}, // an exact tie
        {0.1234565, "0.123457"},     // 0.12345649999999999680...
        {12345.65, "12345.7"},       // 12345.649999999999636...
        {-0.1234565, "-0.123457"},   // away from zero on both sides
    };
    ExpectTexts(FormatResult, cases);
}

// A carry can run through every digit and move the value across the boundary between the fixed
// and the exponent form, in both directions.
TEST(FormatResultTest, CarriesIntoTheNextDecade)
{
    const std::vector<FormatCase> cases = {
        {999999.5, "1e+006"},
        {-999999.5, "-1e+006"},
        {99999.95, "99999.9"}, // 99999.949999999997...: the seventh digit is 4
        {99999.96, "100000"},
        {9.999995e-5, "0.0001"}, // exponent -5 before rounding, -4 after it
        {9.99999e-5, "9.99999e-005"},
        {9.9999951, "10"},
        {0.99999951, "1"},
        {9.999995e307, "1e+308"},
    };
    ExpectTexts(FormatResult, cases);
}

TEST(FormatResultTest, NamesTheValuesThatAreNotNumbers)
{
    const auto nan = [](std::uint64_t bits) { return std::bit_cast<double>(bits); };
    volatile double zero = 0.0;
    const std::vector<FormatCase> cases = {
        {kInfinity, "1.#INF"},
        {1.0 / zero, "1.#INF"},
        {-kInfinity, "-1.#INF"},
        {nan(0xFFF8000000000000), "-1.#IND"},
        {nan(0x7FF8000000000000), "1.#QNAN"},
        {nan(0xFFF8000000000001), "-1.#QNAN"},
        {nan(0x7FFFFFFFFFFFFFFF), "1.#QNAN"},
        {nan(0x7FF0000000000001), "1.#SNAN"},
        {nan(0xFFF4000000000000), "-1.#SNAN"},
    };
    ExpectTexts(FormatResult, cases);
}

TEST(FormatMagnitudeTest, WritesFifteenSignificantDigits)
{
    const std::vector<FormatCase> cases = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.1, "0.1"}, // 0.10000000000000001 loses its last digit
        {0.00001, "1e-005"},
        {99999999.0, "99999999"},
        {1e20, "1e+020"},
        {123456789012345678.0, "1.23456789012346e+017"},
        {1.5, "1.5"},
        {1000.0, "1000"},
        {999999.0, "999999"},
        {9999999.0, "9999999"},
        {-5.0, "-5"},
        {0.1 + 0.2, "0.3"}, // 0.30000000000000004
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.5, "1e+015"},
        {kInfinity, "1.#INF"},
        {std::bit_cast<double>(std::uint64_t{0xFFF8000000000000}), "-1.#IND"},
    };
    ExpectTexts(FormatMagnitude, cases);
}

// The formatter takes its digits from the shortest text that reads back as the value wherever
// that cannot change them. This reference takes them from the 17-digit expansion every time and
// rounds by the next digit, as the results are defined; both texts are read back to compare.
double ReferenceRounded(double magnitude, int precision)
{
    char exact[32];
    const char* end =
        std::to_chars(exact, exact + sizeof exact, magnitude, std::chars_format::scientific, 16)
            .ptr;
    // d.dddddddddddddddde±XX: the digits without the point, then the exponent part.
    std::string digits(exact, 1);
    digits.append(exact + 2, 16);
    const std::string exponent(exact + 18, static_cast<std::size_t>(end - (exact + 18)));

    std::string kept = digits.substr(0, precision);
    bool carry = digits[precision] >= '5';
    for (int k = precision - 1; k >= 0 && carry; --k) {
        carry = kept[k] == '9';
        kept[k] = carry ? '0' : static_cast<char>(kept[k] + 1);
    }
    // A carry out of the first digit: 9.99...9 becomes 10.00...0, which reads the same as 1e(E+1).
    std::string text = carry ? "10" : kept.substr(0, 1);
    text.append(".").append(kept, 1).append(exponent);
    double rounded = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

double ReadBack(const std::string& text)
{
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Distinct decimals of up to 15 digits are distinct normal doubles, so reading both texts back
// compares their digits and exponents.
void ExpectSameAsExpansion(double magnitude)
{
    const std::string result = FormatResult(magnitude);
    const std::string shown = FormatMagnitude(magnitude);
    ASSERT_EQ(ReadBack(result), ReferenceRounded(magnitude, 6))
        << std::bit_cast<std::uint64_t>(magnitude) << " gives " << result;
    ASSERT_EQ(ReadBack(shown), ReferenceRounded(magnitude, 15))
        << std::bit_cast<std::uint64_t>(magnitude) << " gives " << shown;
}

TEST(FormatResultTest, AgreesWithTheSeventeenDigitExpansion)
{
    std::mt19937_64 random(20240601);
    const double smallest = std::numeric_limits<double>::min();
    const double largest = std::numeric_limits<double>::max();

    // Any normal double.
    std::uniform_int_distribution<std::uint64_t> normalBits(std::bit_cast<std::uint64_t>(smallest),
                                                            std::bit_cast<std::uint64_t>(largest));
    for (int i = 0; i < 20000; ++i) {
        ExpectSameAsExpansion(std::bit_cast<double>(normalBits(random)));
    }

    // Powers of two and their neighbours: the double below lies closer than the one above.
    for (double power = smallest; power <= largest; power *= 2.0) {
        ExpectSameAsExpansion(power);
        ExpectSameAsExpansion(std::nextafter(power, 0.0));
        ExpectSameAsExpansion(std::nextafter(power, largest));
    }

    // Doubles at and next to short decimals, where the shortest text and the 17-digit expansion
    // part: ties at the deciding digit (123456.5, 1234567890123455), runs of 9s and of 0s.
    std::uniform_int_distribution<int> digitCount(1, 17);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> pattern(0, 3);
    std::uniform_int_distribution<int> exponent(-300, 300);
    for (int i = 0; i < 20000; ++i) {
        const int count = digitCount(random);
        std::string text;
        for (int k = 0; k < count; ++k) {
            const int kind = pattern(random);
            text += static_cast<char>(kind == 0 ? '9' : kind == 1 ? '0' : '0' + digit(random));
        }
        text[0] = text[0] == '0' ? '1' : text[0];
        if (pattern(random) == 0) {
            text[count - 1] = '5';
        }
        text.append("e").append(std::to_string(exponent(random)));
        double near = ReadBack(text);
        for (int step = 0; step < 3; ++step) {
            near = std::nextafter(near, 0.0);
        }
        for (int step = 0; step < 6; ++step, near = std::nextafter(near, largest)) {
            if (near >= smallest && near <= largest) {
                ExpectSameAsExpansion(near);
            }
        }
    }
}

} // namespace
