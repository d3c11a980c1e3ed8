// Every computed value reaches a result field through ResultText: a not-a-number of any sign or
// payload shows as the one that invalid operations give.

#include "numbers/ResultText.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

double FromBits(std::uint64_t bits)
{
    return std::bit_cast<double>(bits);
}

TEST(ResultText, EveryNotANumberShowsAsIndefinite)
{
    // An operand's own not-a-number passes through x86 arithmetic unchanged, with its sign and
    // payload; the formatter alone would write these as 1.#QNAN, -1.#QNAN or 1.#SNAN.
    for (const std::uint64_t bits : {0x7FF8'0000'0000'0000ULL, 0x7FF8'0000'0000'1234ULL,
                                     0xFFF8'0000'0000'0001ULL, 0x7FF0'0000'0000'0001ULL}) {
        SCOPED_TRACE(bits);
        EXPECT_EQ(ResultText(FromBits(bits)), "-1.#IND");
    }
    EXPECT_EQ(ResultText(std::numeric_limits<double>::quiet_NaN()), "-1.#IND");
}

TEST(ResultText, NumbersAndInfinitiesAreFormatted)
{
    EXPECT_EQ(ResultText(1953125), "1.95313e+006");
    EXPECT_EQ(ResultText(-0.0), "0");
    EXPECT_EQ(ResultText(std::numeric_limits<double>::infinity()), "1.#INF");
    EXPECT_EQ(ResultText(-std::numeric_limits<double>::infinity()), "-1.#INF");
}

// The line a screen reader is given after an answer: each number under its name, a message on
// its own and once, empty fields passed over.
TEST(ResultLine, NamesNumbersAndSaysAMessageOnce)
{
    struct Case
    {
        std::vector<ShownResult> shown;
        std::string line;
    };
    const std::string negative = "Дискриминант меньше нуля!";
    const std::string zero = "Определитель равен нулю!";
    // clang-format off
    const Case cases[] = {
        {{{"X1", "2"}, {"X2", "1"}},                          "X1 = 2, X2 = 1"},
        {{{"X1", "-1.#IND"}, {"X2", "-1.#INF"}},              "X1 = -1.#IND, X2 = -1.#INF"},
        {{{"K", "1.#INF"}},                                   "K = 1.#INF"},
        {{{"K", "1.95313e+006"}},                             "K = 1.95313e+006"},
        {{{"K", "-0.5"}},                                     "K = -0.5"},
        {{{"X1", negative}, {"X2", negative}},                negative},
        {{{"Det", zero}, {"X", ""}, {"Y", ""}, {"Z", ""}},    zero},
        // The four-unknown calculator leaves its unknowns as they were beside the message.
        {{{"Det", zero}, {"X", "1"}, {"Y", ""}, {"M", "4"}},  zero + ", X = 1, M = 4"},
        {{{"X1", ""}, {"X2", ""}},                            ""},
        {{},                                                  ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ResultLine(c.shown), c.line);
    }
}

} // namespace
