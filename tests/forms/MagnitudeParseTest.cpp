#include "forms/MagnitudeParse.h"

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
