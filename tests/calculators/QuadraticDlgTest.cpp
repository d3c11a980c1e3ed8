// The quadratic equation calculator, driven through its real window: key clicks into the
// fields, clicks on the sign pairs and buttons, Enter, Esc and the close box.

#include "calculators/QuadraticDlg.h"
#include "platform/DataExchange.h"
#include "platform/DialogFont.h"
#include "platform/NotifyLockout.h"
#include "platform/WinApp.h"
#include "res/resource.h"
#include "tests/support/GuiTest.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <limits>

namespace {

using namespace talvane::test;

// The recorder holds box texts as std::string, so these two are std::string. The discriminant text
// below is compared with field contents and is a QString.
const std::string kNotANumber = "Please enter a number.";
const std::string kOutOfRange = "Please enter a number between 0 and 9999999.";
// Shown in X1 and X2 alike in place of roots when D < 0; no message box goes with it.
const QString kNegative = QStringLiteral("Дискриминант меньше нуля!");

// Counts the exchanges, to show which user actions read or write the form.
class CCountingQuadraticDlg : public CQuadraticDlg
{
public:
    // Counted from construction and not reset by a reopening, so tests that act first take the
    // value beforehand and compare the difference.
    int reads = 0;
    int writes = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // Counted before the base class runs, so a read that fails part way through the fields
        // counts too.
        ++(pDX->m_bSaveAndValidate ? reads : writes);
        CQuadraticDlg::DoDataExchange(pDX);
    }
};

// One dialog object lives through the whole test, which is what lets a test close it and open it
// again to see what the members kept. The recorder gathers the texts of boxes until clear(), so
// tests clear it just before the action whose boxes they check.
class QuadraticDlgTest : public ::testing::Test
{
protected:
    // As the main window leaves it before the first opening: every sign at "+".
    QuadraticDlgTest() { m_dlg.m_nSignA = m_dlg.m_nSignB = m_dlg.m_nSignC = 0; }

    // Looked up on each call and not stored: the controls belong to one opening, so these helpers
    // are for use inside a runModal body.
    QLineEdit* A() const { return edit(m_dlg, IDC_A); }
    QLineEdit* B() const { return edit(m_dlg, IDC_B); }
    QLineEdit* C() const { return edit(m_dlg, IDC_C); }
    QLineEdit* X1() const { return edit(m_dlg, IDC_X1); }
    QLineEdit* X2() const { return edit(m_dlg, IDC_X2); }
    void Answer() const { click(button(m_dlg, IDC_ANSWER)); }
    void TypeOverAll(const QString& a, const QString& b, const QString& c) const
    {
        Enter(A(), IDC_PLUS_A, a);
        Enter(B(), IDC_PLUS_B, b);
        Enter(C(), IDC_PLUS_C, c);
    }
    // Types a signed coefficient: its magnitude, and "--" for a negative one.
    void Enter(QLineEdit* field, int plusId, const QString& value) const
    {
        const bool negative = value.startsWith(u'-');
        typeOver(field, negative ? value.mid(1) : value);
        click(negative ? minusButton(m_dlg, plusId) : button(m_dlg, plusId));
    }

    CCountingQuadraticDlg m_dlg;
    MessageBoxLog m_boxes;
};

TEST_F(QuadraticDlgTest, FirstOpeningShowsZerosPlusSignsEmptyResultsAndFocusOnOk)
{
    runModal(m_dlg, [&] {
        EXPECT_EQ(m_dlg.GetSafeWidget()->windowTitle(), QStringLiteral("Квадратное уравнение"));
        for (QLineEdit* field : {A(), B(), C()})
            EXPECT_EQ(field->text(), "0");
        for (int plus : {IDC_PLUS_A, IDC_PLUS_B, IDC_PLUS_C}) {
            EXPECT_TRUE(button(m_dlg, plus)->isChecked());
            EXPECT_FALSE(minusButton(m_dlg, plus)->isChecked());
        }
        EXPECT_EQ(X1()->text(), "");
        EXPECT_EQ(X2()->text(), "");
        EXPECT_EQ(focusWidget(m_dlg), button(m_dlg, IDOK));
        // Opening writes the members to the controls and reads nothing back.
        EXPECT_EQ(m_dlg.reads, 0);

        // Answer at once: A = B = 0 divides zero by zero.
        Answer();
        // With B and C also 0, D is 0 and both roots are 0 / 0, which the fields show as the
        // indefinite not-a-number.
        EXPECT_EQ(X1()->text(), "-1.#IND");
        EXPECT_EQ(X2()->text(), "-1.#IND");
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

TEST_F(QuadraticDlgTest, TemplateTextsAndLayout)
{
    runModal(m_dlg, [&] {
        const auto label = [&](int id) { return control<QLabel>(m_dlg, id)->text(); };
        // The label texts are compared exactly, including their uneven blanks: one before the A,
        // one after the C's equals sign.
        EXPECT_EQ(label(IDC_EQUATION), QStringLiteral("Уравнение:  Ax^2+Bx+c=0"));
        EXPECT_EQ(label(IDC_LABEL_A), " A =");
        EXPECT_EQ(label(IDC_LABEL_B), "B =");
        EXPECT_EQ(label(IDC_LABEL_C), "C = ");
        EXPECT_EQ(button(m_dlg, IDCANCEL)->text(), QStringLiteral("Отмена"));
        EXPECT_EQ(button(m_dlg, IDC_ANSWER)->text(), QStringLiteral("Ответ"));
        EXPECT_EQ(button(m_dlg, IDC_MINUS_B)->text(), "--");
        EXPECT_TRUE(control<QPushButton>(m_dlg, IDOK)->isDefault());
    });
}

TEST_F(QuadraticDlgTest, PixelLayoutWithTheClassicFace)
{
    QString whyNot;
    // The pixel numbers hold for this face alone, so without it the test is skipped. The skip has
    // to stand out here, since it returns from the enclosing function and inside the lambda would
    // leave just the lambda.
    if (!AfxClassicDialogFace(&whyNot))
        GTEST_SKIP() << whyNot.toStdString();
    // With the classic face's base units (6 x 13) a dialog unit is 1.5 x 1.625 pixels.
    runModal(m_dlg, [&] {
        CRect client;
        m_dlg.GetClientRect(&client);
        EXPECT_EQ(client.Width(), 333);
        EXPECT_EQ(client.Height(), 229);
        // A width of 75 pixels is 50 units x 1.5; a height of 23 is 14 units x 1.625 = 22.75,
        // rounded.
        EXPECT_EQ(button(m_dlg, IDOK)->geometry(), QRect(248, 8, 75, 23));
        EXPECT_EQ(button(m_dlg, IDC_ANSWER)->geometry(), QRect(248, 154, 75, 57));
    });
}

struct AnswerCase
{
    // Coefficients are written with their sign, as Enter() takes them; the expected texts are what
    // the result fields show, digit for digit.
    const char* a;
    const char* b;
    const char* c;
    QString x1;
    QString x2;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AnswerCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const AnswerCase& row, std::ostream* os)
{
    *os << "A=" << row.a << " B=" << row.b << " C=" << row.c;
}

// The base fixture already derives from ::testing::Test, so the parameter comes in through the
// interface class and not through TestWithParam.
class QuadraticAnswerTest : public QuadraticDlgTest,
                            public ::testing::WithParamInterface<AnswerCase>
{};

TEST_P(QuadraticAnswerTest, ShowsRootsOrTheNegativeDiscriminant)
{
    const AnswerCase& row = GetParam();
    runModal(m_dlg, [&] {
        Enter(A(), IDC_PLUS_A, row.a);
        Enter(B(), IDC_PLUS_B, row.b);
        Enter(C(), IDC_PLUS_C, row.c);
        Answer();
        // X1 takes the plus root, which is not always the larger. A=1, B=-3, C=2: D = 9 - 8 = 1,
        // X1 = (3 + 1) / 2 = 2, X2 = 1. A=-1, B=0, C=4: D = 16, X1 = 4 / -2 = -2, X2 = 2. With
        // A=0, B=2, C=1 the division goes ahead: X1 = 0 / 0 and X2 = -4 / 0.
        EXPECT_EQ(X1()->text(), row.x1);
        EXPECT_EQ(X2()->text(), row.x2);
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, QuadraticAnswerTest, ::testing::Values(
    //          A          B          C          X1          X2
    AnswerCase{"1",       "-3",      "2",       "2",        "1"},
    AnswerCase{"2",       "-6",      "4",       "2",        "1"},
    AnswerCase{"1",       "2",       "1",       "-1",       "-1"},      // D exactly 0
    AnswerCase{"1",       "2",       "5",       kNegative,  kNegative},
    AnswerCase{"3",       "1",       "-1",      "0.434259", "-0.767592"},
    AnswerCase{"1",       "1",       "-1",      "0.618034", "-1.61803"},
    AnswerCase{"1",       "0",       "-4",      "2",        "-2"},
    AnswerCase{"-1",      "0",       "4",       "-2",       "2"},
    AnswerCase{"-1",      "2",       "0",       "0",        "2"},       // X1 is -0
    AnswerCase{"9999999", "9999999", "-9999999", "0.618034", "-1.61803"},
    AnswerCase{"0",       "2",       "1",       "-1.#IND",  "-1.#INF"},
    AnswerCase{"0",       "-2",      "1",       "1.#INF",   "-1.#IND"},
    AnswerCase{"0",       "0",       "7",       "-1.#IND",  "-1.#IND"},
    AnswerCase{"-0",      "2",       "1",       "-1.#IND",  "-1.#INF"}  // A's sign is moot at 0
));
// clang-format on

TEST_F(QuadraticDlgTest, EveryKeystrokeReadsTheFormAndReportsTheFirstFailingField)
{
    runModal(m_dlg, [&] {
        typeOver(A(), "x");
        EXPECT_EQ(m_boxes.texts(), std::vector<std::string>{kNotANumber});
        // Replacing the text with one character is one change, hence one read.
        EXPECT_EQ(m_dlg.reads, 1);

        // Typing into C while A is wrong reports A and moves the focus there, text selected.
        m_boxes.clear();
        C()->setFocus();
        QTest::keyClicks(C(), "5");
        EXPECT_EQ(m_boxes.texts(), std::vector<std::string>{kNotANumber});
        EXPECT_EQ(focusWidget(m_dlg), A());
        EXPECT_EQ(A()->selectedText(), "x");
        // The failing read stopped at A: C's member is not yet 5.
        EXPECT_EQ(m_dlg.m_dC, 0);

        // Once A is mended, the next keystroke reads every member.
        m_boxes.clear();
        typeOver(A(), "2");
        // This single read fills both members: C's 5 had been waiting in its field since the read
        // that stopped at A.
        EXPECT_EQ(m_dlg.m_dA, 2);
        EXPECT_EQ(m_dlg.m_dC, 5);
        EXPECT_TRUE(m_boxes.texts().empty());
    });
}

TEST_F(QuadraticDlgTest, RangeFailureKeepsTheValueAndNamesTheBounds)
{
    runModal(m_dlg, [&] {
        // Seven digits are still in range; the eighth takes the value one past the bound and
        // raises the box.
        typeOver(B(), "10000000");
        EXPECT_EQ(m_boxes.texts().back(), kOutOfRange);
        // The value is stored before its range is checked, so the member holds it although the
        // read failed. A text that is no number leaves the member as it was.
        EXPECT_EQ(m_dlg.m_dB, 10000000);
        EXPECT_EQ(focusWidget(m_dlg), B());
        EXPECT_EQ(B()->selectedText(), "10000000");

        m_boxes.clear();
        typeOver(B(), "9999999");
        EXPECT_TRUE(m_boxes.texts().empty());
        // The upper bound itself is allowed.
        EXPECT_EQ(m_dlg.m_dB, 9999999);
    });
}

TEST_F(QuadraticDlgTest, MessageBoxComesFirstWithCaptionIconAndLockOut)
{
    // The expectations below sit in a callback; without this flag the test would pass if no box
    // ever came.
    bool checked = false;
    runModal(m_dlg, [&] {
        A()->setText("1,5"); // arrives whole, as a paste does
        C()->setFocus();
        // Set once the bad text is in place and C has the focus, so the box examined is the one
        // raised by the keystroke in C.
        m_boxes.onShow = [&](const CMessageBoxRequest& request) {
            checked = true;
            EXPECT_EQ(request.caption, AfxGetAppName());
            EXPECT_EQ(request.nType, MB_OK | MB_ICONEXCLAMATION);
            EXPECT_EQ(request.pOwner, &m_dlg);
            // While the box is up the exchange is still in progress: its notifications are
            // off, and the focus has not moved yet.
            EXPECT_EQ(AfxGetLockoutWindow(), &m_dlg);
            EXPECT_EQ(focusWidget(m_dlg), C());
        };
        QTest::keyClicks(C(), "1");
        EXPECT_EQ(focusWidget(m_dlg), A());
        EXPECT_EQ(A()->selectedText(), "1,5");
        // The lock-out ends with the exchange, after the focus has moved to A.
        EXPECT_EQ(AfxGetLockoutWindow(), nullptr);
    });
    EXPECT_TRUE(checked);
}

TEST_F(QuadraticDlgTest, WritesNeverReachTheChangeHandler)
{
    runModal(m_dlg, [&] {
        Enter(A(), IDC_PLUS_A, "1.50");
        Enter(B(), IDC_PLUS_B, "-10.0");
        Enter(C(), IDC_PLUS_C, "0");
        // Taken after the typing, since those keystrokes run reads of their own.
        const int readsBefore = m_dlg.reads;
        // The write changes A and B to their 15-digit forms and both result fields; had any of
        // those changes run a read, the read would have put the old results back.
        Answer();
        // Both reads are Answer's own, one before computing and one before writing; a handler set
        // off by the write would add to them.
        EXPECT_EQ(m_dlg.reads - readsBefore, 2);
        EXPECT_EQ(A()->text(), "1.5");
        EXPECT_EQ(B()->text(), "10");
        // D = 100 and 2A = 3: (10 + 10) / 3 = 6.66667 and (10 - 10) / 3 = 0. The minus of B lives
        // in the sign pair, so B's field shows a bare 10.
        EXPECT_EQ(X1()->text(), "6.66667");
        EXPECT_EQ(X2()->text(), "0");
    });
}

TEST_F(QuadraticDlgTest, AFailingReadsFocusChangeStartsNoSecondRead)
{
    runModal(m_dlg, [&] {
        typeOver(A(), "1");
        const int readsBefore = m_dlg.reads;
        QTest::keyClicks(A(), "e"); // "1e" is momentarily incomplete
        // The failed read selects A's text and sets the focus, and neither may count as a change
        // of the field.
        EXPECT_EQ(m_dlg.reads - readsBefore, 1);
        EXPECT_EQ(m_boxes.texts(), std::vector<std::string>{kNotANumber});
        // Its text is selected, so the next keystroke replaces it.
        QTest::keyClicks(A(), "4");
        EXPECT_EQ(A()->text(), "4");
        EXPECT_EQ(m_dlg.m_dA, 4);
    });
}

TEST_F(QuadraticDlgTest, WriteLeavesEqualTextsAlone)
{
    runModal(m_dlg, [&] {
        typeOver(A(), "5");
        // The cursor serves as a marker: QLineEdit::setText moves it to the end, so setting "5"
        // again would leave it at 1.
        A()->setCursorPosition(0);
        typeOver(X1(), "typed");
        Answer();
        // A already showed "5": not set again, so its cursor stayed; X1 was replaced.
        EXPECT_EQ(A()->cursorPosition(), 0);
        // A = 5 with B = C = 0 gives D = 0 and the root 0 / 10.
        EXPECT_EQ(X1()->text(), "0");
    });
}

TEST_F(QuadraticDlgTest, SignPairWithNeitherButtonPressed)
{
    // -1 stands for neither button pressed. It is shown that way on opening and read back as -1,
    // so it survives the keystrokes below.
    m_dlg.m_nSignB = -1;
    runModal(m_dlg, [&] {
        EXPECT_FALSE(button(m_dlg, IDC_PLUS_B)->isChecked());
        EXPECT_FALSE(button(m_dlg, IDC_MINUS_B)->isChecked());
        typeOver(A(), "1");
        typeOver(B(), "3");
        typeOver(C(), "2");
        EXPECT_EQ(m_dlg.m_nSignB, -1);
        Answer(); // B is used as typed: x² + 3x + 2
        // D = 9 - 8 = 1, so the roots are (-3 + 1) / 2 and (-3 - 1) / 2. With "--" pressed further
        // down, B is -3 and they become 2 and 1.
        EXPECT_EQ(X1()->text(), "-1");
        EXPECT_EQ(X2()->text(), "-2");

        // A click presses one button of the pair and releases the other; Answer reads it.
        click(button(m_dlg, IDC_MINUS_B));
        click(button(m_dlg, IDC_PLUS_B));
        click(button(m_dlg, IDC_MINUS_B));
        EXPECT_FALSE(button(m_dlg, IDC_PLUS_B)->isChecked());
        Answer();
        EXPECT_EQ(m_dlg.m_nSignB, 1);
        EXPECT_EQ(X1()->text(), "2");
        EXPECT_EQ(X2()->text(), "1");
    });
}

TEST_F(QuadraticDlgTest, AnswerShowsAWrongFieldsMessageTwiceThenItsValue)
{
    runModal(m_dlg, [&] {
        Enter(A(), IDC_PLUS_A, "1");
        Enter(B(), IDC_PLUS_B, "-3");
        Enter(C(), IDC_PLUS_C, "2");
        typeOver(A(), "q");
        // Typing the "q" has already raised a box of its own; cleared so that just Answer's are
        // counted.
        m_boxes.clear();
        Answer();
        // Roots branch: read, compute with A's previous value, read again, write.
        EXPECT_EQ(m_boxes.texts(), (std::vector<std::string>{kNotANumber, kNotANumber}));
        // The final write puts the member back over the wrong text, so the "q" is gone after the
        // answer.
        EXPECT_EQ(A()->text(), "1");
        EXPECT_EQ(X1()->text(), "2");

        // The negative-discriminant branch does not read again.
        typeOver(C(), "5");
        typeOver(A(), "q");
        m_boxes.clear();
        Answer();
        EXPECT_EQ(m_boxes.texts(), std::vector<std::string>{kNotANumber});
        EXPECT_EQ(X1()->text(), kNegative);
        EXPECT_EQ(X2()->text(), kNegative);
        EXPECT_EQ(A()->text(), "1");
    });
}

TEST_F(QuadraticDlgTest, OkClearsResultsCancelKeepsThemReopeningShowsFifteenDigitForms)
{
    const auto enterAndAnswer = [&] {
        Enter(A(), IDC_PLUS_A, "1.000");
        Enter(B(), IDC_PLUS_B, "-3.000");
        Enter(C(), IDC_PLUS_C, "2.00000000000000001");
        Answer();
    };
    EXPECT_EQ(runModal(m_dlg,
                       [&] {
                           enterAndAnswer();
                           click(button(m_dlg, IDCANCEL));
                       }),
              IDCANCEL);
    // Cancel leaves the members as Answer set them, so the next opening shows the same results.
    EXPECT_EQ(m_dlg.m_strX1, "2");

    EXPECT_EQ(runModal(m_dlg,
                       [&] {
                           EXPECT_EQ(A()->text(), "1");
                           EXPECT_EQ(B()->text(), "3");
                           EXPECT_EQ(C()->text(), "2");
                           EXPECT_TRUE(button(m_dlg, IDC_MINUS_B)->isChecked());
                           EXPECT_EQ(X1()->text(), "2");
                           EXPECT_EQ(X2()->text(), "1");
                           click(button(m_dlg, IDOK));
                       }),
              IDOK);
    EXPECT_TRUE(m_dlg.m_strX1.IsEmpty());

    runModal(m_dlg, [&] {
        EXPECT_EQ(X1()->text(), "");
        EXPECT_EQ(X2()->text(), "");
        EXPECT_EQ(A()->text(), "1");
        // More than 15 significant digits come back rounded to 15.
        typeOver(A(), "1.23456789012345678");
        click(button(m_dlg, IDCANCEL));
    });
    // The last keystroke had already been read, so Cancel loses nothing. Fourteen decimals remain,
    // and the 6 after them rounds the final 5 up.
    runModal(m_dlg, [&] { EXPECT_EQ(A()->text(), "1.23456789012346"); });
    EXPECT_TRUE(m_boxes.texts().empty());
}

// OK clears the results and keeps what the user sees: a sign chosen since the last read is
// kept, and a wrong field is reported and keeps the dialog open, as every calculator's OK does.
TEST_F(QuadraticDlgTest, OkKeepsASignNoReadHasPickedUpYet)
{
    runModal(m_dlg, [&] {
        TypeOverAll("1", "-3", "2");
        Answer();
        click(minusButton(m_dlg, IDC_PLUS_A)); // no field changes: no read yet
        EXPECT_EQ(m_dlg.m_nSignA, 0);
        // Enter on a sign button acts as OK, which reads the form before closing and so picks up
        // the "--".
        pressKey(m_dlg, Qt::Key_Return);
    });
    EXPECT_EQ(m_dlg.m_nSignA, 1);
    EXPECT_TRUE(m_dlg.m_strX1.IsEmpty());
    runModal(m_dlg, [&] {
        EXPECT_TRUE(minusButton(m_dlg, IDC_PLUS_A)->isChecked());
        EXPECT_EQ(A()->text(), "1");
        EXPECT_EQ(X1()->text(), "");
        EXPECT_EQ(X2()->text(), "");
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

TEST_F(QuadraticDlgTest, OkWithAWrongTextOrAnOutOfRangeValueKeepsTheDialogOpen)
{
    EXPECT_EQ(runModal(m_dlg,
                       [&] {
                           typeOver(A(), "7");
                           // An empty field counts as no number, not as zero.
                           typeOver(B(), "");
                           m_boxes.clear();
                           click(button(m_dlg, IDOK));
                           EXPECT_EQ(m_boxes.texts(), std::vector<std::string>{kNotANumber});
                           // OK was refused: the dialog is still the active one when the actions
                           // end, and runModal then returns IDABORT and not a button's id.
                           EXPECT_EQ(CDialog::GetActiveModal(), &m_dlg);
                           EXPECT_EQ(B()->text(), "");
                           EXPECT_EQ(focusWidget(m_dlg), B());
                       }),
              IDABORT);

    EXPECT_EQ(runModal(m_dlg,
                       [&] {
                           Answer();
                           typeOver(C(), "12345678");
                           m_boxes.clear();
                           click(button(m_dlg, IDOK));
                           EXPECT_EQ(m_boxes.texts(), std::vector<std::string>{kOutOfRange});
                           EXPECT_EQ(CDialog::GetActiveModal(), &m_dlg);
                           // Answer had put 0 here (A is still 7 from the first opening, B and C
                           // are 0, so 0 / 14). The refused OK leaves the field empty all the
                           // same.
                           EXPECT_EQ(X1()->text(), "");
                           EXPECT_EQ(focusWidget(m_dlg), C());
                       }),
              IDABORT);
}

// The failed OK's read stops at the wrong field, before the result fields: the roots are gone
// from the members all the same, so Cancel and a reopening show none of them, as they would show
// roots for numbers they were not computed from.
TEST_F(QuadraticDlgTest, AFailedOkEmptiesTheRootsForTheNextOpeningToo)
{
    struct Case
    {
        const char* what;
        QString text; // typed over C after the answer
        std::string message;
    };
    const Case cases[] = {
        {"out of range", "12345678", kOutOfRange},
        {"not a number", "2x", kNotANumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runModal(m_dlg, [&] {
            TypeOverAll("1", "-3", "2");
            Answer();
            EXPECT_EQ(X1()->text(), "2");
            typeOver(C(), c.text);
            m_boxes.clear();
            click(button(m_dlg, IDOK));
            EXPECT_EQ(m_boxes.texts(), std::vector<std::string>{c.message});
            EXPECT_EQ(CDialog::GetActiveModal(), &m_dlg) << "the wrong field keeps it open";
            EXPECT_EQ(X1()->text(), "");
            EXPECT_EQ(X2()->text(), "");
            click(button(m_dlg, IDCANCEL));
        });
        EXPECT_TRUE(m_dlg.m_strX1.IsEmpty()) << m_dlg.m_strX1.Str();
        EXPECT_TRUE(m_dlg.m_strX2.IsEmpty()) << m_dlg.m_strX2.Str();
        runModal(m_dlg, [&] {
            EXPECT_EQ(X1()->text(), "");
            EXPECT_EQ(X2()->text(), "");
        });
    }
}

TEST_F(QuadraticDlgTest, EnterEscAndTheCloseBox)
{
    // The cases hold functions and not widgets, because the table is built before the dialog opens
    // and each case runs in an opening of its own.
    struct KeyCase
    {
        const char* what;
        std::function<void()> focus;
        std::function<void()> act;
        INT_PTR result;
    };
    // The key is captured by copy, as is the id below: they are parameters, gone by the time the
    // returned function is called.
    const auto key = [&](Qt::Key k) { return [&, k] { pressKey(m_dlg, k); }; };
    const auto focusOn = [&](int id) {
        return [&, id] { m_dlg.GetDlgItem(id)->GetSafeWidget()->setFocus(); };
    };
    // Enter means OK from a field or a sign button, but a focused push button takes it for itself.
    // Esc and the close box both count as Cancel.
    const KeyCase cases[] = {
        {"Enter in a field", focusOn(IDC_B), key(Qt::Key_Return), IDOK},
        {"Enter on a sign button", [&] { click(button(m_dlg, IDC_MINUS_C)); }, key(Qt::Key_Enter),
         IDOK},
        {"Enter on Отмена", focusOn(IDCANCEL), key(Qt::Key_Return), IDCANCEL},
        {"Esc", focusOn(IDC_A), key(Qt::Key_Escape), IDCANCEL},
        {"close box", [] {}, [&] { m_dlg.GetSafeWidget()->close(); }, IDCANCEL},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(runModal(m_dlg,
                           [&] {
                               c.focus();
                               c.act();
                           }),
                  c.result);
    }
}

TEST_F(QuadraticDlgTest, EnterOnAnswerAnswers)
{
    runModal(m_dlg, [&] {
        Enter(A(), IDC_PLUS_A, "1");
        Enter(C(), IDC_PLUS_C, "-4");
        button(m_dlg, IDC_ANSWER)->setFocus();
        pressKey(m_dlg, Qt::Key_Return);
        // D = 0 + 16, so X1 = 4 / 2. The button with the focus took the Enter; had the default OK
        // got it, the dialog would have closed.
        EXPECT_EQ(X1()->text(), "2");
        EXPECT_EQ(CDialog::GetActiveModal(), &m_dlg);
    });
}

TEST_F(QuadraticDlgTest, TabVisitsButtonsAndFieldsInTemplateOrderSkippingSignButtons)
{
    runModal(m_dlg, [&] {
        // The focus starts on OK, so the round begins with the button after it and ends on OK
        // again. The two Tabs after the loop then lead past Отмена to A.
        const QWidget* expected[] = {
            button(m_dlg, IDCANCEL), A(), B(), C(), X1(), X2(), button(m_dlg, IDC_ANSWER),
            button(m_dlg, IDOK)};
        for (const QWidget* next : expected) {
            pressKey(m_dlg, Qt::Key_Tab);
            EXPECT_EQ(focusWidget(m_dlg), next);
        }
        // Tab into a field selects its text, so typing replaces it.
        pressKey(m_dlg, Qt::Key_Tab);
        pressKey(m_dlg, Qt::Key_Tab);
        EXPECT_EQ(focusWidget(m_dlg), A());
        EXPECT_EQ(A()->selectedText(), "0");
    });
}

TEST_F(QuadraticDlgTest, RealMessageBoxIsShownOverTheDialog)
{
    // Takes the fixture's recorder out and keeps it; with an empty presenter the real box is
    // shown.
    CMessageBoxPresenter recorder = AfxSetMessageBoxPresenter({});
    QString seenText, seenTitle;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    // The real box blocks the typing that raised it until it is closed, so something inside the
    // event loop has to answer it. Declared after the variables its handler writes, the timer is
    // destroyed before them.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The timer keeps firing, also while the calculator itself is the active modal window;
        // those ticks are passed over.
        if (!box)
            return;
        seenText = box->text();
        seenTitle = box->windowTitle();
        seenIcon = box->icon();
        EXPECT_EQ(box->parentWidget(), m_dlg.GetSafeWidget());
        // Return closes the box, and typeOver below goes on from there.
        QTest::keyClick(box, Qt::Key_Return);
    });
    answer.start(5);
    runModal(m_dlg, [&] {
        typeOver(B(), "-");
        EXPECT_EQ(focusWidget(m_dlg), B());
        EXPECT_EQ(B()->selectedText(), "-");
    });
    AfxSetMessageBoxPresenter(std::move(recorder));
    // These stay empty if no box came up, so the comparison also proves that one was shown.
    EXPECT_EQ(seenText, QString::fromStdString(kNotANumber));
    EXPECT_EQ(seenTitle, QString::fromUtf8(AfxGetAppName().GetString()));
    EXPECT_EQ(seenIcon, QMessageBox::Warning);
}

} // namespace
