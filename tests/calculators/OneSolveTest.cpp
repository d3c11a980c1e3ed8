// One computation per answer: "Ответ" solves the calculator's exercise once, through its
// description, with the operands in the order they are typed, and the result fields and the
// working both show what that one solve gave. A dialog that computed on its own beside the
// working could drift from it unseen; here the test hands the dialog a description whose solve
// is marked, and the fields must show the mark.

#include "calculators/Exercise.h"
#include "numbers/ResultText.h"
#include "numbers/SignedValue.h"
#include "res/resource.h"
#include "tests/calculators/Calculators.h"
#include "tests/support/GuiTest.h"
#include "tests/support/Worksheets.h"

#include <string>
#include <vector>

namespace {

using namespace talvane::test;

// A solve that stands for the registry's: it counts its calls, keeps the operands it was given
// and, where asked, moves every numeric result by kMark, so that a field showing the moved value
// can only have come from it.
constexpr double kMark = 1000;

struct Recorder
{
    const Exercise* original = nullptr;
    bool marking = false;
    int calls = 0;
    std::vector<double> operands;
};
Recorder g_recorder;

void RecordingSolve(std::span<const double> operands, Working& working)
{
    ++g_recorder.calls;
    g_recorder.operands.assign(operands.begin(), operands.end());
    g_recorder.original->solve(operands, working);
    if (!g_recorder.marking)
        return;
    for (std::size_t i = 0; i < working.resultCount; ++i) {
        if (working.results[i].hasValue)
            working.results[i].value += kMark;
    }
}

// The value an operand's text stands for: "-3" is 3 with "--".
double SignedFromText(std::string_view text)
{
    const bool minus = text.starts_with('-');
    if (minus || text.starts_with('+'))
        text.remove_prefix(1);
    return SignedValue(std::stod(std::string(text)), minus ? 1 : 0);
}

// A result's line in the answer the working gives: " = " and the field's text, with "−" for
// the minus sign, ending its line.
std::string AnswerValue(std::string text)
{
    for (std::size_t at = text.find('-'); at != std::string::npos; at = text.find('-'))
        text.replace(at, 1, "−");
    return " = " + text + "\n";
}

// Each calculator's first worked example whose results are all numbers.
struct Case
{
    const Calculator* calculator;
    talvane::examples::Exercise example;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.calculator->name;
}

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (const Calculator& c : calculators()) {
        for (const talvane::examples::Exercise& e : talvane::examples::WorkedExamples()) {
            const bool numeric = std::ranges::all_of(e.results, [](const auto& r) {
                return !r.text.empty() &&
                       (r.text[0] == '-' || (r.text[0] >= '0' && r.text[0] <= '9'));
            });
            if (e.name == c.name && numeric) {
                cases.push_back({&c, e});
                break;
            }
        }
    }
    return cases;
}

class OneSolveTest : public ::testing::TestWithParam<Case>
{
protected:
    OneSolveTest()
    {
        m_stand = *c.exercise;
        m_stand.solve = RecordingSolve;
        g_recorder = {c.exercise, true, 0, {}};
    }

    // The example's operands typed into their fields, in the description's order.
    void typeExample()
    {
        const std::span<const OperandSpec> names = c.exercise->operands;
        ASSERT_EQ(names.size(), e.operands.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto op =
                std::ranges::find(c.operands, std::string(names[i].name), &OperandView::name);
            ASSERT_NE(op, c.operands.end()) << names[i].name;
            enterSigned(*m_dlg, op->field, op->sign ? op->plus : 0,
                        QString::fromUtf8(e.operands[i].data(), e.operands[i].size()));
        }
    }

    const Calculator& c = *GetParam().calculator;
    const talvane::examples::Exercise& e = GetParam().example;
    Exercise m_stand{};
    std::unique_ptr<CDialog> m_dlg = c.make();
    MessageBoxLog m_boxes;
};

TEST_P(OneSolveTest, AnswerSolvesOnceInTypingOrderAndTheFieldsShowThatSolve)
{
    setSignsToPlus(c, *m_dlg);
    c.working(*m_dlg).UseExercise(m_stand);

    // What the true arithmetic gives, for the mark to be laid on.
    std::vector<double> typed;
    for (std::string_view text : e.operands)
        typed.push_back(SignedFromText(text));
    Working truth;
    c.exercise->solve(typed, truth);

    runModal(*m_dlg, [&] {
        typeExample();
        EXPECT_EQ(g_recorder.calls, 0) << "a keystroke reads the form and solves nothing";

        click(button(*m_dlg, IDC_ANSWER));
        EXPECT_EQ(g_recorder.calls, 1);
        ASSERT_EQ(g_recorder.operands.size(), typed.size());
        for (std::size_t i = 0; i < typed.size(); ++i)
            EXPECT_EQ(g_recorder.operands[i], typed[i]) << c.exercise->operands[i].name;

        const std::string answer = c.working(*m_dlg).GetAnswerText();
        for (const WorkedValue& result : truth.Results()) {
            const auto field =
                std::ranges::find(c.results, std::string(result.name), &ResultView::name);
            ASSERT_NE(field, c.results.end()) << result.name;
            const std::string marked = ResultText(result.value + kMark);
            EXPECT_EQ(edit(*m_dlg, field->field)->text().toStdString(), marked) << result.name;
            EXPECT_NE(answer.find(AnswerValue(marked)), std::string::npos) << answer;
        }

        click(button(*m_dlg, IDC_ANSWER));
        EXPECT_EQ(g_recorder.calls, 2) << "one solve for each answer";
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

// Without a mark, the fields show the true results, each as the result formatter writes the
// value the working explains.
TEST_P(OneSolveTest, TheFieldsAndTheWorkingShowTheSameValues)
{
    setSignsToPlus(c, *m_dlg);
    g_recorder.marking = false;
    c.working(*m_dlg).UseExercise(m_stand);
    runModal(*m_dlg, [&] {
        typeExample();
        click(button(*m_dlg, IDC_ANSWER));
        EXPECT_EQ(g_recorder.calls, 1);
        for (const auto& expected : e.results) {
            const auto field =
                std::ranges::find(c.results, std::string(expected.name), &ResultView::name);
            ASSERT_NE(field, c.results.end()) << expected.name;
            EXPECT_EQ(edit(*m_dlg, field->field)->text().toStdString(), expected.text)
                << expected.name;
        }
        const std::string answer = c.working(*m_dlg).GetAnswerText();
        for (const auto& expected : e.results) {
            const std::string value = AnswerValue(std::string(expected.text));
            EXPECT_NE(answer.find(value), std::string::npos) << value << answer;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Calculators, OneSolveTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.calculator->name; });

} // namespace
