// The three-unknown system calculator, driven through its real window: magnitudes typed into
// the fields, signs clicked, "Ответ" pressed.

#include "calculators/System3Dlg.h"
#include "platform/NotifyLockout.h"
#include "platform/Resources.h"
#include "res/resource.h"
#include "tests/support/GuiTest.h"

#include <QPushButton>

#include <array>
#include <vector>

namespace {

using namespace talvane::test;

const std::string kNotANumber = "Please enter a number.";
const std::string kOutOfRange = "Please enter a number between 0 and 999999.";
const QString kZero = QStringLiteral("Определитель равен нулю!");

// The operands in the order the form is exchanged: the coefficients row by row, then the
// constants. The fields themselves are numbered down the columns.
// The operands in the order the form is exchanged, from the calculator's own table.
const auto& kInputs = CSystem3Dlg::kOperands;
constexpr std::size_t kA12 = 1, kA13 = 2, kA21 = 3;

// Signed values by rows, then the constants; a leading "-" means "--" pressed.
using System = std::array<const char*, 12>;

// clang-format off
const System kSum6      = {"1", "1", "1",  "2", "-1", "1",  "1", "2", "-1",  "6", "3", "2"};
const System kDependent = {"1", "2", "3",  "2", "4", "6",   "1", "1", "1",   "5", "6", "7"};
// clang-format on

struct Results
{
    QString det, x, y, z;
    bool operator==(const Results&) const = default;
};

void PrintTo(const Results& r, std::ostream* os)
{
    *os << '{' << r.det.toStdString() << ", " << r.x.toStdString() << ", " << r.y.toStdString()
        << ", " << r.z.toStdString() << '}';
}

class System3DlgTest : public ::testing::Test
{
protected:
    // As the main window leaves it before the first opening: every sign at "+".
    System3DlgTest() { SetSignsToPlus(m_dlg, CSystem3Dlg::kOperands); }

    QLineEdit* field(std::size_t i) const { return edit(m_dlg, kInputs[i].nIDField); }
    void Answer() const { click(button(m_dlg, IDC_ANSWER)); }
    void Enter(std::size_t i, const QString& value) const
    {
        enterSigned(m_dlg, kInputs[i].nIDField, kInputs[i].nIDPlus, value);
    }
    void Enter(const System& system) const
    {
        for (std::size_t i = 0; i < system.size(); ++i)
            Enter(i, QString::fromUtf8(system[i]));
    }
    Results Shown() const
    {
        return {edit(m_dlg, IDC_DET)->text(), edit(m_dlg, IDC_X)->text(),
                edit(m_dlg, IDC_Y)->text(), edit(m_dlg, IDC_Z)->text()};
    }

    CSystem3Dlg m_dlg;
    MessageBoxLog m_boxes;
};

TEST_F(System3DlgTest, FirstOpeningShowsZerosAndPlusAndAnswersWithAZeroDeterminant)
{
    runModal(m_dlg, [&] {
        EXPECT_EQ(m_dlg.GetSafeWidget()->windowTitle(),
                  QStringLiteral("Матрица с 3-мя неизвестными"));
        for (const auto& input : kInputs) {
            SCOPED_TRACE(input.name);
            EXPECT_EQ(edit(m_dlg, input.nIDField)->text(), "0");
            EXPECT_TRUE(button(m_dlg, input.nIDPlus)->isChecked());
            EXPECT_FALSE(minusButton(m_dlg, input.nIDPlus)->isChecked());
        }
        EXPECT_EQ(Shown(), (Results{"", "", "", ""}));
        EXPECT_EQ(focusWidget(m_dlg), button(m_dlg, IDOK));

        Answer();
        EXPECT_EQ(Shown(), (Results{kZero, "", "", ""}));
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

TEST(System3Template, ControlsAndTextsAsDrawn)
{
    const DialogTemplate* tmpl = AfxFindDialogTemplate(IDD_SYSTEM3);
    ASSERT_NE(tmpl, nullptr);
    EXPECT_STREQ(tmpl->caption, "Матрица с 3-мя неизвестными");
    EXPECT_EQ(tmpl->cx, 342);
    EXPECT_EQ(tmpl->cy, 141);
    ASSERT_EQ(tmpl->items.size(), 62u);
    std::vector<std::string> labels;
    for (const DialogItem& item : tmpl->items) {
        if (item.ctlClass == CtlClass::Static) {
            EXPECT_EQ(item.id, IDC_STATIC) << item.text;
            labels.push_back(item.text);
        }
    }
    // Seven blanks after the colon, so that the first equation lines up with the other two.
    const std::vector<std::string> expected = {
        "Матрица:       a11x + a12y + a13z = k1",
        "a21x + a22y + a23z = k2",
        "a31x + a32y + a33z = k3",
        "a11",
        "a21",
        "a31",
        "a12",
        "a22",
        "a32",
        "a13",
        "a23",
        "a33",
        "k1",
        "k2",
        "k3",
        "Определитель равен",
        "X =",
        "Y =",
        "Z =",
    };
    EXPECT_EQ(labels, expected);
    EXPECT_STREQ(tmpl->items.back().text, "Ответ");
    EXPECT_EQ(tmpl->items.back().id, IDC_ANSWER);
}

TEST_F(System3DlgTest, TabGoesDownTheColumnsNotInExchangeOrder)
{
    runModal(m_dlg, [&] {
        const int order[] = {IDCANCEL, IDC_A11, IDC_A21, IDC_A31,    IDC_A12, IDC_A22, IDC_A32,
                             IDC_A13,  IDC_A23, IDC_A33, IDC_K1,     IDC_K2,  IDC_K3,  IDC_DET,
                             IDC_X,    IDC_Y,   IDC_Z,   IDC_ANSWER, IDOK};
        for (const int id : order) {
            pressKey(m_dlg, Qt::Key_Tab);
            EXPECT_EQ(focusWidget(m_dlg), m_dlg.GetDlgItem(id)->GetSafeWidget()) << id;
        }
    });
}

struct AnswerCase
{
    const char* name;
    System system;
    Results shown;
};

void PrintTo(const AnswerCase& row, std::ostream* os)
{
    *os << row.name;
}

class System3AnswerTest : public System3DlgTest, public ::testing::WithParamInterface<AnswerCase>
{};

TEST_P(System3AnswerTest, ShowsTheDeterminantAndTheUnknownsOrTheZeroMessage)
{
    runModal(m_dlg, [&] {
        Enter(GetParam().system);
        Answer();
        EXPECT_EQ(Shown(), GetParam().shown);
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Systems, System3AnswerTest, ::testing::Values(
    AnswerCase{"sum6",       kSum6, {"7", "1", "2", "3"}},
    AnswerCase{"diagonal",   {"2", "0", "0",  "0", "4", "0",  "0", "0", "8",  "1", "1", "1"},
               {"64", "0.5", "0.25", "0.125"}},
    AnswerCase{"thirds",     {"3", "0", "0",  "0", "3", "0",  "0", "0", "3",  "1", "2", "-1"},
               {"27", "0.333333", "0.666667", "-0.333333"}},
    // A zero with "--" is still +0: the same texts as with "+".
    AnswerCase{"minusZeros", {"3", "-0", "-0",  "-0", "3", "-0",  "-0", "-0", "3",  "1", "2", "-1"},
               {"27", "0.333333", "0.666667", "-0.333333"}},
    AnswerCase{"dependent",  kDependent, {kZero, "", "", ""}},
    AnswerCase{"oneToNine",  {"1", "2", "3",  "4", "5", "6",  "7", "8", "9",  "1", "2", "3"},
               {kZero, "", "", ""}},
    // Singular in decimal, but the grouping leaves a tiny nonzero determinant, which divides.
    AnswerCase{"tenths",     {"0.1", "0.2", "0.3",  "0.4", "0.5", "0.6",  "0.7", "0.8", "0.9",  "1", "2", "3"},
               {"1.73472e-017", "0.6", "2.8", "1.6"}},
    AnswerCase{"tenthsOne",  {"0.1", "0.2", "0.3",  "0.4", "0.5", "0.6",  "0.7", "0.8", "1",  "1", "2", "3"},
               {"-0.003", "-3.33333", "6.66667", "-9.25186e-015"}},
    AnswerCase{"largest",    {"999999", "0", "0",  "0", "999999", "0",  "0", "0", "-999999",  "999999", "1", "0"},
               {"-9.99997e+017", "1", "1e-006", "0"}}
), [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(System3DlgTest, AZeroDeterminantEmptiesTheUnknownsAndASolvableOneFillsThemAgain)
{
    runModal(m_dlg, [&] {
        Enter(kSum6);
        Answer();
        EXPECT_EQ(Shown(), (Results{"7", "1", "2", "3"}));
        // Twice without a change: the same texts.
        Answer();
        EXPECT_EQ(Shown(), (Results{"7", "1", "2", "3"}));

        typeOver(edit(m_dlg, IDC_X), "typed");
        Enter(kDependent);
        Answer();
        EXPECT_EQ(Shown(), (Results{kZero, "", "", ""}));
        EXPECT_TRUE(m_dlg.m_strX.IsEmpty());

        Enter(kSum6);
        Answer();
        EXPECT_EQ(Shown(), (Results{"7", "1", "2", "3"}));
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

// The read goes a11, a12, a13, a21, ...; the tab order a11, a21, a31, a12, ... With a21 and a12
// both wrong, a12 is the one reported, and nothing after it is read.
TEST_F(System3DlgTest, OfTwoWrongFieldsTheEarlierInTheExchangeIsReported)
{
    runModal(m_dlg, [&] {
        typeOver(field(kA21), "x");
        EXPECT_EQ(focusWidget(m_dlg), field(kA21));
        typeOver(field(kA12), "y");
        EXPECT_EQ(m_boxes.texts(), (std::vector<std::string>{kNotANumber, kNotANumber}));
        m_boxes.clear();

        {
            const CNotifyLockout quiet(&m_dlg);
            field(kA13)->setText("5");
        }
        click(minusButton(m_dlg, kInputs[kA12].nIDPlus));
        EXPECT_FALSE(m_dlg.UpdateData(TRUE));
        EXPECT_EQ(m_boxes.texts(), std::vector<std::string>{kNotANumber});
        EXPECT_EQ(focusWidget(m_dlg), field(kA12));
        EXPECT_EQ(field(kA12)->selectedText(), "y");
        // a12's sign and a13 come after a12: not read.
        EXPECT_EQ(m_dlg.m_nSignA12, 0);
        EXPECT_EQ(m_dlg.m_dA13, 0);
    });
}

TEST_F(System3DlgTest, AnswerShowsAWrongFieldsMessageTwiceInEitherBranch)
{
    runModal(m_dlg, [&] {
        Enter(kSum6);
        field(kA21)->setText("2,5"); // arrives whole, as a paste does
        m_boxes.clear();
        Answer();
        // Solved with a21's previous value; the write puts that value back.
        EXPECT_EQ(m_boxes.texts(), (std::vector<std::string>{kNotANumber, kNotANumber}));
        EXPECT_EQ(Shown(), (Results{"7", "1", "2", "3"}));
        EXPECT_EQ(field(kA21)->text(), "2");

        // The zero branch reads again too.
        Enter(kDependent);
        typeOver(field(kA21), "");
        m_boxes.clear();
        Answer();
        EXPECT_EQ(m_boxes.texts(), (std::vector<std::string>{kNotANumber, kNotANumber}));
        EXPECT_EQ(Shown(), (Results{kZero, "", "", ""}));
        EXPECT_EQ(field(kA21)->text(), "2");
    });
}

// A magnitude that failed its range check is used as it stands: an infinite one.
TEST_F(System3DlgTest, AnInfiniteMagnitudeLeftByTheRangeCheckIsComputedWith)
{
    runModal(m_dlg, [&] {
        Enter({"1", "1", "1", "1", "2", "1", "1", "1", "2", "1", "1", "1"});
        field(0)->setText("1e400"); // arrives whole, as a paste does
        EXPECT_EQ(m_boxes.texts(), std::vector<std::string>{kOutOfRange});
        m_boxes.clear();
        Answer();
        EXPECT_EQ(m_boxes.texts(), (std::vector<std::string>{kOutOfRange, kOutOfRange}));
        // An infinite determinant divides.
        EXPECT_EQ(Shown(), (Results{"1.#INF", "0", "-1.#IND", "-1.#IND"}));

        // With "--" the signed value is not a number, and so is the determinant: no division.
        // The sign is read only while the magnitude passes, so it is chosen first.
        click(minusButton(m_dlg, kInputs[0].nIDPlus));
        typeOver(field(0), "2");
        EXPECT_EQ(m_dlg.m_nSignA11, 1);
        field(0)->setText("1e400");
        m_boxes.clear();
        Answer();
        EXPECT_EQ(m_boxes.texts(), (std::vector<std::string>{kOutOfRange, kOutOfRange}));
        EXPECT_EQ(Shown(), (Results{kZero, "", "", ""}));
    });
}

// A write sets the controls in exchange order, which puts the unknowns after the determinant.
TEST_F(System3DlgTest, AnswersWriteGoesInExchangeOrder)
{
    runModal(m_dlg, [&] {
        for (std::size_t i = 0; i < 12; ++i)
            typeOver(field(i), i % 4 == 0 ? "1.0" : "0.0");
        std::vector<int> changed;
        const QObject connections;
        for (const int id : {IDC_A11, IDC_A21, IDC_A31, IDC_A12, IDC_A22, IDC_A32, IDC_A13, IDC_A23,
                             IDC_A33, IDC_K1, IDC_K2, IDC_K3, IDC_DET, IDC_X, IDC_Y, IDC_Z}) {
            QObject::connect(edit(m_dlg, id), &QLineEdit::textChanged, &connections,
                             [&changed, id] { changed.push_back(id); });
        }
        Answer();
        const std::vector<int> expected = {IDC_A11, IDC_A12, IDC_A13, IDC_A21, IDC_A22, IDC_A23,
                                           IDC_A31, IDC_A32, IDC_A33, IDC_K1,  IDC_K2,  IDC_K3,
                                           IDC_DET, IDC_X,   IDC_Y,   IDC_Z};
        EXPECT_EQ(changed, expected);
        EXPECT_EQ(Shown(), (Results{"1", "0", "0", "0"}));
    });
}

} // namespace
