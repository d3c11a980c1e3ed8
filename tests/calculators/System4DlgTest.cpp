// The four-unknown system calculator, driven through its real window: magnitudes typed into
// the fields, signs clicked, "Ответ" pressed.

#include "calculators/System4Dlg.h"
#include "platform/NotifyLockout.h"
#include "platform/Resources.h"
#include "res/resource.h"
#include "tests/support/GuiTest.h"

#include <array>
#include <vector>

namespace {

using namespace talvane::test;

const std::string kNotANumber = "Please enter a number.";
const std::string kOutOfRange = "Please enter a number between 0 and 999999.";
const QString kZero = QStringLiteral("Определитель равен нулю!");

// The operands in the order the form is exchanged: the coefficients row by row, then the
// constants.
// The operands in the order the form is exchanged, from the calculator's own table.
const auto& kInputs = CSystem4Dlg::kOperands;
constexpr std::size_t kA13 = 2, kA14 = 3, kA21 = 4, kA23 = 6;

// Signed values by rows, then the constants; a leading "-" means "--" pressed.
using System = std::array<const char*, 20>;

// clang-format off
const System kIdentity = {"1", "0", "0", "0",  "0", "1", "0", "0",  "0", "0", "1", "0",  "0", "0", "0", "1",
                          "1", "2", "3", "4"};
const System kMixed    = {"2", "1", "-1", "1",  "1", "-3", "2", "-1",  "3", "2", "1", "-2",  "-1", "1", "4", "3",
                          "-2.5", "12.5", "1", "10.5"};
const System kSixteen  = {"1", "2", "3", "4",  "5", "6", "7", "8",  "9", "10", "11", "12",  "13", "14", "15", "16",
                          "1", "2", "3", "4"};
// clang-format on

struct Results
{
    QString det, x, y, z, m;
    bool operator==(const Results&) const = default;
};

void PrintTo(const Results& r, std::ostream* os)
{
    *os << '{' << r.det.toStdString() << ", " << r.x.toStdString() << ", " << r.y.toStdString()
        << ", " << r.z.toStdString() << ", " << r.m.toStdString() << '}';
}

const Results kIdentityShown = {"1", "1", "2", "3", "4"};
const Results kMixedShown = {"-176", "1", "-2", "3", "0.5"};

class System4DlgTest : public ::testing::Test
{
protected:
    // As the main window leaves it before the first opening: every sign at "+".
    System4DlgTest() { SetSignsToPlus(m_dlg, CSystem4Dlg::kOperands); }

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
                edit(m_dlg, IDC_Y)->text(), edit(m_dlg, IDC_Z)->text(), edit(m_dlg, IDC_M)->text()};
    }

    CSystem4Dlg m_dlg;
    MessageBoxLog m_boxes;
};

TEST_F(System4DlgTest, FirstOpeningShowsZerosAndPlusAndAnswersWithAZeroDeterminant)
{
    runModal(m_dlg, [&] {
        EXPECT_EQ(m_dlg.GetSafeWidget()->windowTitle(),
                  QStringLiteral("Матрица с 4-мя неизвестными"));
        for (const auto& input : kInputs) {
            SCOPED_TRACE(input.name);
            EXPECT_EQ(edit(m_dlg, input.nIDField)->text(), "0");
            EXPECT_TRUE(button(m_dlg, input.nIDPlus)->isChecked());
            EXPECT_FALSE(minusButton(m_dlg, input.nIDPlus)->isChecked());
        }
        EXPECT_EQ(Shown(), (Results{"", "", "", "", ""}));
        EXPECT_EQ(focusWidget(m_dlg), button(m_dlg, IDOK));

        Answer();
        EXPECT_EQ(Shown(), (Results{kZero, "", "", "", ""}));
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

TEST(System4Template, ControlsAndTextsAsDrawn)
{
    const DialogTemplate* tmpl = AfxFindDialogTemplate(IDD_SYSTEM4);
    ASSERT_NE(tmpl, nullptr);
    EXPECT_STREQ(tmpl->caption, "Матрица с 4-мя неизвестными");
    EXPECT_EQ(tmpl->cx, 338);
    EXPECT_EQ(tmpl->cy, 191);
    ASSERT_EQ(tmpl->items.size(), 97u);
    std::vector<std::string> labels;
    for (const DialogItem& item : tmpl->items) {
        if (item.ctlClass == CtlClass::Static) {
            EXPECT_EQ(item.id, IDC_STATIC) << item.text;
            labels.push_back(item.text);
        }
    }
    // The labels interleave as they were laid out; "Определитель = " ends with a blank.
    const std::vector<std::string> expected = {
        "Матрица:         a11x + a12y + a13z + a14m = k1",
        "a21x + a22y + a23z + a24m = k2",
        "a31x + a32y + a33z + a34m = k3",
        "a41x + a42y + a43z + a44m = k4",
        "A11",
        "A21",
        "A31",
        "A41",
        "K1",
        "A13",
        "A12",
        "A22",
        "A32",
        "A42",
        "K2",
        "A33",
        "A43",
        "K3",
        "A23",
        "A14",
        "A24",
        "A34",
        "A44",
        "K4",
        "Определитель = ",
        "X =",
        "Z =",
        "M =",
        "Y =",
    };
    EXPECT_EQ(labels, expected);
    EXPECT_STREQ(tmpl->items.back().text, "Ответ");
    EXPECT_EQ(tmpl->items.back().id, IDC_ANSWER);
}

TEST_F(System4DlgTest, TabFollowsTheIrregularTemplateOrder)
{
    runModal(m_dlg, [&] {
        // The first two columns top to bottom, the third from its second row, then a13, then
        // the fourth column bottom to top.
        const int order[] = {IDCANCEL, IDC_A11, IDC_A21, IDC_A31, IDC_A41, IDC_K1,     IDC_A12,
                             IDC_A22,  IDC_A32, IDC_A42, IDC_K2,  IDC_A23, IDC_A33,    IDC_A43,
                             IDC_K3,   IDC_A13, IDC_K4,  IDC_A44, IDC_A34, IDC_A24,    IDC_A14,
                             IDC_DET,  IDC_X,   IDC_Y,   IDC_Z,   IDC_M,   IDC_ANSWER, IDOK};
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

class System4AnswerTest : public System4DlgTest, public ::testing::WithParamInterface<AnswerCase>
{};

TEST_P(System4AnswerTest, ShowsTheDeterminantAndTheUnknowns)
{
    runModal(m_dlg, [&] {
        Enter(GetParam().system);
        Answer();
        EXPECT_EQ(Shown(), GetParam().shown);
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Systems, System4AnswerTest, ::testing::Values(
    AnswerCase{"identity", kIdentity, kIdentityShown},
    AnswerCase{"mixed",    kMixed,    kMixedShown},
    // A zero with "--" is still +0: the same texts as with "+".
    AnswerCase{"minusZeros",
               {"1", "-0", "-0", "-0",  "-0", "1", "-0", "-0",  "-0", "-0", "1", "-0",  "-0", "-0", "-0", "1",
                "1", "2", "3", "4"},
               kIdentityShown},
    // Singular in decimal, but the grouping leaves a tiny nonzero determinant, which divides.
    AnswerCase{"tenths",
               {"0.1", "0.2", "0.3", "0.4",  "0.5", "0.6", "0.7", "0.8",  "0.9", "1", "1.1", "1.2",  "1.3", "1.4", "1.5", "1.6",
                "1", "2", "3", "4"},
               {"-9.71445e-018", "-4", "-2.57143", "13.1429", "-5.07143"}}
), [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Unlike the three-unknown calculator, a zero determinant leaves the unknowns as they were:
// the results of the last press, or whatever was typed into them.
TEST_F(System4DlgTest, AZeroDeterminantLeavesTheUnknownsAsTheyWere)
{
    runModal(m_dlg, [&] {
        Enter(kMixed);
        Answer();
        EXPECT_EQ(Shown(), kMixedShown);
        // Twice without a change: the same texts.
        Answer();
        EXPECT_EQ(Shown(), kMixedShown);

        Enter(kSixteen);
        Answer();
        EXPECT_EQ(Shown(), (Results{kZero, "1", "-2", "3", "0.5"}));

        typeOver(edit(m_dlg, IDC_M), "typed");
        Answer();
        EXPECT_EQ(Shown(), (Results{kZero, "1", "-2", "3", "typed"}));
        EXPECT_EQ(m_dlg.m_strM, "typed");

        // A solvable system replaces all five.
        Enter(kIdentity);
        Answer();
        EXPECT_EQ(Shown(), kIdentityShown);
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

TEST_F(System4DlgTest, ASignPairWithNeitherButtonCountsAsPlus)
{
    m_dlg.m_nSignK2 = -1;
    runModal(m_dlg, [&] {
        EXPECT_FALSE(button(m_dlg, IDC_PLUS_K2)->isChecked());
        EXPECT_FALSE(button(m_dlg, IDC_MINUS_K2)->isChecked());
        for (std::size_t i = 0; i < 20; ++i)
            typeOver(field(i), QString::fromUtf8(kIdentity[i]));
        Answer();
        EXPECT_EQ(m_dlg.m_nSignK2, -1);
        EXPECT_EQ(Shown(), kIdentityShown);
    });
}

// The read goes row by row; the tab order is irregular. Two pairs where they disagree: a13
// comes after a23 in the tab order, a14 last of all.
TEST_F(System4DlgTest, OfTwoWrongFieldsTheEarlierInTheExchangeIsReported)
{
    struct Pair
    {
        std::size_t earlierInTab, earlierInExchange;
    };
    for (const Pair pair : {Pair{kA23, kA13}, Pair{kA21, kA14}}) {
        SCOPED_TRACE(kInputs[pair.earlierInExchange].name);
        m_boxes.clear();
        runModal(m_dlg, [&] {
            {
                const CNotifyLockout quiet(&m_dlg);
                field(pair.earlierInTab)->setText("x");
                field(pair.earlierInExchange)->setText("y");
                field(kA21 + 1)->setText("5"); // a22, after both
            }
            EXPECT_FALSE(m_dlg.UpdateData(TRUE));
            EXPECT_EQ(m_boxes.texts(), std::vector<std::string>{kNotANumber});
            EXPECT_EQ(focusWidget(m_dlg), field(pair.earlierInExchange));
            EXPECT_EQ(field(pair.earlierInExchange)->selectedText(), "y");
            EXPECT_EQ(m_dlg.m_dA22, 0);

            // Answer reports it twice, and the write shows the members again.
            m_boxes.clear();
            Answer();
            EXPECT_EQ(m_boxes.texts(), (std::vector<std::string>{kNotANumber, kNotANumber}));
            EXPECT_EQ(field(pair.earlierInTab)->text(), "0");
            EXPECT_EQ(field(pair.earlierInExchange)->text(), "0");
        });
    }
}

TEST_F(System4DlgTest, AnswerShowsAWrongFieldsMessageTwiceInEitherBranch)
{
    runModal(m_dlg, [&] {
        Enter(kIdentity);
        field(kA21)->setText("1.5x"); // arrives whole, as a paste does
        m_boxes.clear();
        Answer();
        EXPECT_EQ(m_boxes.texts(), (std::vector<std::string>{kNotANumber, kNotANumber}));
        EXPECT_EQ(Shown(), kIdentityShown);
        EXPECT_EQ(field(kA21)->text(), "0");

        Enter(kSixteen);
        typeOver(field(kA21), "");
        m_boxes.clear();
        Answer();
        EXPECT_EQ(m_boxes.texts(), (std::vector<std::string>{kNotANumber, kNotANumber}));
        EXPECT_EQ(Shown(), (Results{kZero, "1", "2", "3", "4"}));
        EXPECT_EQ(field(kA21)->text(), "5");
    });
}

// A magnitude that failed its range check is used as it stands: infinite with "--", its signed
// value is not a number, and so is the determinant, which takes the zero branch.
TEST_F(System4DlgTest, AnInfiniteMagnitudeWithMinusGivesTheZeroMessage)
{
    runModal(m_dlg, [&] {
        Enter(kIdentity);
        Answer();
        // The sign is read only while the magnitude passes, so it is chosen first.
        click(minusButton(m_dlg, kInputs[0].nIDPlus));
        typeOver(field(0), "2");
        EXPECT_EQ(m_dlg.m_nSignA11, 1);
        field(0)->setText("1e400");
        EXPECT_EQ(m_boxes.texts(), std::vector<std::string>{kOutOfRange});
        m_boxes.clear();
        Answer();
        EXPECT_EQ(m_boxes.texts(), (std::vector<std::string>{kOutOfRange, kOutOfRange}));
        EXPECT_EQ(Shown(), (Results{kZero, "1", "2", "3", "4"}));
    });
}

// A write sets the controls in exchange order: the magnitudes row by row, then M's field before
// the determinant and the other unknowns.
TEST_F(System4DlgTest, AnswersWriteGoesInExchangeOrder)
{
    runModal(m_dlg, [&] {
        for (std::size_t i = 0; i < 20; ++i)
            typeOver(field(i), i % 5 == 0 ? "1.0" : "0.0");
        std::vector<int> changed;
        const QObject connections;
        std::vector<int> ids = {IDC_DET, IDC_X, IDC_Y, IDC_Z, IDC_M};
        for (const auto& input : kInputs)
            ids.push_back(input.nIDField);
        for (const int id : ids) {
            QObject::connect(edit(m_dlg, id), &QLineEdit::textChanged, &connections,
                             [&changed, id] { changed.push_back(id); });
        }
        Answer();
        std::vector<int> expected;
        for (const auto& input : kInputs)
            expected.push_back(input.nIDField);
        expected.insert(expected.end(), {IDC_M, IDC_DET, IDC_X, IDC_Y, IDC_Z});
        EXPECT_EQ(changed, expected);
        EXPECT_EQ(Shown(), (Results{"1", "0", "0", "0", "0"}));
    });
}

} // namespace
