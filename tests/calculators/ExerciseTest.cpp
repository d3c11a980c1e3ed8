// The registry of exercises, as every front end walks it: each description solves the worked
// examples into the dialogs' texts, and its working names what a student expects, each value
// the one the calculator's own arithmetic computed on its way.

#include "calculators/Exercise.h"
#include "numbers/MagnitudeParse.h"
#include "numbers/ResultText.h"
#include "numbers/SignedValue.h"
#include "tests/calculators/ExerciseCases.h"
#include "tests/calculators/OperandSweep.h"
#include "tests/support/Worksheets.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

using talvane::sweep::describe;
using talvane::sweep::same;

using talvane::test::Arithmetic;
using talvane::test::ExerciseCase;

// The exercise's second writing of its arithmetic, beside its own tests; null, after a failure
// that names what to add, where it has none.
const ExerciseCase* CaseOf(std::string_view name)
{
    const ExerciseCase* c = talvane::test::FindExerciseCase(name);
    if (!c) {
        ADD_FAILURE() << "no arithmetic case for the exercise " << name
                      << ": register one in its own test file (tests/calculators/NAMETest.cpp) "
                         "with RegisterExerciseCase({\""
                      << name << "\", its steps, how many come before a message, its arithmetic})";
    }
    return c;
}

std::vector<std::string_view> Names(std::span<const WorkedValue> values)
{
    std::vector<std::string_view> names;
    for (const WorkedValue& value : values) {
        names.push_back(value.name);
    }
    return names;
}

// The working of one solve against the calculator's own function: the step names of its branch
// and every value bit for bit (any not-a-number matching any other, as the texts do).
void ExpectWorkingOfTheArithmetic(const ExerciseCase* pCase, std::span<const double> v,
                                  const Working& working)
{
    if (!pCase)
        return;
    const ExerciseCase& c = *pCase;
    SCOPED_TRACE(std::string(c.name) + " " + describe(v));
    const Arithmetic expected = c.arithmetic(v);
    const bool numbers = !expected.results.empty();
    const std::vector<std::string_view> steps(
        c.steps.begin(), c.steps.begin() + static_cast<std::ptrdiff_t>(
                                               numbers ? c.steps.size() : c.stepsBeforeAMessage));
    EXPECT_EQ(Names(working.Steps()), steps);
    for (std::size_t i = 0; i < std::min(working.Steps().size(), expected.steps.size()); ++i) {
        const WorkedValue& step = working.Steps()[i];
        EXPECT_TRUE(step.hasValue) << step.name;
        EXPECT_TRUE(same(step.value, expected.steps[i]))
            << step.name << ": " << describe({&step.value, 1}) << ", the arithmetic "
            << describe({&expected.steps[i], 1});
    }
    for (std::size_t i = 0; i < working.Results().size(); ++i) {
        const WorkedValue& result = working.Results()[i];
        EXPECT_EQ(result.hasValue, numbers) << result.name;
        if (numbers && i < expected.results.size()) {
            EXPECT_TRUE(same(result.value, expected.results[i]))
                << result.name << ": " << describe({&result.value, 1}) << ", the arithmetic "
                << describe({&expected.results[i], 1});
        }
    }
    if (numbers) {
        EXPECT_EQ(working.Results().size(), expected.results.size());
    }
}

// The signed operands of a worked example: a leading "-" is the "--" button, "+" the "+" one,
// and an operand without a sign pair is its whole text.
std::vector<double> SignedOperands(const Exercise& exercise,
                                   const std::vector<std::string_view>& texts)
{
    std::vector<double> values;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::string_view text = texts[i];
        int sign = 0;
        if (exercise.operands[i].hasSign && (text.starts_with('-') || text.starts_with('+'))) {
            sign = text.front() == '-' ? 1 : 0;
            text.remove_prefix(1);
        }
        values.push_back(SignedValue(ParseMagnitude(text).value(), sign));
    }
    return values;
}

TEST(ExerciseRegistry, SolvesEveryWorkedExampleIntoTheDialogsTexts)
{
    for (const auto& example : talvane::examples::WorkedExamples()) {
        const Exercise* exercise = FindExercise(example.name);
        ASSERT_NE(exercise, nullptr) << example.name;
        ASSERT_EQ(example.operands.size(), exercise->operands.size()) << example.name;
        const std::vector<double> v = SignedOperands(*exercise, example.operands);
        SCOPED_TRACE(std::string(example.name) + " " + describe(v));
        Working working;
        exercise->solve(v, working);
        std::vector<std::pair<std::string_view, std::string>> texts;
        for (const WorkedValue& result : working.Results()) {
            texts.emplace_back(result.name, result.hasValue ? ResultText(result.value)
                                                            : std::string(result.message));
        }
        std::vector<std::pair<std::string_view, std::string>> expected;
        for (const auto& result : example.results) {
            expected.emplace_back(result.name, result.text);
        }
        EXPECT_EQ(texts, expected);
        ExpectWorkingOfTheArithmetic(CaseOf(example.name), v, working);
    }
}

// Beyond the examples: operands that no field gives (infinities, not-a-numbers, any bit
// pattern), on every exercise, into a working that another exercise has filled before.
TEST(ExerciseRegistry, TheWorkingIsTheArithmeticsOnManyOperands)
{
    talvane::sweep::OperandSource source;
    Working working;
    for (int i = 0; i < talvane::sweep::kOperandSets / 10; ++i) {
        for (const Exercise* exercise : Exercises()) {
            const std::vector<double> v = source.next(exercise->operands.size());
            exercise->solve(v, working);
            ExpectWorkingOfTheArithmetic(CaseOf(exercise->name), v, working);
            if (testing::Test::HasFailure()) {
                return;
            }
        }
    }
}

// What the command line's help lists as each exercise's working is what its solve reports.
TEST(ExerciseRegistry, EachDescriptionNamesItsSteps)
{
    for (const Exercise* exercise : Exercises()) {
        SCOPED_TRACE(exercise->name);
        EXPECT_FALSE(exercise->summary.empty());
        EXPECT_FALSE(exercise->operands.empty());
        const ExerciseCase* c = CaseOf(exercise->name);
        if (!c)
            continue;
        EXPECT_EQ(
            std::vector<std::string_view>(exercise->stepNames.begin(), exercise->stepNames.end()),
            c->steps);
    }
}

// A new exercise comes with worked examples, which every front end is tested on: a worksheet
// of its own, named after it.
TEST(ExerciseRegistry, EachExerciseHasAWorksheetOfWorkedExamples)
{
    for (const Exercise* exercise : Exercises()) {
        const auto sheets = talvane::examples::Worksheets();
        EXPECT_TRUE(std::ranges::any_of(
            sheets, [&](const auto& sheet) { return sheet.name == exercise->name; }))
            << "no worked examples for the exercise " << exercise->name << ": add tests/examples/"
            << exercise->name
            << ".txt, its exercises in talvane-cli's batch syntax, each followed by \"#> \" and "
               "what the calculator shows";
        EXPECT_TRUE(std::ranges::any_of(talvane::examples::WorkedExamples(),
                                        [&](const auto& e) { return e.name == exercise->name; }))
            << "no worked example of " << exercise->name << " reads from its worksheet";
    }
    for (const auto& sheet : talvane::examples::Worksheets())
        EXPECT_NE(FindExercise(sheet.name), nullptr)
            << "tests/examples/" << sheet.name << ".txt names no exercise of the registry";
}

// The menu's order in the registry; the command line's own, which its messages have always
// had, by each description's place.
TEST(ExerciseRegistry, InTheMenusOrderAndListedInTheCommandLines)
{
    std::vector<std::string_view> menu;
    std::vector<std::string_view> titles;
    std::vector<const Exercise*> listed;
    for (const Exercise* exercise : Exercises()) {
        menu.push_back(exercise->name);
        titles.push_back(exercise->title);
        listed.push_back(exercise);
    }
    EXPECT_EQ(menu,
              (std::vector<std::string_view>{"quadratic", "system3", "system4", "power", "root"}));
    EXPECT_EQ(titles, (std::vector<std::string_view>{"Квадратное", "С 3-мя неизвестными",
                                                     "С 4-мя неизвестными", "Возведение в степень",
                                                     "Извлечение корня"}));
    std::sort(listed.begin(), listed.end(),
              [](const Exercise* a, const Exercise* b) { return a->helpOrder < b->helpOrder; });
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i]->helpOrder, static_cast<int>(i + 1)) << listed[i]->name;
        names.push_back(listed[i]->name);
    }
    EXPECT_EQ(names,
              (std::vector<std::string_view>{"quadratic", "power", "root", "system3", "system4"}));
}

TEST(ExerciseRegistry, FindsExercisesAndOperandsByTheirExactNames)
{
    ASSERT_NE(FindExercise("root"), nullptr);
    EXPECT_EQ(FindExercise("root")->name, "root");
    EXPECT_EQ(FindExercise("Root"), nullptr);
    EXPECT_EQ(FindExercise(""), nullptr);
    EXPECT_EQ(FindExercise("roots"), nullptr);

    const Exercise& root = *FindExercise("root");
    const OperandSpec* m = FindOperand(root, "M");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m, &root.operands[0]);
    EXPECT_FALSE(m->hasSign); // the whole text of M is its magnitude
    EXPECT_TRUE(FindOperand(root, "N")->hasSign);
    EXPECT_EQ(FindOperand(root, "m"), nullptr);
    EXPECT_EQ(FindOperand(root, "A"), nullptr);
    // The quadratic's coefficients take one digit more than every other field.
    EXPECT_EQ(FindOperand(*FindExercise("quadratic"), "C")->max, 9999999);
    EXPECT_EQ(FindOperand(*FindExercise("system3"), "k3")->max, 999999);
}

} // namespace
