// The power and root calculators' own rules, on their real dialogs: what a failed read leaves
// for the computation, the exchange order of each, the root's sign pair across the Answer button,
// and what a reopening shows. What every calculator shares is in ConventionsTest, the worked
// examples in ExamplesTest.

#include "calculators/PowerDlg.h"
#include "calculators/RootDlg.h"
#include "res/resource.h"
#include "tests/support/GuiTest.h"

namespace {

using namespace talvane::test;

const std::string kNotANumber = "Please enter a number.";
const std::string kOutOfRange = "Please enter a number between 0 and 999999.";

class PowerDlgTest : public ::testing::Test
{
protected:
    PowerDlgTest() { m_dlg.m_nSignA = m_dlg.m_nSignN = 0; }

    QLineEdit* A() const { return edit(m_dlg, IDC_A); }
    QLineEdit* N() const { return edit(m_dlg, IDC_N); }
    QLineEdit* K() const { return edit(m_dlg, IDC_K); }
    void answer() const { click(button(m_dlg, IDC_ANSWER)); }

    CPowerDlg m_dlg;
    MessageBoxLog m_boxes;
};

TEST_F(PowerDlgTest, AnswerComputesWithTheOutOfRangeValueAndReportsItTwice)
{
    runModal(m_dlg, [&] {
        typeOver(N(), "3");
        pasteOver(A(), "-2");
        EXPECT_EQ(m_boxes.texts(), std::vector<std::string>{kOutOfRange});
        EXPECT_EQ(m_dlg.m_dA, -2);

        m_boxes.clear();
        answer();
        EXPECT_EQ(m_boxes.texts(), (std::vector<std::string>{kOutOfRange, kOutOfRange}));
        EXPECT_EQ(K()->text(), "-8");
        // The signs come first in the exchange, so "--" is read although A fails: -(-2) = 2.
        click(minusButton(m_dlg, IDC_POWER_PLUS_A));
        answer();
        EXPECT_EQ(m_dlg.m_nSignA, 1);
        EXPECT_EQ(K()->text(), "8");
        EXPECT_EQ(A()->text(), "-2");
    });
}

TEST_F(PowerDlgTest, WithBothFieldsWrongAIsReportedAndTheSignsAreStillRead)
{
    runModal(m_dlg, [&] {
        typeOver(N(), "q");
        typeOver(A(), "x");
        click(minusButton(m_dlg, IDC_PLUS_N));
        m_boxes.clear();
        EXPECT_FALSE(m_dlg.UpdateData(TRUE));
        EXPECT_EQ(m_boxes.texts(), std::vector<std::string>{kNotANumber});
        EXPECT_EQ(focusWidget(m_dlg), A());
        EXPECT_EQ(m_dlg.m_nSignN, 1);
    });
}

TEST_F(PowerDlgTest, NeitherSignPressedCountsAsPlus)
{
    m_dlg.m_nSignA = -1;
    runModal(m_dlg, [&] {
        EXPECT_FALSE(button(m_dlg, IDC_POWER_PLUS_A)->isChecked());
        EXPECT_FALSE(minusButton(m_dlg, IDC_POWER_PLUS_A)->isChecked());
        typeOver(A(), "2");
        typeOver(N(), "3");
        answer();
        EXPECT_EQ(m_dlg.m_nSignA, -1);
        EXPECT_EQ(K()->text(), "8");
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

TEST_F(PowerDlgTest, ReopeningShowsTheFifteenDigitFormsAndTheLastResult)
{
    runModal(m_dlg, [&] {
        typeOver(A(), "2.50");
        typeOver(N(), "2.000000000000000001");
        answer();
        EXPECT_EQ(K()->text(), "6.25");
        click(button(m_dlg, IDCANCEL));
    });
    runModal(m_dlg, [&] {
        EXPECT_EQ(A()->text(), "2.5");
        EXPECT_EQ(N()->text(), "2");
        EXPECT_EQ(K()->text(), "6.25");
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

class RootDlgTest : public ::testing::Test
{
protected:
    RootDlgTest() { m_dlg.m_nSignN = 0; }

    QLineEdit* M() const { return edit(m_dlg, IDC_M); }
    QLineEdit* N() const { return edit(m_dlg, IDC_N); }
    QLineEdit* K() const { return edit(m_dlg, IDC_K); }
    QAbstractButton* plus() const { return button(m_dlg, IDC_PLUS_N); }
    QAbstractButton* minus() const { return button(m_dlg, IDC_ROOT_MINUS_N); }
    void answer() const { click(button(m_dlg, IDC_ANSWER)); }

    CRootDlg m_dlg;
    MessageBoxLog m_boxes;
};

TEST_F(RootDlgTest, AnswerComputesWithANegativeMAndReportsItTwice)
{
    runModal(m_dlg, [&] {
        typeOver(N(), "3");
        pasteOver(M(), "-8");
        EXPECT_EQ(m_dlg.m_dM, -8);
        m_boxes.clear();
        answer();
        EXPECT_EQ(m_boxes.texts(), (std::vector<std::string>{kOutOfRange, kOutOfRange}));
        EXPECT_EQ(K()->text(), "-1.#IND"); // (-8)^(1/3): the exponent is not an integer
        // N comes after M in the exchange, so the next reads stop at M and keep N at 3 ...
        typeOver(N(), "1");
        EXPECT_EQ(m_dlg.m_dN, 3);
        // ... until M is mended.
        typeOver(M(), "8");
        pasteOver(M(), "-8");
        EXPECT_EQ(m_dlg.m_dN, 1);
        answer();
        EXPECT_EQ(K()->text(), "-8");
    });
}

TEST_F(RootDlgTest, AFailingMagnitudeLeavesTheSignAsTheLastReadLeftIt)
{
    runModal(m_dlg, [&] {
        click(minus());
        typeOver(N(), "2"); // read: the sign is "--"
        EXPECT_EQ(m_dlg.m_nSignN, 1);
        click(plus());
        typeOver(M(), "x"); // read stops at M, before the sign
        EXPECT_EQ(m_dlg.m_nSignN, 1);
        typeOver(M(), "16"); // read runs through: now "+"
        EXPECT_EQ(m_dlg.m_nSignN, 0);
    });
}

TEST_F(RootDlgTest, TheSignPairCountsOnlyItsRadioButtonsAcrossTheAnswerButton)
{
    m_dlg.m_nSignN = 1;
    runModal(m_dlg, [&] {
        // Written: index 1 is the "--" button 1037, although the numbers are not consecutive.
        EXPECT_FALSE(plus()->isChecked());
        EXPECT_TRUE(minus()->isChecked());
        typeOver(M(), "16");
        typeOver(N(), "4");
        answer();
        EXPECT_EQ(K()->text(), "0.5");
        click(plus());
        answer();
        EXPECT_EQ(m_dlg.m_nSignN, 0);
        EXPECT_EQ(K()->text(), "2");
        // Neither pressed counts as "+".
        m_dlg.m_nSignN = -1;
        m_dlg.UpdateData(FALSE);
        EXPECT_FALSE(plus()->isChecked());
        EXPECT_FALSE(minus()->isChecked());
        answer();
        EXPECT_EQ(m_dlg.m_nSignN, -1);
        EXPECT_EQ(K()->text(), "2");
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

TEST_F(RootDlgTest, ReopeningShowsTheFifteenDigitFormsAndTheLastResult)
{
    runModal(m_dlg, [&] {
        typeOver(M(), "27.00");
        typeOver(N(), "3.0");
        answer();
        EXPECT_EQ(K()->text(), "3");
        click(button(m_dlg, IDOK));
    });
    runModal(m_dlg, [&] {
        EXPECT_EQ(M()->text(), "27");
        EXPECT_EQ(N()->text(), "3");
        EXPECT_EQ(K()->text(), "3");
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

} // namespace
