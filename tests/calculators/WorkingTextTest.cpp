// The working of each calculator, line by line, as the "Ход решения" window and the command
// line show it, and the answer as the clipboard takes it.

#include "calculators/WorkingText.h"
#include "tests/support/Workings.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

using talvane::workings::kWorkings;
using talvane::workings::WorkingCase;

// "-3" is the magnitude 3 with "--" pressed, "-0" the magnitude 0 with "--".
std::vector<TypedOperand> Typed(const std::vector<std::string>& operands)
{
    std::vector<TypedOperand> typed;
    for (const std::string& text : operands) {
        const bool minus = text.starts_with('-');
        typed.push_back({std::stod(minus ? text.substr(1) : text), minus});
    }
    return typed;
}

std::vector<std::string> WorkingOf(std::string_view name, const std::vector<std::string>& operands)
{
    const Exercise* exercise = FindExercise(name);
    EXPECT_NE(exercise, nullptr) << name;
    if (!exercise)
        return {};
    const std::vector<TypedOperand> typed = Typed(operands);
    Working working;
    SolveTyped(*exercise, typed, working);
    return WorkingLines(*exercise, typed, working);
}

class WorkingText : public testing::TestWithParam<WorkingCase>
{};

TEST_P(WorkingText, TellsTheFormulaTheNumbersPutInAndTheValue)
{
    EXPECT_EQ(WorkingOf(GetParam().exercise, GetParam().operands), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Exercises, WorkingText, testing::ValuesIn(kWorkings));

TEST(WorkingText, ANotANumberDeterminantIsNamedSo)
{
    // An infinite magnitude, left in its member by a failed range check, makes D not a number.
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<TypedOperand> typed(12, TypedOperand{0, false});
    typed[0] = {inf, false};
    Working working;
    SolveTyped(*FindExercise("system3"), typed, working);
    const std::vector<std::string> lines = WorkingLines(*FindExercise("system3"), typed, working);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Система уравнений:");
    EXPECT_EQ(lines[1], "1.#INF·x + 0·y + 0·z = 0");
    EXPECT_EQ(
        std::vector<std::string>(lines.end() - 3, lines.end()),
        // The numbers put in show where it comes from: the infinity times a zero minor.
        (std::vector<std::string>{"D = a11·(a22·a33 − a23·a32) − a12·(a21·a33 − a23·a31) + "
                                  "a13·(a21·a32 − a22·a31) = 1.#INF·(0·0 − 0·0) − 0·(0·0 − 0·0) + "
                                  "0·(0·0 − 0·0) = −1.#IND",
                                  "Определитель равен нулю!",
                                  "Правило Крамера неприменимо: определитель D — не число."}));
}

struct AnswerCase
{
    std::string_view exercise;
    std::vector<std::string> operands;
    std::string text;
};

// The exercise and what the result fields show, one line per value: the calculator's message
// once, the fields it leaves empty not at all, the determinant under its own name.
// clang-format off
const AnswerCase kAnswers[] = {
    {"quadratic", {"1", "-3", "2"}, "Уравнение: 1·x² − 3·x + 2 = 0\nX1 = 2\nX2 = 1\n"},
    {"quadratic", {"1", "2", "5"},  "Уравнение: 1·x² + 2·x + 5 = 0\nДискриминант меньше нуля!\n"},
    {"power",     {"2", "-2"},      "Степень: 2^(−2)\nK = 0.25\n"},
    {"root",      {"5", "0"},       "Корень степени 0 из 5\nK = 1.#INF\n"},
    {"system3",   {"3", "0", "0", "1",  "0", "3", "0", "2",  "0", "0", "3", "-1"},
                  "Система уравнений:\n3·x + 0·y + 0·z = 1\n0·x + 3·y + 0·z = 2\n0·x + 0·y + 3·z = −1\n"
                  "D = 27\nX = 0.333333\nY = 0.666667\nZ = −0.333333\n"},
    {"system3",   {"0", "0", "0", "0",  "0", "0", "0", "0",  "0", "0", "0", "0"},
                  "Система уравнений:\n0·x + 0·y + 0·z = 0\n0·x + 0·y + 0·z = 0\n0·x + 0·y + 0·z = 0\n"
                  "Определитель равен нулю!\n"},
};
// clang-format on

TEST(WorkingText, TheAnswerIsTheExerciseAndOneLinePerValue)
{
    for (const AnswerCase& c : kAnswers) {
        const Exercise& exercise = *FindExercise(c.exercise);
        const std::vector<TypedOperand> typed = Typed(c.operands);
        Working working;
        SolveTyped(exercise, typed, working);
        EXPECT_EQ(JoinLines(AnswerLines(exercise, typed, working)), c.text) << c.exercise;
    }
}

TEST(WorkingText, EveryExerciseStatesEachOfItsOperands)
{
    // A description whose statement left out an operand would hide a typing mistake.
    for (const Exercise* exercise : Exercises()) {
        ASSERT_NE(exercise->statement, nullptr) << exercise->name;
        const std::vector<std::string> texts(exercise->operands.size(), "7");
        std::vector<std::string> lines;
        exercise->statement(texts, lines);
        std::size_t shown = 0;
        for (const std::string& line : lines)
            shown += static_cast<std::size_t>(std::count(line.begin(), line.end(), '7'));
        EXPECT_EQ(shown, texts.size()) << exercise->name;
    }
}

} // namespace
