#include "numbers/MagnitudeParse.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct ParseCase
{
    std::string text;
    std::optional<double> expected; // std::nullopt: not a number
};

// Builds long texts by appending: the operator+ overloads that insert in front set off a false
// -Wrestrict warning in GCC 12 at -O3.
std::string Cat(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (std::string_view part : parts) {
        text.append(part);
    }
    return text;
}

// Tabs and long runs are hard to read in a failure message.
std::string Visible(const std::string& text)
{
    constexpr std::size_t kShown = 40;
    std::string shown = "\"";
    for (char c : text.substr(0, kShown)) {
        shown += c == '\t' ? std::string("\\t") : std::string(1, c);
    }
    shown += "\"";
    if (text.size() > kShown) {
        shown.append("... (").append(std::to_string(text.size())).append(" characters)");
    }
    return shown;
}

// The decimal digits of 5^n, by long multiplication.
std::string PowerOfFive(int n)
{
    std::vector<int> digits = {1}; // least significant first
    for (int i = 0; i < n; ++i) {
        int carry = 0;
        for (int& d : digits) {
            const int product = d * 5 + carry;
            d = product % 10;
            carry = product / 10;
        }
        if (carry != 0) {
            digits.push_back(carry);
        }
    }
    std::string text;
    for (auto d = digits.rbegin(); d != digits.rend(); ++d) {
        text += static_cast<char>('0' + *d);
    }
    return text;
}

// Bit-exact, so that a -0 for +0 or a neighbouring double is caught.
void ExpectParses(const std::vector<ParseCase>& cases)
{
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(Visible(c.text));
        const std::optional<double> actual = ParseMagnitude(c.text);
        ASSERT_EQ(actual.has_value(), c.expected.has_value());
        if (actual) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*actual),
                      std::bit_cast<std::uint64_t>(*c.expected))
                << *actual;
        }
    }
}

TEST(MagnitudeParseTest, ReadsZeroOnlyWhenWrittenWithALeadingZero)
{
    ExpectParses({
        {"0", 0.0},
        {"00", 0.0},
        {"0.0", 0.0},
        {"0.000", 0.0},
        {"0e7", 0.0},
        {"  0  ", 0.0},
        {"\t0\t", 0.0},
        {"0.", 0.0},
        {"-0", std::nullopt},
        {"+0", std::nullopt},
        {".0", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"e5", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    });
}

TEST(MagnitudeParseTest, ReadsEveryWayOfWritingANumber)
{
    ExpectParses({
        {"1.5", 1.5},
        {"+1.5", 1.5},
        {".15e1", 1.5},
        {"15d-1", 1.5},
        {"150E-2", 1.5},
        {"\t1.5 ", 1.5},
        {"15D-1", 1.5},
        {"1.5e+0", 1.5},
        {"5.", 5.0},
        {"007", 7.0},
        {"999999", 999999.0},
        {"999999.5", 999999.5},
        {"-5", -5.0},
        {"-1.5e1", -15.0},
        // The decimal value is rounded once, to the nearest double.
        {"0.1", 0.1},
        {"2.2250738585072014e-308", std::numeric_limits<double>::min()},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
    });
}

TEST(MagnitudeParseTest, RejectsAnythingLeftAfterTheNumber)
{
    ExpectParses({
        {"1,5", std::nullopt},
        {"1.5x", std::nullopt},
        {"1 5", std::nullopt},
        {"0x1A", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1.5E-", std::nullopt},
        {"1d", std::nullopt},
        {"1e5e", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        // Only blanks and tabs count as space.
        {"\n1", std::nullopt},
        {"1\r", std::nullopt},
        {"1\v", std::nullopt},
        {std::string("1\0", 2), std::nullopt},
    });
}

TEST(MagnitudeParseTest, SendsOverflowToTheRangeCheckAndRejectsUnderflow)
{
    ExpectParses({
        {"1e400", kInfinity},
        {"-1e400", -kInfinity},
        {"1.7976931348623159e308", kInfinity},
        // Subnormal or smaller: too small to compute with, and not written as a zero.
        {"1e-400", std::nullopt},
        {"1e-310", std::nullopt},
        {"4.9e-324", std::nullopt},
        {"2.225073858507201e-308", std::nullopt},
        // The same values written with a leading zero read as 0.
        {"01e-310", 0.0},
        {"0.1e-307", 0.0},
    });
}

// 2^-1022 is 2.2250738585072013830902...e-308. Decimals within half a subnormal step below it
// round up to it, but they are still below the smallest normal double and so read as 0; the
// digits decide, as far down as the last of its 715.
TEST(MagnitudeParseTest, DecidesTheSmallestNormalDoubleOnTheDecimal)
{
    constexpr double kSmallest = std::numeric_limits<double>::min();
    // 2^-1022 = 5^1022 / 10^1022, and 5^1022 has 715 digits, the last a 5.
    const std::string digits = PowerOfFive(1022);
    ASSERT_EQ(digits.size(), 715u);
    const std::string exact = Cat({digits.substr(0, 1), ".", digits.substr(1)});
    const std::string justBelow = exact.substr(0, exact.size() - 1);
    // Cut after the 29th digit: what follows is nonzero.
    const std::string head = exact.substr(0, 30);
    ExpectParses({
        {"2.2250738585072012e-308", std::nullopt},
        {"2.2250738585072013e-308", std::nullopt},
        {Cat({head, "e-308"}), std::nullopt},
        {"02.2250738585072012e-308", 0.0},
        {"0.22250738585072012e-307", 0.0},
        {"-2.2250738585072012e-308", std::nullopt},
        {Cat({exact, "e-308"}), kSmallest},
        {Cat({exact, "0000e-308"}), kSmallest},
        {Cat({"-", exact, "e-308"}), -kSmallest},
        {Cat({exact, "1e-308"}), kSmallest},
        {Cat({justBelow, "4e-308"}), std::nullopt},
        {Cat({justBelow, "49999999999e-308"}), std::nullopt},
        {Cat({justBelow, "5000000000001e-308"}), kSmallest},
        {"2.2250738585072014e-308", kSmallest},
        {"22250738585072014e-324", kSmallest},
    });
}

TEST(MagnitudeParseTest, SaturatesHugeExponents)
{
    ExpectParses({
        {"1e99999999999999999999", kInfinity},
        {"1e-99999999999999999999", std::nullopt},
        {"0e99999999999999999999", 0.0},
        {"0.0e-99999999999999999999", 0.0},
        {Cat({"1e", std::string(5000, '9')}), kInfinity},
        {Cat({"1e-", std::string(5000, '9')}), std::nullopt},
    });
}

// The field is read whole however long it is: a number that is shown is the number computed.
TEST(MagnitudeParseTest, ReadsTheWholeTextOfALongField)
{
    const std::string million(1'000'000, '0');
    ExpectParses({
        {Cat({"1", std::string(30, ' '), "x"}), std::nullopt},
        {Cat({std::string(31, '0'), "12"}), 12.0},
        {Cat({"1", std::string(30, ' ')}), 1.0},
        {Cat({std::string(1000, ' '), "2.5", std::string(1000, '\t')}), 2.5},
        {Cat({".", std::string(400, '0'), "1"}), std::nullopt},
        {Cat({"0.", std::string(400, '0'), "1"}), 0.0},
        {Cat({"1", std::string(400, '0')}), kInfinity},
        {Cat({"1", std::string(300, '0'), ".", std::string(300, '0')}), 1e300},
        {Cat({"0.", std::string(300, '0'), "1e301"}), 1.0},
        // A million digits with an exponent that takes them back: no overflow on the way.
        {Cat({"1", million, "e-1000000"}), 1.0},
        {Cat({"0.", million, "1e1000001"}), 1.0},
        {Cat({"0.", million}), 0.0},
    });
}

// 2^53 + 1 lies exactly halfway between two doubles: it rounds to the even one, and any nonzero
// digit however far away decides for the one above.
TEST(MagnitudeParseTest, RoundsLongDigitStringsCorrectly)
{
    const std::string halfway = "9007199254740993";
    ExpectParses({
        {halfway, 9007199254740992.0},
        {Cat({halfway, ".", std::string(1000, '0')}), 9007199254740992.0},
        {Cat({halfway, ".", std::string(1000, '0'), "1"}), 9007199254740994.0},
        {Cat({halfway, std::string(1000, '0'), "1e-1001"}), 9007199254740994.0},
        {Cat({"9007199254740992", std::string(1000, '9'), "e-1000"}), 9007199254740992.0},
        // 1 + 2^-53, halfway between 1 and the next double, written out in all its 54 digits.
        {"1.00000000000000011102230246251565404236316680908203125", 1.0},
        {"1.000000000000000111022302462515654042363166809082031251", 1.0000000000000002},
        {"1.000000000000000111022302462515654042363166809082031249", 1.0},
    });
}

} // namespace
