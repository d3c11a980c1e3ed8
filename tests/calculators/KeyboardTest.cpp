// Every calculator by the keyboard alone, from its first opening: Tab to each field, the
// digits, Ctrl+Minus for its sign, Tab to "Ответ" and Space. And the keys of each sign pair:
// Ctrl+Minus and Ctrl+Plus in its field press that operand's buttons and no other, and the arrows
// on a clicked sign button stay within its pair.

#include "res/resource.h"
#include "tests/calculators/Calculators.h"
#include "tests/support/GuiTest.h"
#include "tests/support/Worksheets.h"

#include <algorithm>
#include <map>

namespace {

using namespace talvane::test;

const std::string kNotANumber = "Please enter a number.";

// An exercise with a negative operand for each calculator, from its worksheet: the operands to
// type (a leading "-" is Ctrl+Minus after the digits) and the results.
struct KeyboardExercise
{
    std::map<std::string, std::string> operands;
    std::map<std::string, std::string> results;
};

// The calculator's first worked example with an operand after "--" and a text in every result
// field; fails, with what to add, where its worksheet has none.
KeyboardExercise KeyboardExerciseOf(const Calculator& c)
{
    for (const talvane::examples::Exercise& e : talvane::examples::WorkedExamples()) {
        const bool negative = std::ranges::any_of(
            e.operands, [](std::string_view operand) { return operand.starts_with('-'); });
        const bool filled = std::ranges::none_of(
            e.results, [](const talvane::examples::ResultText& r) { return r.text.empty(); });
        if (e.name != c.name || !negative || !filled)
            continue;
        KeyboardExercise exercise;
        for (std::size_t i = 0; i < e.operands.size(); ++i) {
            std::string_view text = e.operands[i];
            if (text.starts_with('+'))
                text.remove_prefix(1);
            exercise.operands[std::string(c.exercise->operands[i].name)] = text;
        }
        for (const talvane::examples::ResultText& result : e.results)
            exercise.results[std::string(result.name)] = result.text;
        return exercise;
    }
    ADD_FAILURE() << "no worked example of " << c.name
                  << " with a negative operand and every result field filled: add one to "
                     "tests/examples/"
                  << c.name << ".txt";
    return {};
}

class KeyboardTest : public ::testing::TestWithParam<Calculator>
{
protected:
    KeyboardTest() : m_c(GetParam()), m_dlg(m_c.make()) { setSignsToPlus(m_c, *m_dlg); }

    // Tab from wherever the focus is until it reaches the widget; fails after a whole round.
    void tabTo(QWidget* widget)
    {
        for (std::size_t i = 0; i <= 2 * m_c.operands.size() + 8 && focusWidget(*m_dlg) != widget;
             ++i)
            pressKey(*m_dlg, Qt::Key_Tab);
        ASSERT_EQ(focusWidget(*m_dlg), widget);
    }

    // Which button of every pair is checked: "+" or "--" (or "" with neither), by operand.
    std::map<std::string, std::string> signs() const
    {
        std::map<std::string, std::string> shown;
        for (const OperandView& op : m_c.operands) {
            if (op.sign) {
                shown[op.name] = button(*m_dlg, op.plus)->isChecked()        ? "+"
                                 : minusButton(*m_dlg, op.plus)->isChecked() ? "--"
                                                                             : "";
            }
        }
        return shown;
    }

    const Calculator& m_c;
    std::unique_ptr<CDialog> m_dlg;
    MessageBoxLog m_boxes;
};

TEST_P(KeyboardTest, ANegativeValueIsEnteredAndAnsweredByTheKeyboardAlone)
{
    const KeyboardExercise exercise = KeyboardExerciseOf(m_c);
    if (exercise.operands.empty())
        return;
    runModal(*m_dlg, [&] {
        ASSERT_EQ(focusWidget(*m_dlg), button(*m_dlg, IDOK));
        QWidget* answer = button(*m_dlg, IDC_ANSWER);
        std::size_t entered = 0;
        // Once through the tab order, typing over each field of the exercise on the way.
        for (int tabs = 0; focusWidget(*m_dlg) != answer && tabs < 64; ++tabs) {
            pressKey(*m_dlg, Qt::Key_Tab);
            QWidget* focus = focusWidget(*m_dlg);
            const auto op =
                std::find_if(m_c.operands.begin(), m_c.operands.end(),
                             [&](const OperandView& o) { return edit(*m_dlg, o.field) == focus; });
            if (op == m_c.operands.end() || !exercise.operands.contains(op->name))
                continue;
            SCOPED_TRACE(op->name);
            const std::string& value = exercise.operands.at(op->name);
            const bool negative = value.starts_with('-');
            const QString digits = QString::fromStdString(negative ? value.substr(1) : value);
            QTest::keyClicks(focus, digits);
            if (negative) {
                pressKey(*m_dlg, Qt::Key_Minus, Qt::ControlModifier);
                EXPECT_TRUE(minusButton(*m_dlg, op->plus)->isChecked());
                EXPECT_EQ(focusWidget(*m_dlg), focus);
            }
            EXPECT_EQ(edit(*m_dlg, op->field)->text(), digits);
            ++entered;
        }
        EXPECT_EQ(entered, exercise.operands.size());
        ASSERT_EQ(focusWidget(*m_dlg), answer);
        pressKey(*m_dlg, Qt::Key_Space);
        for (const ResultView& result : m_c.results) {
            const auto expected = exercise.results.find(result.name);
            if (expected == exercise.results.end()) {
                ADD_FAILURE() << "the worked example gives no text for the field " << result.name;
                continue;
            }
            EXPECT_EQ(edit(*m_dlg, result.field)->text().toStdString(), expected->second)
                << result.name;
        }
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

TEST_P(KeyboardTest, CtrlMinusAndCtrlPlusPressTheirOwnOperandsPairOnly)
{
    runModal(*m_dlg, [&] {
        for (const OperandView& op : m_c.operands) {
            SCOPED_TRACE(op.name);
            QLineEdit* field = edit(*m_dlg, op.field);
            // A screen reader tells of the keys where there is a pair for them to press.
            EXPECT_EQ(field->accessibleDescription().contains(QStringLiteral("Ctrl+минус")),
                      op.sign != nullptr);
            tabTo(field);
            QTest::keyClicks(field, "7");
            std::map<std::string, std::string> expected = signs();
            pressKey(*m_dlg, Qt::Key_Minus, Qt::ControlModifier);
            if (op.sign)
                expected[op.name] = "--";
            EXPECT_EQ(signs(), expected);
            EXPECT_EQ(focusWidget(*m_dlg), field);
            // The next keystroke reads the whole form: the field's number with its new sign.
            QTest::keyClicks(field, "8");
            EXPECT_EQ(field->text(), "78");
            EXPECT_EQ(op.magnitude(*m_dlg), 78);
            if (op.sign) {
                EXPECT_EQ(*op.sign(*m_dlg), 1);
            }
            pressKey(*m_dlg, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
            if (op.sign)
                expected[op.name] = "+";
            EXPECT_EQ(signs(), expected);
            EXPECT_EQ(field->text(), "78");
        }
        EXPECT_TRUE(m_boxes.texts().empty());
        // A minus typed without Ctrl is still text of the field, which is then not a number.
        QTest::keyClick(focusWidget(*m_dlg), Qt::Key_Minus);
        ASSERT_EQ(m_boxes.texts().size(), 1u);
        EXPECT_EQ(m_boxes.texts()[0], kNotANumber);
    });
}

TEST_P(KeyboardTest, TheArrowsOnAClickedSignButtonStayWithinItsPair)
{
    runModal(*m_dlg, [&] {
        for (const OperandView& op : m_c.operands) {
            if (!op.sign)
                continue;
            SCOPED_TRACE(op.name);
            QAbstractButton* plus = button(*m_dlg, op.plus);
            QAbstractButton* minus = minusButton(*m_dlg, op.plus);
            const std::map<std::string, std::string> before = signs();
            click(minus);
            struct Step
            {
                Qt::Key key;
                QAbstractButton* reaches;
            };
            const Step steps[] = {{Qt::Key_Right, plus},
                                  {Qt::Key_Right, minus},
                                  {Qt::Key_Down, plus},
                                  {Qt::Key_Left, minus},
                                  {Qt::Key_Up, plus}};
            for (const Step& step : steps) {
                pressKey(*m_dlg, step.key);
                EXPECT_EQ(focusWidget(*m_dlg), step.reaches) << step.key;
                EXPECT_TRUE(step.reaches->isChecked()) << step.key;
                EXPECT_NE(plus->isChecked(), minus->isChecked()) << step.key;
            }
            pressKey(*m_dlg, Qt::Key_Left);
            EXPECT_TRUE(m_dlg->UpdateData(TRUE));
            EXPECT_EQ(*op.sign(*m_dlg), 1);
            // Every other pair as it was.
            std::map<std::string, std::string> expected = before;
            expected[op.name] = "--";
            EXPECT_EQ(signs(), expected);
            // Space on the focused button presses it once more, and it stays pressed.
            pressKey(*m_dlg, Qt::Key_Space);
            EXPECT_TRUE(minus->isChecked());
            EXPECT_EQ(focusWidget(*m_dlg), minus);
        }
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

INSTANTIATE_TEST_SUITE_P(Calculators, KeyboardTest, ::testing::ValuesIn(calculators()),
                         [](const auto& info) { return info.param.name; });

} // namespace
