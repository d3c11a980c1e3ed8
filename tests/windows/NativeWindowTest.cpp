// The program's windows as Windows itself has them, on Qt's windows platform (a Wine desktop of
// its own, TALVANE_WINE_DESKTOP): a dialog's fixed frame on every window, a taskbar button of
// its own for the main window, the program's items in the native system menu, and their
// commands reaching the handlers that the right-click menu reaches.

#include "app/SolverDlg.h"
#include "res/resource.h"
#include "tests/calculators/Calculators.h"
#include "tests/support/GuiTest.h"
#include "tests/windows/NativeProbe.h"

#include <QGuiApplication>
#include <QPlainTextEdit>

#include <memory>

namespace {

using namespace talvane::test;

struct FrameCase
{
    std::string name;
    std::function<std::unique_ptr<CDialog>()> make;
    bool appWindow;
    bool minimiseBox;
};

std::vector<FrameCase> FrameCases()
{
    std::vector<FrameCase> cases = {
        {"main", [] { return std::make_unique<CSolverDlg>(); }, true, true},
        {"about", [] { return std::make_unique<CDialog>(IDD_ABOUTBOX); }, false, false},
    };
    for (const Calculator& c : calculators())
        cases.push_back({c.name, c.make, false, false});
    return cases;
}

void PrintTo(const FrameCase& c, std::ostream* os)
{
    *os << c.name;
}

std::uintptr_t HandleOf(const CWnd& wnd)
{
    return static_cast<std::uintptr_t>(wnd.GetSafeWidget()->winId());
}

class NativeWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("windows"))
            GTEST_SKIP() << "on Qt's windows platform only, not "
                         << qPrintable(QGuiApplication::platformName());
    }
};

// Placing its first top-level Qt::Window, Qt's windows platform asks the graphics card which
// screen suits OpenGL, through Direct3D 9: under Wine that loads a whole software renderer,
// some 85 MB more at start-up. Dialogs are placed without asking. First in the program, before
// any other window could have had the question asked and its answer kept.
TEST_F(NativeWindowTest, NoWindowProbesTheGraphicsCard)
{
    ASSERT_TRUE(native::CountDirect3DCreate9Calls("qwindows.dll"));
    CSolverDlg main;
    runModal(main, [] {});
    const std::unique_ptr<CDialog> calculator = calculators().front().make();
    runModal(*calculator, [&] { pressKey(*calculator, Qt::Key_R, Qt::ControlModifier); });
    EXPECT_EQ(native::Direct3DCreate9Calls(), 0);
}

class NativeFrameTest : public NativeWindowTest, public ::testing::WithParamInterface<FrameCase>
{};

TEST_P(NativeFrameTest, EveryWindowHasADialogsFixedFrame)
{
    const std::unique_ptr<CDialog> dlg = GetParam().make();
    runModal(*dlg, [&] {
        const native::Styles styles = native::StylesOf(HandleOf(*dlg));
        EXPECT_TRUE(styles.caption);
        EXPECT_TRUE(styles.systemMenu);
        EXPECT_FALSE(styles.sizingFrame);
        EXPECT_FALSE(styles.maximiseBox);
        EXPECT_FALSE(styles.toolWindow);
        EXPECT_EQ(styles.minimiseBox, GetParam().minimiseBox);
        EXPECT_EQ(styles.appWindow, GetParam().appWindow);
    });
}

INSTANTIATE_TEST_SUITE_P(Windows, NativeFrameTest, ::testing::ValuesIn(FrameCases()),
                         [](const auto& info) { return info.param.name; });

// The program's item once, after the system's own and behind a separator (further items of the
// program, such as the journal's, may follow it behind separators of their own).
void ExpectProgramItem(const std::vector<native::MenuItem>& items, unsigned id, const char* text)
{
    ASSERT_GE(items.size(), 3u);
    std::size_t programItems = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].id != id)
            continue;
        ++programItems;
        EXPECT_EQ(items[i].text, text);
        ASSERT_GE(i, 2u) << text << " stands before the system's own items";
        EXPECT_TRUE(items[i - 1].separator) << text << " has no separator before it";
    }
    EXPECT_EQ(programItems, 1u) << text;
}

TEST_F(NativeWindowTest, TheMainWindowsSystemMenuOpensTheAboutBox)
{
    CSolverDlg dlg;
    UINT opened = 0;
    runModal(dlg, [&] {
        ExpectProgramItem(native::SystemMenuOf(HandleOf(dlg)), IDM_ABOUTBOX, "&About Talvane...");
        whenModal([&] {
            if (CDialog* about = CDialog::GetActiveModal(); about && about != &dlg) {
                opened = about->GetTemplateID();
                about->EndDialog(IDOK);
            }
        });
        native::ChooseFromSystemMenu(HandleOf(dlg), IDM_ABOUTBOX);
        EXPECT_TRUE(QTest::qWaitFor([&] { return opened != 0; }));
    });
    EXPECT_EQ(opened, IDD_ABOUTBOX);
}

TEST_F(NativeWindowTest, ACalculatorsSystemMenuOpensItsWorking)
{
    const std::unique_ptr<CDialog> dlg = calculators().front().make();
    runModal(*dlg, [&] {
        ExpectProgramItem(native::SystemMenuOf(HandleOf(*dlg)), IDM_WORKING,
                          "Ход решения…\tCtrl+R");
        const auto working = [&]() -> QWidget* {
            for (QWidget* child : dlg->GetSafeWidget()->findChildren<QWidget*>()) {
                if (child->isWindow() && child->isVisible() && child->findChild<QPlainTextEdit*>())
                    return child;
            }
            return nullptr;
        };
        ASSERT_EQ(working(), nullptr);
        native::ChooseFromSystemMenu(HandleOf(*dlg), IDM_WORKING);
        ASSERT_TRUE(QTest::qWaitFor([&] { return working() != nullptr; }));
        // Its own frame is a dialog's too.
        const native::Styles styles =
            native::StylesOf(static_cast<std::uintptr_t>(working()->winId()));
        EXPECT_FALSE(styles.sizingFrame);
        EXPECT_FALSE(styles.maximiseBox);
    });
}

} // namespace
