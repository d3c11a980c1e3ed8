// The exact answers: the rationals the fields' texts denote, the simplest radicals, and every
// exercise's exact working against the shared table of cases.

#include "calculators/Exact.h"
#include "calculators/ExactNumber.h"
#include "calculators/WorkingText.h"
#include "numbers/MagnitudeParse.h"
#include "tests/support/ExactCases.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

using talvane::exact::ExactCase;
using talvane::exact::kExactCases;

// The operands as the fields hold them: "-3" is the text 3 with "--" pressed.
struct Field
{
    std::string text;
    bool minus;
};

std::vector<std::string> ExactOf(std::string_view name, const std::vector<Field>& fields)
{
    const Exercise* exercise = FindExercise(name);
    EXPECT_NE(exercise, nullptr) << name;
    if (!exercise)
        return {};
    std::vector<TypedOperand> typed;
    std::vector<ExactOperand> operands;
    for (const Field& field : fields)
        typed.push_back({ParseMagnitude(field.text).value_or(0.0), field.minus});
    for (std::size_t i = 0; i < fields.size(); ++i)
        operands.push_back({fields[i].text, fields[i].minus, typed[i].magnitude});
    Working working;
    SolveTyped(*exercise, typed, working);
    return ExactLines(SolveExact(*exercise, operands, working));
}

std::vector<Field> Fields(const std::vector<std::string>& operands)
{
    std::vector<Field> fields;
    for (const std::string& word : operands) {
        const bool minus = word.starts_with('-');
        fields.push_back({minus ? word.substr(1) : word, minus});
    }
    return fields;
}

class ExactWorkingTest : public testing::TestWithParam<ExactCase>
{};

TEST_P(ExactWorkingTest, GivesTheExactValuesAndSaysWhatRoundingChanged)
{
    EXPECT_EQ(ExactOf(GetParam().exercise, Fields(GetParam().operands)), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Exercises, ExactWorkingTest, testing::ValuesIn(kExactCases));

TEST(ExactMagnitude, IsTheNumberTheTextDenotes)
{
    const auto exact = [](std::string_view text) {
        const std::optional<mpq_class> value = ExactMagnitude(text);
        return value ? value->get_str() : std::string("none");
    };
    struct Case
    {
        std::string text;
        std::string exact; // mpq's own text, or "none"
    };
    const Case cases[] = {
        {"0.1", "1/10"},
        {"1e3", "1000"},
        {"15d-1", "3/2"},
        {" .15E1\t", "3/2"},
        {"+1.5", "3/2"},
        {"150E-2", "3/2"},
        {"0.000", "0"},
        {"0e99999999999", "0"},
        {"1e-300", "1/1" + std::string(300, '0')},
        {"-5", "-5"},
        // Not numbers by the fields' rules.
        {"1,5", "none"},
        {"", "none"},
        {"1e-400", "none"},
        {"0x1A", "none"},
        {".", "none"},
        {"e5", "none"},
        // A number the double reads, but with more digits than the exact answers take.
        {"0." + std::string(1000, '0') + "1", "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exact(c.text), c.exact) << c.text.substr(0, 20);
}

TEST(ExactNumber, SimplestRadicalsAndTheirNotation)
{
    struct Case
    {
        const char* base;
        std::int64_t p;
        std::uint64_t q;
        std::string text;
    };
    const Case cases[] = {
        {"12", 1, 2, "2·√3"},
        {"1/2", 1, 2, "√2/2"},
        {"4", 1, 4, "√2"},       // the degree lowered
        {"1/2", 1, 5, "⁵√16/2"}, // rationalised
        {"96", 1, 5, "2·⁵√3"},
        {"8", 2, 3, "4"},
        {"2", 3, 2, "2·√2"},
        {"2", 1, 12, "¹²√2"},
        // A prime above 10⁶ squared: the perfect-power test of what trial division leaves.
        {"1000006000009", 1, 2, "1000003"},
        {"2000012000018", 1, 2, "1000003·√2"},
    };
    for (const Case& c : cases) {
        const std::optional<RootForm> root = PowerOf(mpq_class(c.base), c.p, c.q);
        ASSERT_TRUE(root) << c.base;
        EXPECT_EQ(RootText(*root), c.text) << c.base << "^(" << c.p << "/" << c.q << ")";
    }
    std::int64_t digits = 0;
    EXPECT_FALSE(PowerOf(mpq_class(2), 999999, 1, &digits));
    EXPECT_EQ(digits, 301030);
}

TEST(ExactNumber, LongTextsAreShownAsTheirCountOfDigits)
{
    mpz_class big;
    mpz_ui_pow_ui(big.get_mpz_t(), 10, 1203);
    EXPECT_EQ(RationalText(mpq_class(big, 3)), "точное значение: дробь из 1 205 цифр");
    EXPECT_EQ(RationalText(mpq_class(big)), "точное значение: целое число из 1 204 цифр");
    mpz_ui_pow_ui(big.get_mpz_t(), 10, 200);
    EXPECT_EQ(RationalText(mpq_class(big)), "точное значение: целое число из 201 цифры");
    EXPECT_EQ(RationalText(mpq_class(big / 10)), "1" + std::string(199, '0'));
    EXPECT_EQ(RationalText(mpq_class(-3, 4)), "−3/4");
    EXPECT_EQ(RationalText(mpq_class(-big, 7)), "точное значение: отрицательная дробь из 202 цифр");
}

TEST(ExactWorking, NoExactAnswerWhereTheValueDidNotComeFromTheText)
{
    const Exercise& quadratic = *FindExercise("quadratic");
    Working working;
    const std::vector<TypedOperand> typed = {{1, false}, {3, false}, {2, false}};
    SolveTyped(quadratic, typed, working);
    // The field of B holds no number: the member kept 3 from the read before.
    std::vector<ExactOperand> operands = {{"1", false, 1}, {"3x", false, 3}, {"2", false, 2}};
    EXPECT_EQ(ExactLines(SolveExact(quadratic, operands, working)),
              std::vector<std::string>{"Точного ответа нет: в поле B не число."});
    // A field that a failed read before it left unread: its text is not what the member holds.
    operands[1].text = "5";
    EXPECT_EQ(ExactLines(SolveExact(quadratic, operands, working)),
              std::vector<std::string>{
                  "Точного ответа нет: значение B взято не из его поля, а осталось от прежнего "
                  "чтения."});
    // Out of its bounds: the read refused it, though the member holds it.
    operands[1] = {"99999999", false, 99999999};
    EXPECT_EQ(ExactLines(SolveExact(quadratic, operands, working)),
              std::vector<std::string>{"Точного ответа нет: B вне допустимых границ."});
}

} // namespace
