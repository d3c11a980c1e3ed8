// What holds for every calculator, run over each of them: the first opening, the range message
// with that calculator's bounds, the exchange order that decides which field is reported, the
// tab order, Enter on a sign button, and what Cancel and OK leave for the next opening. And the
// calculators' tables against one another: the templates, the descriptions, the message maps
// and the main window's table.

#include "calculators/Exercise.h"
#include "numbers/NumberFormat.h"
#include "platform/NotifyLockout.h"
#include "res/ResourceTable.h"
#include "res/resource.h"
#include "tests/calculators/Calculators.h"
#include "tests/support/GuiTest.h"

#include <QAccessible>
#include <QPushButton>

#include <algorithm>

namespace {

using namespace talvane::test;

const std::string kNotANumber = "Please enter a number.";

std::string RangeMessage(double max)
{
    return "Please enter a number between 0 and " + FormatMagnitude(max) + ".";
}

class ConventionTest : public ::testing::TestWithParam<Calculator>
{
protected:
    ConventionTest() : m_c(GetParam()), m_dlg(m_c.make()) { setSignsToPlus(m_c, *m_dlg); }

    QLineEdit* field(std::size_t operand) const
    {
        return edit(*m_dlg, m_c.operands[operand].field);
    }

    const Calculator& m_c;
    std::unique_ptr<CDialog> m_dlg;
    MessageBoxLog m_boxes;
};

TEST_P(ConventionTest, FirstOpeningShowsZerosPlusSignsEmptyResultsAndFocusOnOk)
{
    runModal(*m_dlg, [&] {
        for (const OperandView& op : m_c.operands) {
            SCOPED_TRACE(op.name);
            EXPECT_EQ(edit(*m_dlg, op.field)->text(), "0");
            if (op.sign) {
                EXPECT_TRUE(button(*m_dlg, op.plus)->isChecked());
                EXPECT_FALSE(minusButton(*m_dlg, op.plus)->isChecked());
            }
        }
        for (const ResultView& result : m_c.results)
            EXPECT_EQ(edit(*m_dlg, result.field)->text(), "") << result.name;
        EXPECT_EQ(focusWidget(*m_dlg), button(*m_dlg, IDOK));
        EXPECT_TRUE(control<QPushButton>(*m_dlg, IDOK)->isDefault());
        // The form as it opens reads without a word.
        EXPECT_TRUE(m_dlg->UpdateData(TRUE));
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

TEST_P(ConventionTest, EachMagnitudeIsCheckedAgainstTheCalculatorsBounds)
{
    runModal(*m_dlg, [&] {
        for (std::size_t i = 0; i < m_c.operands.size(); ++i) {
            const OperandView& op = m_c.operands[i];
            SCOPED_TRACE(op.name);
            const QString max = QString::fromStdString(FormatMagnitude(op.max));
            typeOver(field(i), max);
            EXPECT_TRUE(m_boxes.texts().empty());
            EXPECT_EQ(op.magnitude(*m_dlg), op.max);

            const QString over = max + ".5";
            typeOver(field(i), over);
            ASSERT_FALSE(m_boxes.texts().empty());
            EXPECT_EQ(m_boxes.texts().back(), RangeMessage(op.max));
            // The member keeps the value that failed, and the field is ready to be typed over.
            EXPECT_EQ(op.magnitude(*m_dlg), op.max + 0.5);
            EXPECT_EQ(focusWidget(*m_dlg), field(i));
            EXPECT_EQ(field(i)->selectedText(), over);
            typeOver(field(i), "0");
            m_boxes.clear();
        }
    });
}

// For each magnitude in turn, a read with that field wrong and every other control changed:
// the bindings before it take the new values, it and those after it keep the old ones, and the
// wrong field is reported and focused.
TEST_P(ConventionTest, AReadStopsAtTheFirstWrongFieldInExchangeOrder)
{
    const auto oldState = [&] {
        for (const OperandView& op : m_c.operands) {
            op.magnitude(*m_dlg) = 1;
            if (op.sign)
                *op.sign(*m_dlg) = 0;
        }
        for (const ResultView& result : m_c.results)
            result.text(*m_dlg) = "old";
    };
    for (std::size_t p = 0; p < m_c.exchange.size(); ++p) {
        const Binding wrong = m_c.exchange[p];
        if (wrong.kind != Binding::Magnitude)
            continue;
        SCOPED_TRACE(m_c.operands[wrong.index].name);
        oldState();
        m_boxes.clear();
        runModal(*m_dlg, [&] {
            {
                // Typed while nothing reads, so that one read below sees all of it.
                const CNotifyLockout quiet(m_dlg.get());
                for (std::size_t i = 0; i < m_c.operands.size(); ++i) {
                    const OperandView& op = m_c.operands[i];
                    edit(*m_dlg, op.field)
                        ->setText(i == wrong.index ? "x" : QString::number(i + 2));
                    if (op.sign)
                        minusButton(*m_dlg, op.plus)->click();
                }
                for (const ResultView& result : m_c.results)
                    edit(*m_dlg, result.field)->setText("new");
            }
            EXPECT_FALSE(m_dlg->UpdateData(TRUE));
            EXPECT_EQ(m_boxes.texts(), std::vector<std::string>{kNotANumber});
            EXPECT_EQ(focusWidget(*m_dlg), field(wrong.index));
            EXPECT_EQ(field(wrong.index)->selectedText(), "x");
        });
        for (std::size_t q = 0; q < m_c.exchange.size(); ++q) {
            const Binding b = m_c.exchange[q];
            const bool read = q < p;
            switch (b.kind) {
            case Binding::Magnitude:
                EXPECT_EQ(m_c.operands[b.index].magnitude(*m_dlg), read ? b.index + 2.0 : 1.0)
                    << "magnitude of " << m_c.operands[b.index].name;
                break;
            case Binding::Sign:
                EXPECT_EQ(*m_c.operands[b.index].sign(*m_dlg), read ? 1 : 0)
                    << "sign of " << m_c.operands[b.index].name;
                break;
            case Binding::Result:
                EXPECT_EQ(m_c.results[b.index].text(*m_dlg), read ? "new" : "old")
                    << m_c.results[b.index].name;
                break;
            }
        }
    }
}

TEST_P(ConventionTest, TabVisitsTheTabStopsInTemplateOrderAndNeverASignButton)
{
    const DialogTemplate* tmpl = AfxFindDialogTemplate(m_c.templateId);
    ASSERT_NE(tmpl, nullptr);
    runModal(*m_dlg, [&] {
        std::vector<QWidget*> expected;
        for (const DialogItem& item : tmpl->items) {
            if (item.style & WS_TABSTOP)
                expected.push_back(m_dlg->GetDlgItem(item.id)->GetSafeWidget());
        }
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(focusWidget(*m_dlg), expected.front());
        // Once round and back to the first.
        for (std::size_t i = 1; i <= expected.size(); ++i) {
            pressKey(*m_dlg, Qt::Key_Tab);
            EXPECT_EQ(focusWidget(*m_dlg), expected[i % expected.size()]) << "tab " << i;
        }
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

TEST_P(ConventionTest, EnterOnASignButtonMeansOk)
{
    const OperandView& signed_ = *std::find_if(m_c.operands.begin(), m_c.operands.end(),
                                               [](const OperandView& op) { return op.sign; });
    EXPECT_EQ(runModal(*m_dlg,
                       [&] {
                           click(minusButton(*m_dlg, signed_.plus));
                           EXPECT_EQ(focusWidget(*m_dlg), minusButton(*m_dlg, signed_.plus));
                           pressKey(*m_dlg, Qt::Key_Return);
                       }),
              IDOK);
    // OK read the pressed sign before it closed, so the next opening shows it.
    EXPECT_EQ(*signed_.sign(*m_dlg), 1);
    runModal(*m_dlg, [&] { EXPECT_TRUE(minusButton(*m_dlg, signed_.plus)->isChecked()); });
    EXPECT_TRUE(m_boxes.texts().empty());
}

TEST_P(ConventionTest, EscAndTheCloseBoxCancel)
{
    EXPECT_EQ(runModal(*m_dlg, [&] { pressKey(*m_dlg, Qt::Key_Escape); }), IDCANCEL);
    EXPECT_EQ(runModal(*m_dlg, [&] { m_dlg->GetSafeWidget()->close(); }), IDCANCEL);
}

TEST_P(ConventionTest, CancelKeepsWhatWasReadAndOkKeepsItToo)
{
    const OperandView& last = m_c.operands.back();
    EXPECT_EQ(runModal(*m_dlg,
                       [&] {
                           if (last.sign)
                               click(minusButton(*m_dlg, last.plus));
                           typeOver(edit(*m_dlg, last.field), "12.50");
                           click(button(*m_dlg, IDCANCEL));
                       }),
              IDCANCEL);
    runModal(*m_dlg, [&] {
        EXPECT_EQ(edit(*m_dlg, last.field)->text(), "12.5");
        if (last.sign) {
            EXPECT_TRUE(minusButton(*m_dlg, last.plus)->isChecked());
        }
        typeOver(edit(*m_dlg, last.field), "300.0");
        EXPECT_EQ(m_dlg->UpdateData(TRUE), TRUE);
        click(button(*m_dlg, IDOK));
    });
    runModal(*m_dlg, [&] { EXPECT_EQ(edit(*m_dlg, last.field)->text(), "300"); });
    EXPECT_TRUE(m_boxes.texts().empty());
}

// Every control has a name of its own for a screen reader, derived from the tables: a field is
// called what it holds, a sign button by its operand and sign, and a sign button tells whether
// it is pressed. The visible texts stay as they are.
TEST_P(ConventionTest, EveryControlHasAUniqueAccessibleName)
{
    const DialogTemplate* tmpl = AfxFindDialogTemplate(m_c.templateId);
    ASSERT_NE(tmpl, nullptr);
    runModal(*m_dlg, [&] {
        const auto accessible = [](QWidget* widget) {
            return QAccessible::queryAccessibleInterface(widget);
        };
        std::vector<QString> names;
        for (CWnd* control = m_dlg->GetDlgItemAt(0); control; control = control->GetNextControl()) {
            const QString name = accessible(control->GetSafeWidget())->text(QAccessible::Name);
            EXPECT_FALSE(name.trimmed().isEmpty()) << "control " << control->GetDlgCtrlID();
            EXPECT_EQ(std::count(names.begin(), names.end(), name), 0) << name.toStdString();
            names.push_back(name);
        }
        EXPECT_EQ(names.size(), tmpl->items.size());
        for (const OperandView& op : m_c.operands) {
            SCOPED_TRACE(op.name);
            QAccessibleInterface* field = accessible(edit(*m_dlg, op.field));
            EXPECT_FALSE(field->text(QAccessible::Description).isEmpty());
            if (!op.sign)
                continue;
            click(minusButton(*m_dlg, op.plus));
            QAccessibleInterface* plus = accessible(button(*m_dlg, op.plus));
            QAccessibleInterface* minus = accessible(minusButton(*m_dlg, op.plus));
            EXPECT_EQ(plus->text(QAccessible::Name).toStdString(), "Знак " + op.name + ": плюс");
            EXPECT_EQ(minus->text(QAccessible::Name).toStdString(), "Знак " + op.name + ": минус");
            EXPECT_TRUE(minus->state().checkable);
            EXPECT_TRUE(minus->state().checked);
            EXPECT_FALSE(plus->state().checked);
            EXPECT_EQ(button(*m_dlg, op.plus)->text(), "+");
            EXPECT_EQ(minusButton(*m_dlg, op.plus)->text(), "--");
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Calculators, ConventionTest, ::testing::ValuesIn(calculators()),
                         [](const auto& info) { return info.param.name; });

// The templates themselves, and the calculators' tables against them.
const DialogItem* FindItem(const DialogTemplate& tmpl, int id)
{
    for (const DialogItem& item : tmpl.items) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

bool IsRadio(const DialogItem& item)
{
    const DWORD type = item.style & BS_TYPEMASK;
    return item.ctlClass == CtlClass::Button &&
           (type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON);
}

TEST(Templates, ControlNumbersAreUniqueAndEveryPlusIsFollowedByItsMinus)
{
    for (const DialogTemplate* tmpl : TalvaneResources().dialogs) {
        SCOPED_TRACE(tmpl->id);
        std::vector<int> seen;
        for (std::size_t i = 0; i < tmpl->items.size(); ++i) {
            const DialogItem& item = tmpl->items[i];
            if (item.id != IDC_STATIC) {
                EXPECT_EQ(std::count(seen.begin(), seen.end(), item.id), 0) << item.id;
                seen.push_back(item.id);
            }
            if (IsRadio(item) && (item.style & WS_GROUP)) {
                ASSERT_LT(i + 1, tmpl->items.size()) << item.id;
                const DialogItem& minus = tmpl->items[i + 1];
                EXPECT_TRUE(IsRadio(minus) && !(minus.style & WS_GROUP)) << item.id;
                EXPECT_STREQ(item.text, "+");
                EXPECT_STREQ(minus.text, "--");
            }
        }
    }
}

TEST(Templates, EveryDialogIsRegistered)
{
    std::vector<UINT> expected = {IDD_ABOUTBOX, IDD_MAIN_DIALOG};
    for (const Calculator& c : calculators())
        expected.push_back(c.templateId);
    for (const UINT id : expected)
        EXPECT_NE(AfxFindDialogTemplate(id), nullptr) << id;
    EXPECT_EQ(TalvaneResources().dialogs.size(), expected.size());
}

TEST(Templates, EveryCalculatorNamesOnlyControlsOfItsTemplate)
{
    for (const Calculator& c : calculators()) {
        SCOPED_TRACE(c.name);
        const DialogTemplate* tmpl = AfxFindDialogTemplate(c.templateId);
        ASSERT_NE(tmpl, nullptr);
        for (const OperandView& op : c.operands) {
            const DialogItem* field = FindItem(*tmpl, op.field);
            ASSERT_NE(field, nullptr) << op.name;
            EXPECT_EQ(field->ctlClass, CtlClass::Edit) << op.name;
            if (op.sign) {
                const DialogItem* plus = FindItem(*tmpl, op.plus);
                ASSERT_NE(plus, nullptr) << op.name;
                EXPECT_TRUE(IsRadio(*plus) && (plus->style & WS_GROUP)) << op.name;
            }
        }
        for (const ResultView& result : c.results) {
            const DialogItem* field = FindItem(*tmpl, result.field);
            ASSERT_NE(field, nullptr) << result.name;
            EXPECT_EQ(field->ctlClass, CtlClass::Edit) << result.name;
        }
        // Every edit of the template is an operand or a result.
        const auto edits =
            std::count_if(tmpl->items.begin(), tmpl->items.end(),
                          [](const auto& item) { return item.ctlClass == CtlClass::Edit; });
        EXPECT_EQ(static_cast<std::size_t>(edits), c.operands.size() + c.results.size());
    }
}

// The tests' table of calculators is the main window's: the same calculators in the same
// order, each with its menu command, and no calculator without one.
TEST(Tables, TheTestsHoldEveryCalculatorOfTheMainWindow)
{
    ASSERT_EQ(calculators().size(), std::size(kCalculators));
    for (std::size_t i = 0; i < calculators().size(); ++i) {
        const Calculator& c = calculators()[i];
        EXPECT_EQ(c.exercise, kCalculators[i].pExercise) << c.name;
        EXPECT_EQ(c.menuCommand, kCalculators[i].nIDCommand) << c.name;
        EXPECT_EQ(c.exercise->name, c.name);
    }
}

// Each calculator's operand table against its description: the same operands, each once; a sign
// pair exactly where the description gives the operand a sign; and, where the template's tab
// order is the typing order, the operand fields in the tab order as the description types them.
TEST(Tables, EveryOperandTableIsItsDescriptions)
{
    for (const Calculator& c : calculators()) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> described;
        for (const OperandSpec& spec : c.exercise->operands)
            described.emplace_back(spec.name);
        std::vector<std::string> tabled;
        for (const OperandView& op : c.operands) {
            tabled.push_back(op.name);
            const OperandSpec* spec = FindOperand(*c.exercise, op.name);
            if (!spec) {
                ADD_FAILURE() << op.name << " is not in the description";
                continue;
            }
            EXPECT_EQ(op.sign != nullptr, spec->hasSign) << op.name;
            EXPECT_EQ(op.plus != 0, spec->hasSign) << op.name;
            EXPECT_EQ(op.max, spec->max) << op.name;
        }
        std::ranges::sort(described);
        std::ranges::sort(tabled);
        EXPECT_EQ(std::ranges::adjacent_find(tabled), tabled.end()) << "an operand twice";
        EXPECT_EQ(tabled, described);

        std::vector<std::string> tabOrder;
        const DialogTemplate* tmpl = AfxFindDialogTemplate(c.templateId);
        for (const DialogItem& item : tmpl ? tmpl->items : std::span<const DialogItem>()) {
            const auto op = std::ranges::find(c.operands, item.id, &OperandView::field);
            if ((item.style & WS_TABSTOP) && op != c.operands.end())
                tabOrder.push_back(op->name);
        }
        EXPECT_EQ(tabOrder.size(), c.operands.size());
        if (c.typedInTabOrder) {
            std::vector<std::string> typed;
            for (const OperandSpec& spec : c.exercise->operands)
                typed.emplace_back(spec.name);
            EXPECT_EQ(tabOrder, typed);
        }
    }
}

// Each calculator's own message map against its operand table: an EN_CHANGE row for every
// magnitude field, each once and all to the one change handler, and a BN_CLICKED row for
// "Ответ" to a handler of its own; no other row.
TEST(Tables, EveryMessageMapIsItsMagnitudeFieldsAndTheAnswer)
{
    for (const Calculator& c : calculators()) {
        SCOPED_TRACE(c.name);
        std::vector<int> changes;
        std::vector<AFX_THUNK> changeHandlers;
        std::vector<int> clicks;
        AFX_THUNK answer = nullptr;
        for (const CMessageEntry& entry : c.messageMap->entries) {
            if (!entry.pfn)
                break; // the closing row
            EXPECT_EQ(entry.nMessage, UINT{WM_COMMAND});
            EXPECT_TRUE(entry.ids.empty()) << entry.nID;
            if (entry.nCode == EN_CHANGE) {
                changes.push_back(static_cast<int>(entry.nID));
                changeHandlers.push_back(entry.pfn);
            } else if (entry.nCode == BN_CLICKED) {
                clicks.push_back(static_cast<int>(entry.nID));
                answer = entry.pfn;
            } else {
                ADD_FAILURE() << "a row of notification " << entry.nCode << " for " << entry.nID;
            }
        }
        std::vector<int> fields;
        for (const OperandView& op : c.operands)
            fields.push_back(op.field);
        std::ranges::sort(changes);
        std::ranges::sort(fields);
        EXPECT_EQ(std::ranges::adjacent_find(changes), changes.end()) << "a field twice";
        EXPECT_EQ(changes, fields);
        EXPECT_EQ(clicks, std::vector<int>{IDC_ANSWER});
        if (!changeHandlers.empty()) {
            EXPECT_EQ(std::ranges::count(changeHandlers, changeHandlers.front()),
                      std::ssize(changeHandlers));
            EXPECT_NE(answer, changeHandlers.front());
        }
    }
}

} // namespace
