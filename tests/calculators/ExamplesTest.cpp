// The worked examples that the command line is tested on, typed into the real dialogs and
// answered: both front ends must show the same texts.

#include "res/resource.h"
#include "tests/calculators/Calculators.h"
#include "tests/support/Exercises.h"
#include "tests/support/GuiTest.h"

#include <map>

namespace {

using namespace talvane::test;
using talvane::examples::Exercise;

// The operands of each exercise in the order the command line takes them, by their names in
// the calculators' operand tables.
const std::map<std::string_view, std::vector<std::string>>& OperandOrder()
{
    static const std::map<std::string_view, std::vector<std::string>> order = {
        {"quadratic", {"A", "B", "C"}},
        {"power", {"A", "n"}},
        {"root", {"M", "N"}},
        {"system3",
         {"a11", "a12", "a13", "k1", "a21", "a22", "a23", "k2", "a31", "a32", "a33", "k3"}},
        {"system4", {"a11", "a12", "a13", "a14", "k1", "a21", "a22", "a23", "a24", "k2",
                     "a31", "a32", "a33", "a34", "k3", "a41", "a42", "a43", "a44", "k4"}},
    };
    return order;
}

const Calculator* FindCalculator(std::string_view name)
{
    for (const Calculator& c : calculators()) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

std::vector<Exercise> ExercisesWithACalculator()
{
    std::vector<Exercise> exercises;
    for (const Exercise& e : talvane::examples::kExercises) {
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
    const std::vector<std::string>& names = OperandOrder().at(e.name);
    ASSERT_EQ(names.size(), e.operands.size());
    const std::unique_ptr<CDialog> dlg = c.make();
    setSignsToPlus(c, *dlg);
    MessageBoxLog boxes;
    runModal(*dlg, [&] {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto op = std::find_if(c.operands.begin(), c.operands.end(),
                                         [&](const OperandView& o) { return o.name == names[i]; });
            ASSERT_NE(op, c.operands.end()) << names[i];
            enterSigned(*dlg, op->field, op->sign ? op->plus : 0,
                        QString::fromUtf8(e.operands[i].data(), e.operands[i].size()));
        }
        click(button(*dlg, IDC_ANSWER));
        for (const auto& expected : e.results) {
            const auto result =
                std::find_if(c.results.begin(), c.results.end(),
                             [&](const ResultView& r) { return r.name == expected.name; });
            ASSERT_NE(result, c.results.end()) << expected.name;
            EXPECT_EQ(edit(*dlg, result->field)->text().toStdString(), expected.text)
                << expected.name;
        }
    });
    EXPECT_TRUE(boxes.texts().empty());
}

INSTANTIATE_TEST_SUITE_P(Shared, ExamplesTest, ::testing::ValuesIn(ExercisesWithACalculator()),
                         [](const auto& info) {
                             return std::string(info.param.name) + "_" + std::to_string(info.index);
                         });

} // namespace

namespace talvane::examples {
void PrintTo(const Exercise& e, std::ostream* os)
{
    *os << e.name;
    for (std::string_view operand : e.operands)
        *os << ' ' << operand;
}
} // namespace talvane::examples
