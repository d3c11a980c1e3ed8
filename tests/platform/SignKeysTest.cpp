// A sign pair from the keyboard: Ctrl+Minus, Ctrl+Plus and Ctrl+= in its field, and the arrows
// and Space on a sign button that has the focus. Each key must be a click, as the mouse gives
// it: one BN_CLICKED of the button it reaches, through the message map, with that button
// already checked when its handler reads the form. A screen reader hears the new sign: the
// field's name carries it and the dialog announces the name with it.

#include "forms/Bindings.h"
#include "platform/Announcement.h"
#include "platform/Dialog.h"
#include "tests/platform/Fixtures.h"
#include "tests/support/GuiTest.h"

#include <functional>

namespace {

using namespace talvane::test;

struct Click
{
    int id;   // the button whose BN_CLICKED arrived
    int sign; // the sign index a read in its handler saw

    bool operator==(const Click&) const = default;
};

void PrintTo(const Click& click, std::ostream* os)
{
    *os << "{button " << click.id << ", sign " << click.sign << "}";
}

class CSignKeysDlg : public CDialog
{
public:
    CSignKeysDlg() : CDialog(kSignTemplate) {}

    CString m_strField;
    int m_nSign = 0;
    std::vector<Click> m_clicks;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, kFirstField, m_strField);
        DDX_Radio(pDX, kPlus, m_nSign);
        DDX_MagnitudeName(pDX, kFirstField, "Число", 999999, true);
        DDX_SignKeys(pDX, kFirstField, kPlus);
    }

    void OnPlus() { Record(kPlus); }
    void OnMinus() { Record(kMinus); }

    DECLARE_MESSAGE_MAP()

private:
    void Record(int id)
    {
        UpdateData(TRUE);
        m_clicks.push_back({id, m_nSign});
    }
};

// clang-format off
BEGIN_MESSAGE_MAP(CSignKeysDlg, CDialog)
    ON_BN_CLICKED(kPlus,  OnPlus)
    ON_BN_CLICKED(kMinus, OnMinus)
END_MESSAGE_MAP()
// clang-format on

// Into the field from OK with Tab, as a user gets there, and "12" typed over its text.
void TabIntoTheFieldAndType(CSignKeysDlg& dlg)
{
    pressKey(dlg, Qt::Key_Tab);
    ASSERT_EQ(focusWidget(dlg), edit(dlg, kFirstField));
    QTest::keyClicks(edit(dlg, kFirstField), "12");
}

struct KeyCase
{
    const char* what;
    std::function<void(CSignKeysDlg&)> before; // its clicks are not counted
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<Click> clicks;
    int focus; // the control with the focus afterwards
};

class SignKeysTest : public ::testing::Test
{
protected:
    FixtureResources m_resources;
    MessageBoxLog m_boxes;
};

TEST_F(SignKeysTest, EveryKeyIsOneClickOfTheButtonItReaches)
{
    const auto typed = [](CSignKeysDlg& dlg) { TabIntoTheFieldAndType(dlg); };
    const auto typedWithMinus = [](CSignKeysDlg& dlg) {
        TabIntoTheFieldAndType(dlg);
        pressKey(dlg, Qt::Key_Minus, Qt::ControlModifier);
    };
    const auto plusClicked = [](CSignKeysDlg& dlg) { click(button(dlg, kPlus)); };
    const auto minusClicked = [](CSignKeysDlg& dlg) { click(button(dlg, kMinus)); };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // clang-format off
    const KeyCase cases[] = {
        {"Ctrl+Minus in the field",        typed,          Qt::Key_Minus, ctrl,                       {{kMinus, 1}}, kFirstField},
        {"Ctrl+Minus on the keypad",       typed,          Qt::Key_Minus, ctrl | Qt::KeypadModifier,  {{kMinus, 1}}, kFirstField},
        {"Ctrl+Plus in the field",         typedWithMinus, Qt::Key_Plus,  ctrl,                       {{kPlus, 0}},  kFirstField},
        {"Ctrl+Shift+Plus in the field",   typedWithMinus, Qt::Key_Plus,  ctrl | Qt::ShiftModifier,   {{kPlus, 0}},  kFirstField},
        {"Ctrl+= in the field",            typedWithMinus, Qt::Key_Equal, ctrl,                       {{kPlus, 0}},  kFirstField},
        {"Ctrl+Plus on the keypad",        typedWithMinus, Qt::Key_Plus,  ctrl | Qt::KeypadModifier,  {{kPlus, 0}},  kFirstField},
        {"a minus without Ctrl is typed",  typed,          Qt::Key_Minus, Qt::NoModifier,             {},            kFirstField},
        {"Right from a clicked +",         plusClicked,    Qt::Key_Right, Qt::NoModifier,             {{kMinus, 1}}, kMinus},
        {"Down from a clicked +",          plusClicked,    Qt::Key_Down,  Qt::NoModifier,             {{kMinus, 1}}, kMinus},
        {"Left from a clicked +, round",   plusClicked,    Qt::Key_Left,  Qt::NoModifier,             {{kMinus, 1}}, kMinus},
        {"Left from a clicked --",         minusClicked,   Qt::Key_Left,  Qt::NoModifier,             {{kPlus, 0}},  kPlus},
        {"Up from a clicked --",           minusClicked,   Qt::Key_Up,    Qt::NoModifier,             {{kPlus, 0}},  kPlus},
        {"Right from a clicked --, round", minusClicked,   Qt::Key_Right, Qt::NoModifier,             {{kPlus, 0}},  kPlus},
        {"a keypad arrow",                 minusClicked,   Qt::Key_Right, Qt::KeypadModifier,         {{kPlus, 0}},  kPlus},
        {"Space on a clicked --",          minusClicked,   Qt::Key_Space, Qt::NoModifier,             {{kMinus, 1}}, kMinus},
        {"Space on a clicked +",           plusClicked,    Qt::Key_Space, Qt::NoModifier,             {{kPlus, 0}},  kPlus},
    };
    // clang-format on
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        CSignKeysDlg dlg;
        runModal(dlg, [&] {
            c.before(dlg);
            dlg.m_clicks.clear();
            const QString text = edit(dlg, kFirstField)->text();
            QWidget* window = edit(dlg, kFirstField)->window();
            const QString heard = talvane::lastAnnouncement(window);
            const bool wasMinus = button(dlg, kMinus)->isChecked();
            pressKey(dlg, c.key, c.modifiers);
            EXPECT_EQ(dlg.m_clicks, c.clicks);
            EXPECT_EQ(focusWidget(dlg), dlg.GetDlgItem(c.focus)->GetSafeWidget());
            // The pair shows what the last click chose, and the field keeps its text unless
            // the key was typed into it.
            const int sign = c.clicks.empty() ? -2 : c.clicks.back().sign;
            if (sign >= 0) {
                EXPECT_EQ(button(dlg, kPlus)->isChecked(), sign == 0);
                EXPECT_EQ(button(dlg, kMinus)->isChecked(), sign == 1);
            }
            // The field's name tells the sign; a change of sign is said at once, no change
            // says nothing new.
            const bool isMinus = button(dlg, kMinus)->isChecked();
            EXPECT_EQ(edit(dlg, kFirstField)->accessibleName(),
                      isMinus ? QString("Число, минус") : QString("Число"));
            if (isMinus != wasMinus)
                EXPECT_EQ(talvane::lastAnnouncement(window),
                          isMinus ? QString("Число, минус") : QString("Число, плюс"));
            else
                EXPECT_EQ(talvane::lastAnnouncement(window), heard);
            if (c.clicks.empty() && c.key == Qt::Key_Minus && c.modifiers == Qt::NoModifier)
                EXPECT_EQ(edit(dlg, kFirstField)->text(), text + "-");
            else
                EXPECT_EQ(edit(dlg, kFirstField)->text(), text);
        });
    }
    EXPECT_TRUE(m_boxes.texts().empty());
}

// The arrows reach only buttons that can take the focus; with none, they do nothing.
TEST_F(SignKeysTest, ArrowsPassOverADisabledButton)
{
    CSignKeysDlg dlg;
    runModal(dlg, [&] {
        click(button(dlg, kPlus));
        button(dlg, kMinus)->setEnabled(false);
        dlg.m_clicks.clear();
        pressKey(dlg, Qt::Key_Right);
        EXPECT_TRUE(dlg.m_clicks.empty());
        EXPECT_EQ(focusWidget(dlg), button(dlg, kPlus));
        EXPECT_TRUE(button(dlg, kPlus)->isChecked());
    });
}

} // namespace
