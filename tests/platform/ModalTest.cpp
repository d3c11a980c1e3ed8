// The test support itself: a dialog that never runs its loop, or a box that nobody answers,
// fails the test that caused it, at once, and leaves nothing behind for the next test.

#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "tests/platform/Fixtures.h"
#include "tests/support/GuiTest.h"

#include <gtest/gtest-spi.h>

namespace {

using namespace talvane::test;
using namespace std::chrono_literals;

// Ends itself while it starts up, before its modal loop runs.
class CEndsAtOnceDlg : public CDialog
{
public:
    CEndsAtOnceDlg() : CDialog(kFieldsTemplate) {}

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        EndDialog(IDOK);
        return TRUE;
    }
};

class ModalTest : public ::testing::Test
{
protected:
    FixtureResources m_resources;
};

TEST_F(ModalTest, ADialogThatCannotBeCreatedFailsAtOnceAndItsScriptNeverRuns)
{
    CDialog missing(kMissingTemplate);
    bool ran = false;
    EXPECT_NONFATAL_FAILURE(runModal(missing, [&] { ran = true; }), "could not be created");
    // The next dialog's loop runs only its own script.
    CDialog next(kFieldsTemplate);
    runModal(next, [] {});
    EXPECT_FALSE(ran);
}

TEST_F(ModalTest, ADialogThatEndsBeforeItsLoopFailsAndItsScriptNeverRuns)
{
    CEndsAtOnceDlg dlg;
    bool ran = false;
    EXPECT_NONFATAL_FAILURE(runModal(dlg, [&] { ran = true; }), "ended before its script ran");
    CDialog next(kFieldsTemplate);
    runModal(next, [] {});
    EXPECT_FALSE(ran);
}

TEST_F(ModalTest, AScriptWhoseLoopNeverStartsIsReportedAndDropped)
{
    bool ran = false;
    whenModal([&] { ran = true; });
    EXPECT_NONFATAL_FAILURE(expectScriptsRan(), "never started");
    CDialog next(kFieldsTemplate);
    runModal(next, [] {});
    EXPECT_FALSE(ran);
}

TEST_F(ModalTest, TheWatchdogEndsARealMessageBoxNobodyAnswers)
{
    // The real toolkit box, with no recorder to answer it.
    const CMessageBoxPresenter recorder = AfxSetMessageBoxPresenter({});
    CDialog dlg(kFieldsTemplate);
    int answered = 0;
    EXPECT_NONFATAL_FAILURE(
        runModal(
            dlg, [&] { answered = AfxMessageBox("Nobody answers this."); }, 200ms),
        "still running when its time was up");
    AfxSetMessageBoxPresenter(recorder);
    EXPECT_EQ(answered, IDOK);
    EXPECT_EQ(CDialog::GetActiveModal(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
