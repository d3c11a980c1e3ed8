// The registry of exercises, as every front end walks it: each description solves the worked
// examples into the dialogs' texts, and its working names what a student expects, each value
// the one the calculator's own arithmetic computed on its way.

#include "calculators/Exercise.h"
#include "calculators/Power.h"
#include "calculators/Quadratic.h"
#include "calculators/Root.h"
#include "calculators/System3.h"
#include "calculators/System4.h"
#include "numbers/MagnitudeParse.h"
#include "numbers/ResultText.h"
#include "numbers/SignedValue.h"
#include "tests/calculators/OperandSweep.h"
#include "tests/support/Exercises.h"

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

// What the calculator's own function gives for signed operands: its intermediate values in the
// order the working names them, and its results where the fields show numbers (none when a
// message stands in their place).
struct Arithmetic
{
    std::vector<double> steps;
    std::vector<double> results;
};

// The operand of that name, from operands in the exercise's typing order: the calculators'
// functions take them by what they are, not by where they are typed.
double Operand(std::string_view exercise, std::span<const double> v, const std::string& name)
{
    const Exercise& described = *FindExercise(exercise);
    const OperandSpec* spec = FindOperand(described, name);
    EXPECT_NE(spec, nullptr) << exercise << " " << name;
    return v[static_cast<std::size_t>(spec - described.operands.data())];
}

template<std::size_t N>
void MatrixAndConstants(std::string_view exercise, std::span<const double> v,
                        std::array<std::array<double, N>, N>& a, std::array<double, N>& k)
{
    // The names built in a buffer: GCC 12 takes "a" + std::to_string(…) for an overlapping copy.
    char name[4] = {};
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = 0; j < N; ++j) {
            std::snprintf(name, sizeof name, "a%zu%zu", i + 1, j + 1);
            a[i][j] = Operand(exercise, v, name);
        }
        std::snprintf(name, sizeof name, "k%zu", i + 1);
        k[i] = Operand(exercise, v, name);
    }
}

Arithmetic QuadraticArithmetic(std::span<const double> v)
{
    QuadraticSteps steps{};
    const QuadraticRoots roots =
        SolveQuadratic(Operand("quadratic", v, "A"), Operand("quadratic", v, "B"),
                       Operand("quadratic", v, "C"), &steps);
    if (roots.negativeDiscriminant) {
        return {{steps.discriminant}, {}};
    }
    return {{steps.discriminant, steps.root}, {roots.x1, roots.x2}};
}

Arithmetic PowerArithmetic(std::span<const double> v)
{
    return {{}, {Power(Operand("power", v, "A"), Operand("power", v, "n"))}};
}

Arithmetic RootArithmetic(std::span<const double> v)
{
    RootSteps steps{};
    const double k = RootOfDegree(Operand("root", v, "M"), Operand("root", v, "N"), &steps);
    return {{steps.exponent}, {k}};
}

Arithmetic System3Arithmetic(std::span<const double> v)
{
    std::array<std::array<double, 3>, 3> a{};
    std::array<double, 3> k{};
    MatrixAndConstants("system3", v, a, k);
    System3Steps steps{};
    const System3Solution s = SolveSystem3(a, k, &steps);
    if (s.zeroDeterminant) {
        return {{steps.det}, {}};
    }
    return {{steps.det, steps.nx, steps.ny, steps.nz}, {s.det, s.x, s.y, s.z}};
}

Arithmetic System4Arithmetic(std::span<const double> v)
{
    std::array<std::array<double, 4>, 4> a{};
    std::array<double, 4> k{};
    MatrixAndConstants("system4", v, a, k);
    System4Steps steps{};
    const System4Solution s = SolveSystem4(a, k, &steps);
    if (s.zeroDeterminant) {
        return {{steps.det.det}, {}};
    }
    return {{steps.det.det, steps.nx, steps.ny, steps.nz, steps.nm}, {s.det, s.x, s.y, s.z, s.m}};
}

struct ExerciseCase
{
    std::string_view name;
    std::vector<std::string_view> steps; // the working when the results are numbers
    std::size_t stepsBeforeAMessage;     // how many of them come before a message
    Arithmetic (*arithmetic)(std::span<const double> operands);
};

// clang-format off
const std::vector<ExerciseCase> kCases = {
    {"quadratic", {"D", "√D"},                  1, QuadraticArithmetic},
    {"power",     {},                           0, PowerArithmetic},
    {"root",      {"1/N"},                      0, RootArithmetic},
    {"system3",   {"D", "Dx", "Dy", "Dz"},      1, System3Arithmetic},
    {"system4",   {"D", "Dx", "Dy", "Dz", "Dm"}, 1, System4Arithmetic},
};
// clang-format on

const ExerciseCase& CaseOf(std::string_view name)
{
    const auto c = std::find_if(kCases.begin(), kCases.end(),
                                [&](const ExerciseCase& c) { return c.name == name; });
    EXPECT_NE(c, kCases.end()) << name;
    return *c;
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
void ExpectWorkingOfTheArithmetic(const ExerciseCase& c, std::span<const double> v,
                                  const Working& working)
{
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
    for (const auto& example : talvane::examples::kExercises) {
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
    ASSERT_EQ(Exercises().size(), kCases.size());
    for (const Exercise* exercise : Exercises()) {
        SCOPED_TRACE(exercise->name);
        EXPECT_EQ(
            std::vector<std::string_view>(exercise->stepNames.begin(), exercise->stepNames.end()),
            CaseOf(exercise->name).steps);
        EXPECT_FALSE(exercise->summary.empty());
        EXPECT_FALSE(exercise->operands.empty());
        // A new exercise comes with worked examples, which every front end is tested on.
        EXPECT_TRUE(
            std::any_of(talvane::examples::kExercises.begin(), talvane::examples::kExercises.end(),
                        [&](const auto& example) { return example.name == exercise->name; }));
    }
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
