// A screen reader reads out what happens at the focus and ignores the result fields, which never
// have it after "Ответ": the focused control's description carries the results in one line,
// with the event that makes a screen reader speak it, until the focus moves on; and the
// calculator announces the line at once, and again when the user comes back to it.

#include "platform/Announcement.h"
#include "res/resource.h"
#include "tests/calculators/Calculators.h"
#include "tests/support/AccessibleEvents.h"
#include "tests/support/GuiTest.h"

#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <map>

namespace {

using namespace talvane::test;

struct SpokenCase
{
    std::string calculator;
    std::map<std::string, std::string> operands; // by name; the others stay 0
    std::string line;
};

void PrintTo(const SpokenCase& c, std::ostream* os)
{
    *os << c.calculator << ": " << c.line;
}

// clang-format off
const std::vector<SpokenCase> kCases = {
    {"quadratic", {{"A", "1"}, {"B", "-3"}, {"C", "2"}},  "X1 = 2, X2 = 1"},
    {"quadratic", {{"A", "1"}, {"B", "2"}, {"C", "5"}},   "Дискриминант меньше нуля!"},
    {"quadratic", {{"A", "0"}, {"B", "2"}, {"C", "1"}},   "X1 = -1.#IND, X2 = -1.#INF"},
    {"power",     {{"A", "2"}, {"n", "10"}},              "K = 1024"},
    {"root",      {{"M", "16"}, {"N", "-4"}},             "K = 0.5"},
    {"system3",   {{"a11", "1"}, {"a22", "1"}, {"a33", "1"}, {"k1", "1"}, {"k2", "2"}, {"k3", "-3"}},
                  "Det = 1, X = 1, Y = 2, Z = -3"},
    {"system3",   {},                                     "Определитель равен нулю!"},
    // The fields in the order the dialog shows them, though M is exchanged first.
    {"system4",   {{"a11", "1"}, {"a22", "1"}, {"a33", "1"}, {"a44", "2"},
                   {"k1", "1"}, {"k2", "2"}, {"k3", "3"}, {"k4", "8"}},
                  "Det = 2, X = 1, Y = 2, Z = 3, M = 4"},
    {"system4",   {},                                     "Определитель равен нулю!"},
};
// clang-format on

void EnterOperands(const Calculator& c, CDialog& dlg, const std::map<std::string, std::string>& ops)
{
    for (const auto& [name, value] : ops) {
        const auto op = std::find_if(c.operands.begin(), c.operands.end(),
                                     [&](const OperandView& o) { return o.name == name; });
        ASSERT_NE(op, c.operands.end()) << name;
        enterSigned(dlg, op->field, op->sign ? op->plus : 0, QString::fromStdString(value));
    }
}

// Tab until the control has the focus, as a keyboard user reaches it.
void TabTo(const CDialog& dlg, QWidget* target)
{
    for (std::size_t i = 0; dlg.GetDlgItemAt(i) && focusWidget(dlg) != target; ++i)
        pressKey(dlg, Qt::Key_Tab);
    ASSERT_EQ(focusWidget(dlg), target);
}

class AnswerSpokenTest : public ::testing::TestWithParam<SpokenCase>
{
protected:
    AnswerSpokenTest() : m_c(findCalculator(GetParam().calculator)), m_dlg(m_c.make())
    {
        setSignsToPlus(m_c, *m_dlg);
    }

    const Calculator& m_c;
    std::unique_ptr<CDialog> m_dlg;
    MessageBoxLog m_boxes;
    AccessibleEventLog m_events;
};

TEST_P(AnswerSpokenTest, SpaceOnAnswerGivesTheFocusedButtonTheResultsUntilTheFocusMoves)
{
    const QString line = QString::fromStdString(GetParam().line);
    runModal(*m_dlg, [&] {
        EnterOperands(m_c, *m_dlg, GetParam().operands);
        QAbstractButton* answer = button(*m_dlg, IDC_ANSWER);
        TabTo(*m_dlg, answer);
        const QString own = accessibleDescription(answer);
        m_events.clear();

        pressKey(*m_dlg, Qt::Key_Space);
        EXPECT_EQ(focusWidget(*m_dlg), answer);
        EXPECT_EQ(accessibleDescription(answer), line);
        // One change, straight to the results: a screen reader speaks each one.
        EXPECT_EQ(m_events.descriptionChanges(answer), std::vector<QString>{line});
        // Answered again with the same results: nothing has changed, nothing is said again.
        pressKey(*m_dlg, Qt::Key_Space);
        EXPECT_EQ(m_events.descriptionChanges(answer).size(), 1U);

        pressKey(*m_dlg, Qt::Key_Tab);
        EXPECT_NE(focusWidget(*m_dlg), answer);
        EXPECT_EQ(accessibleDescription(answer), own);
        EXPECT_EQ(m_events.descriptionChanges(answer), (std::vector<QString>{line, own}));
        click(button(*m_dlg, IDCANCEL));
    });
    // Reopened, the dialog shows the results again, but nothing was answered.
    runModal(*m_dlg, [&] {
        for (std::size_t i = 0; CWnd* control = m_dlg->GetDlgItemAt(i); ++i)
            EXPECT_FALSE(accessibleDescription(control->GetSafeWidget()).contains(line))
                << "control " << control->GetDlgCtrlID();
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

// Orca speaks a notification the moment it is shown: each answer is announced at once, the
// same results again too, and once more the first time the user comes back to the calculator
// from another window.
TEST_P(AnswerSpokenTest, EveryAnswerIsAnnouncedAndOnceMoreOnTheReturn)
{
    const QString line = QString::fromStdString(GetParam().line);
    runModal(*m_dlg, [&] {
        QWidget* window = m_dlg->GetSafeWidget();
        EnterOperands(m_c, *m_dlg, GetParam().operands);
        TabTo(*m_dlg, button(*m_dlg, IDC_ANSWER));
        const int before = talvane::announcementCount(window);
        pressKey(*m_dlg, Qt::Key_Space);
        EXPECT_EQ(talvane::lastAnnouncement(window), line);
        EXPECT_EQ(talvane::announcementCount(window), before + 1);
        pressKey(*m_dlg, Qt::Key_Space);
        EXPECT_EQ(talvane::announcementCount(window), before + 2) << "every answer is heard";

        QWidget elsewhere(window, Qt::Window);
        elsewhere.show();
        for (int round = 0; round < 2; ++round) {
            for (QWidget* next : {&elsewhere, window}) {
                activate(next);
                // The toolkit tells the windows of their activation through its event queue.
                QTest::qWait(1);
            }
        }
        EXPECT_EQ(talvane::announcementCount(window), before + 3) << "once more, not twice";
        EXPECT_EQ(talvane::lastAnnouncement(window), line);
        click(button(*m_dlg, IDCANCEL));
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

INSTANTIATE_TEST_SUITE_P(Calculators, AnswerSpokenTest, ::testing::ValuesIn(kCases));

// Answer while a field does not hold a number: its message box comes up (twice where the
// answer reads the form again) and then the focus is in that field. The results reach the screen
// reader there, in front of the field's own description, which comes back once the focus moves
// on.
struct BoxCase
{
    std::map<std::string, std::string> operands; // C is then typed over with "x"
    int boxesOnAnswer;
    QString announced; // in front of the field's own description
    QString shownInC;  // C's member, written back
};

void PrintTo(const BoxCase& k, std::ostream* os)
{
    *os << k.announced.toStdString();
}

class AnswerAfterABoxTest : public ::testing::TestWithParam<BoxCase>
{};

TEST_P(AnswerAfterABoxTest, TheFailingFieldCarriesTheResultsInFrontOfItsOwnDescription)
{
    const BoxCase& k = GetParam();
    const Calculator& c = findCalculator("quadratic");
    const std::unique_ptr<CDialog> dlg = c.make();
    setSignsToPlus(c, *dlg);
    AccessibleEventLog events;
    int boxes = 0;
    QTimer answerBoxes;
    QObject::connect(&answerBoxes, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    runModal(*dlg, [&] {
        {
            MessageBoxLog quiet;
            EnterOperands(c, *dlg, k.operands);
            EXPECT_TRUE(quiet.texts().empty());
        }
        QLineEdit* cField = edit(*dlg, c.operands[2].field);
        const QString own = accessibleDescription(cField);
        ASSERT_FALSE(own.isEmpty());
        answerBoxes.start(5);
        typeOver(cField, "x"); // the first box
        ASSERT_EQ(boxes, 1);
        TabTo(*dlg, button(*dlg, IDC_ANSWER));
        events.clear();

        pressKey(*dlg, Qt::Key_Space);
        EXPECT_EQ(boxes, 1 + k.boxesOnAnswer);
        ASSERT_EQ(focusWidget(*dlg), cField);
        EXPECT_EQ(cField->text(), k.shownInC);
        const QString expected = k.announced + own;
        EXPECT_EQ(accessibleDescription(cField), expected);
        EXPECT_EQ(events.descriptionChanges(cField), std::vector<QString>{expected});

        // The window manager gives the dialog back its activation, which the offscreen platform
        // leaves to us; then the field has the focus the user moves on from.
        activate(dlg->GetSafeWidget());
        ASSERT_TRUE(cField->hasFocus());
        pressKey(*dlg, Qt::Key_Tab);
        EXPECT_NE(focusWidget(*dlg), cField);
        EXPECT_EQ(accessibleDescription(cField), own);
        answerBoxes.stop();
    });
}

INSTANTIATE_TEST_SUITE_P(
    Quadratic, AnswerAfterABoxTest,
    ::testing::Values(BoxCase{{{"A", "1"}, {"B", "-3"}, {"C", "2"}}, 2, "X1 = 2, X2 = 1. ", "2"},
                      // The message branch reads once; its "!" ends the sentence.
                      BoxCase{{{"A", "1"}, {"B", "2"}, {"C", "5"}},
                              1,
                              QStringLiteral("Дискриминант меньше нуля! "),
                              "5"}));

} // namespace
