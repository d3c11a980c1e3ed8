// The framework's pieces of the "Ход решения" window: a window's keyboard shortcut sent as a
// command, a watcher of a window's messages, and the modeless text window that goes with its
// owner.

#include "platform/WorkingWindow.h"
#include "platform/Accelerator.h"
#include "platform/Dialog.h"
#include "platform/DialogFont.h"
#include "tests/platform/Fixtures.h"
#include "tests/support/GuiTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

using namespace talvane::test;

// The two ids must differ: the watcher below picks its command by the low word of wParam, and each
// id has its own counter in the dialog.
constexpr UINT kKeyCommand = 40001;
constexpr UINT kWatchedCommand = 40002;

// Turns two shortcuts into commands and counts those that reach its message map. A command that a
// watcher takes first leaves its counter as it was, which is how the tests tell taken from
// handled.
class CShortcutDlg : public CDialog
{
public:
    CShortcutDlg() : CDialog(kFieldsTemplate) {}

    int m_nKeyCommands = 0;
    int m_nWatchedCommands = 0;

    // The shortcuts belong to the window, not to the dialog object, so they are added anew at each
    // opening. Without that a second run of the same dialog would have none.
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        AddAccelerator(this, "Ctrl+R", kKeyCommand);
        AddAccelerator(this, "Ctrl+Shift+C", kWatchedCommand);
        return TRUE;
    }

protected:
    void OnKeyCommand() { ++m_nKeyCommands; }
    void OnWatchedCommand() { ++m_nWatchedCommands; }

    DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(CShortcutDlg, CDialog)
    ON_COMMAND(kKeyCommand,     OnKeyCommand)
    ON_COMMAND(kWatchedCommand, OnWatchedCommand)
END_MESSAGE_MAP()
// clang-format on

// Takes kWatchedCommand away from the window and notes what the window handled.
class CTakingWatcher : public CWndWatcher
{
public:
    std::vector<UINT> m_handled;
    int m_nTaken = 0;

    // TRUE takes the message: the window's handler does not run, and OnMessageHandled is not
    // called for it. FALSE lets it go on to the window.
    BOOL OnWatchedMessage(CWnd*, UINT message, WPARAM wParam, LPARAM) override
    {
        if (message == WM_COMMAND && LOWORD(wParam) == kWatchedCommand) {
            ++m_nTaken;
            return TRUE;
        }
        return FALSE;
    }
    // Keeps the order of arrival, so the front of the list is the first message the window
    // handled.
    void OnMessageHandled(CWnd*, UINT message, WPARAM, LPARAM) override
    {
        m_handled.push_back(message);
    }
};

class WorkingWindowTest : public ::testing::Test
{
protected:
    FixtureResources m_resources;
};

TEST_F(WorkingWindowTest, AShortcutSendsItsCommandFromAnyFieldAndTheFieldNeverSeesIt)
{
    CShortcutDlg dlg;
    runModal(dlg, [&] {
        QLineEdit* first = edit(dlg, kFirstField);
        first->setFocus();
        typeOver(first, "12");
        pressKey(dlg, Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(dlg.m_nKeyCommands, 1);
        edit(dlg, kSecondField)->setFocus();
        pressKey(dlg, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(dlg.m_nWatchedCommands, 1);
        // Checked after both shortcuts: a key that also reached its field as a character would
        // have changed "12" or filled the empty second field.
        EXPECT_EQ(first->text(), "12");
        EXPECT_EQ(edit(dlg, kSecondField)->text(), "");
    });
    // The shortcuts went with the window: the next opening has only the ones it adds.
    runModal(dlg, [&] {
        pressKey(dlg, Qt::Key_R, Qt::ControlModifier);
        // The counter is not reset between runs: 1 from the first opening and one more press make
        // 2.
        EXPECT_EQ(dlg.m_nKeyCommands, 2);
    });
}

TEST_F(WorkingWindowTest, AWatcherTakesAMessageFirstAndHearsOfTheOthersOnceHandled)
{
    CShortcutDlg dlg;
    CTakingWatcher watcher;
    // Added before the window exists, so that the watcher hears of WM_INITDIALOG too.
    dlg.AddWatcher(&watcher);
    runModal(dlg, [&] {
        pressKey(dlg, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        pressKey(dlg, Qt::Key_R, Qt::ControlModifier);
    });
    EXPECT_EQ(watcher.m_nTaken, 1);
    EXPECT_EQ(dlg.m_nWatchedCommands, 0);
    EXPECT_EQ(dlg.m_nKeyCommands, 1);
    ASSERT_FALSE(watcher.m_handled.empty());
    EXPECT_EQ(watcher.m_handled.front(), WM_INITDIALOG);
    EXPECT_EQ(std::count(watcher.m_handled.begin(), watcher.m_handled.end(), WM_COMMAND), 1)
        << "the key command the window handled, not the one taken from it";
    dlg.RemoveWatcher(&watcher);
    runModal(dlg, [&] { pressKey(dlg, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier); });
    // The same key with the watcher gone: the count goes from 0 to 1, so it was the watcher that
    // had kept the command from the handler.
    EXPECT_EQ(dlg.m_nWatchedCommands, 1);
}

TEST_F(WorkingWindowTest, TheTextWindowOpensBesideItsOwnerWorksWhileItRunsAndGoesWithIt)
{
    CDialog dlg(kFieldsTemplate);
    CWorkingWindow window;
    // Set while there is no window yet: the object holds the text, and Show puts it into the
    // window it makes.
    window.SetText("Первая строка\nВторая строка\n");
    runModal(dlg, [&] {
        window.Show(&dlg, "Ход решения — Fields");
        QWidget* shown = window.GetSafeWidget();
        // A failed ASSERT leaves only this lambda; the checks after runModal still run.
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(window.IsWindowVisible());
        EXPECT_TRUE(shown->isWindow());
        EXPECT_EQ(shown->windowTitle(), "Ход решения — Fields");
        // Only the owner's centre has to stay uncovered, so an overlap at the edges is allowed.
        const QRect owner = dlg.GetSafeWidget()->frameGeometry();
        EXPECT_FALSE(shown->frameGeometry().contains(owner.center()))
            << "beside the owner, not over it";

        auto* text = shown->findChild<QPlainTextEdit*>();
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_EQ(text->accessibleName(), "Ход решения");
        // The text ends with a line break, which would otherwise show as a third, empty block. The
        // display drops that last break; the clipboard and GetText keep it.
        EXPECT_EQ(text->document()->blockCount(), 2) << "one block per line, none left empty";
        EXPECT_EQ(text->toPlainText(), "Первая строка\nВторая строка");

        // The owner's modal loop does not block it: a click and a key reach it.
        QGuiApplication::clipboard()->clear();
        auto* copy = shown->findChild<QPushButton*>();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->text(), "Копировать");
        QTest::mouseClick(copy, Qt::LeftButton);
        // The clipboard was emptied before the click, so this text can only have come from the
        // button.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "Первая строка\nВторая строка\n");

        window.SetText("Третья\n");
        // The open window takes the new text at once, in the same text widget and without another
        // Show.
        EXPECT_EQ(text->toPlainText(), "Третья");
        activate(shown);
        QTest::keyClick(text, Qt::Key_Escape);
        // Esc hides the window and does not destroy it, so the next Show can bring back the same
        // widget.
        EXPECT_FALSE(window.IsWindowVisible());
        EXPECT_TRUE(dlg.GetSafeWidget()->isVisible()) << "Esc there closes only the window";

        window.Show(&dlg, "Ход решения — Fields");
        EXPECT_TRUE(window.IsWindowVisible());
        EXPECT_EQ(window.GetSafeWidget(), shown) << "the same window, opened again";
    });
    // From here on the widget pointers taken inside the run are dangling; only the window object
    // may be asked. It has forgotten its widget but still holds its text.
    EXPECT_EQ(window.GetSafeWidget(), nullptr) << "closed with its owner";
    EXPECT_FALSE(window.IsWindowVisible());
    EXPECT_EQ(window.GetText(), "Третья\n");
    // Without an owner's window there is nothing to open.
    window.Show(&dlg, "Ход решения — Fields");
    EXPECT_EQ(window.GetSafeWidget(), nullptr);
}

// A horizontal dialog unit is a quarter of the font's base width, a vertical one an eighth of its
// base height. With base units of 6 by 13 the text must be at least 230 * 6 / 4 = 345 pixels wide
// and 120 * 13 / 8 = 195 tall.
TEST_F(WorkingWindowTest, TheTextWindowIsMeasuredInTheDialogFontsUnits)
{
    CDialog dlg(kFieldsTemplate);
    CWorkingWindow window;
    window.SetText("x\n");
    runModal(dlg, [&] {
        window.Show(&dlg, "Ход решения");
        QWidget* shown = window.GetSafeWidget();
        ASSERT_NE(shown, nullptr);
        auto* text = shown->findChild<QPlainTextEdit*>();
        auto* copy = shown->findChild<QPushButton*>();
        ASSERT_NE(text, nullptr);
        ASSERT_NE(copy, nullptr);
        // As wide as 230 dialog units and as tall as 120, from the font's own base units; the
        // button's text fits.
        const CBaseUnits units = AfxBaseUnits(shown->font());
        // Lower bounds, not exact sizes, as the layout may give the text more room.
        EXPECT_GE(text->width(), MulDiv(230, units.cx, 4));
        EXPECT_GE(text->height(), MulDiv(120, units.cy, 8));
        EXPECT_GE(copy->width(), QFontMetrics(copy->font()).horizontalAdvance(copy->text()));
        // Ties the units above to the owner: they were taken from the window's own font, which
        // must be the dialog's.
        EXPECT_EQ(shown->font(), dlg.GetSafeWidget()->font());
    });
}

} // namespace
