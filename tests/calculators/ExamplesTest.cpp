// The worked examples that the command line is tested on, typed into the real dialogs and
// answered: both front ends must show the same texts.

#include "calculators/Exercise.h"
#include "res/resource.h"
#include "tests/calculators/Calculators.h"
#include "tests/support/GuiTest.h"
#include "tests/support/Worksheets.h"

namespace {

using namespace talvane::test;
using talvane::examples::Exercise;

// Gives null for a name that no calculator bears. The pointer is to the element of calculators()
// itself, not to a copy.
const Calculator* FindCalculator(std::string_view name)
{
    for (const Calculator& c : calculators()) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

// Keeps the examples whose exercise has a dialog and drops the rest without a failure. The test
// body dereferences what FindCalculator returns, and this filter is what rules out null there.
std::vector<Exercise> ExercisesWithACalculator()
{
    std::vector<Exercise> exercises;
    for (const Exercise& e : talvane::examples::WorkedExamples()) {
        if (FindCalculator(e.name))
            exercises.push_back(e);
    }
    return exercises;
}

class ExamplesTest : public ::testing::TestWithParam<Exercise>
{};

TEST_P(ExamplesTest, TypedIntoTheDialogAndAnsweredShowsTheSameTexts)
{
    const Exercise& e = GetParam();
    const Calculator& c = *FindCalculator(e.name);
    // The operands in the order the examples give them: the exercise's, by their names.
    const ::Exercise* exercise = FindExercise(e.name);
    ASSERT_NE(exercise, nullptr) << e.name;
    const std::span<const OperandSpec> names = exercise->operands;
    ASSERT_EQ(names.size(), e.operands.size());
    const std::unique_ptr<CDialog> dlg = c.make();
    setSignsToPlus(c, *dlg);
    // Made before the dialog runs and read after it has closed: a worked example must be answered
    // without a single message box.
    MessageBoxLog boxes;
    runModal(*dlg, [&] {
        // The example's texts go by position, the dialog's operands by name: text i belongs to
        // names[i], and the field is looked up under that name, so the calculator may list its
        // operands in another order.
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto op =
                std::find_if(c.operands.begin(), c.operands.end(),
                             [&](const OperandView& o) { return o.name == names[i].name; });
            ASSERT_NE(op, c.operands.end()) << names[i].name;
            // An operand without a sign pair passes 0 in place of the plus button. The text is
            // handed over with its length, because a string_view need not end in a null.
            enterSigned(*dlg, op->field, op->sign ? op->plus : 0,
                        QString::fromUtf8(e.operands[i].data(), e.operands[i].size()));
        }
        click(button(*dlg, IDC_ANSWER));
        for (const auto& expected : e.results) {
            const auto result =
                std::find_if(c.results.begin(), c.results.end(),
                             [&](const ResultView& r) { return r.name == expected.name; });
            // Inside the lambda an ASSERT leaves the lambda only, not the test.
            ASSERT_NE(result, c.results.end()) << expected.name;
            EXPECT_EQ(edit(*dlg, result->field)->text().toStdString(), expected.text)
                << expected.name;
        }
    });
    EXPECT_TRUE(boxes.texts().empty());
}

INSTANTIATE_TEST_SUITE_P(Shared, ExamplesTest, ::testing::ValuesIn(ExercisesWithACalculator()),
                         [](const auto& info) {
                             // Several examples can share an exercise, and GoogleTest wants unique
                             // names, so the index is appended, as in root_7. It counts through
                             // the whole filtered list, so an example added early renumbers the
                             // later ones.
                             return std::string(info.param.name) + "_" + std::to_string(info.index);
                         });

} // namespace

namespace talvane::examples {
// Stands in the namespace of Exercise because GoogleTest finds PrintTo by argument-dependent
// lookup; a failing case then shows its name and operands as typed.
void PrintTo(const Exercise& e, std::ostream* os)
{
    *os << e.name;
    for (std::string_view operand : e.operands)
        *os << ' ' << operand;
}
} // namespace talvane::examples
