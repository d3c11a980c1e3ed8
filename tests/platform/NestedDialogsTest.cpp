// Dialogs inside dialogs: an exchange that runs inside another dialog's exchange hands the
// lock-out back to that dialog, however it ends; a run of DoModal that an exception ends leaves
// no modal loop and no window behind; and a window that goes with its owner's window is
// forgotten by its dialog, not deleted a second time.

#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/NotifyLockout.h"
#include "tests/platform/Fixtures.h"
#include "tests/support/GuiTest.h"

#include <stdexcept>

namespace {

using namespace talvane::test;

// A dialog of the fields template whose exchange may first run another window's exchange, then
// changes the text of its second field, as a write does, and may then fail. It counts the
// changes of that field that reach its message map.
class CNestingDlg : public CDialog
{
public:
    CNestingDlg() : CDialog(kFieldsTemplate) {}

    CWnd* m_pInner = nullptr; // its exchange runs first, in the direction m_bInnerRead gives
    BOOL m_bInnerRead = TRUE;
    bool m_bFail = false;
    CWnd* m_pLockedAfterInner = nullptr;
    BOOL m_bInnerResult = FALSE;
    int m_nChanges = 0;
    int m_nExchanges = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        ++m_nExchanges;
        if (m_pInner) {
            m_bInnerResult = m_pInner->UpdateData(m_bInnerRead);
            m_pLockedAfterInner = AfxGetLockoutWindow();
        }
        SetDlgItemText(kSecondField, std::to_string(m_nExchanges).c_str());
        if (m_bFail)
            pDX->Fail();
    }

    void OnChangeSecond() { ++m_nChanges; }

    DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(CNestingDlg, CDialog)
    ON_EN_CHANGE(kSecondField, OnChangeSecond)
END_MESSAGE_MAP()
// clang-format on

// Throws out of its initialisation for as long as it is told to.
class CThrowingDlg : public CDialog
{
public:
    CThrowingDlg() : CDialog(kFieldsTemplate) {}

    bool m_bThrow = true;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (m_bThrow)
            throw std::runtime_error("initialisation failed");
        return TRUE;
    }
};

class NestedDialogsTest : public ::testing::Test
{
protected:
    FixtureResources m_resources;
    MessageBoxLog m_boxes;
};

// The outer dialog's exchange runs while a third party's lock-out is in force (as one window's
// exchange is when another's runs inside it), and runs the inner dialog's exchange on its way.
// Each exchange, read or write, succeeding or failing, restores the lock-out it found: the outer
// dialog's own text change after the inner exchange still reaches no handler, and the third
// party's lock-out stands again once the outer exchange is over.
TEST_F(NestedDialogsTest, AnExchangeInsideAnotherRestoresTheLockOutItFound)
{
    CNestingDlg outer;
    CNestingDlg inner;
    runModal(outer, [&] {
        runModal(inner, [&] {
            // Outside any exchange, a change of the field reaches the outer dialog's handler.
            outer.SetDlgItemText(kSecondField, "typed");
            ASSERT_EQ(outer.m_nChanges, 1);
            outer.m_nChanges = 0;
            outer.m_pInner = &inner;
            for (const BOOL innerRead : {TRUE, FALSE}) {
                for (const bool innerFails : {false, true}) {
                    for (const BOOL outerRead : {TRUE, FALSE}) {
                        for (const bool outerFails : {false, true}) {
                            SCOPED_TRACE(testing::Message()
                                         << "inner " << (innerRead ? "read" : "write")
                                         << (innerFails ? " failing" : "") << ", outer "
                                         << (outerRead ? "read" : "write")
                                         << (outerFails ? " failing" : ""));
                            outer.m_bInnerRead = innerRead;
                            inner.m_bFail = innerFails;
                            outer.m_bFail = outerFails;
                            outer.m_pLockedAfterInner = nullptr;
                            {
                                const CNotifyLockout thirdParty(&inner);
                                EXPECT_EQ(outer.UpdateData(outerRead), !outerFails);
                                EXPECT_EQ(AfxGetLockoutWindow(), &inner);
                            }
                            EXPECT_EQ(outer.m_bInnerResult, !innerFails);
                            EXPECT_EQ(outer.m_pLockedAfterInner, &outer);
                            EXPECT_EQ(outer.m_nChanges, 0);
                            EXPECT_EQ(AfxGetLockoutWindow(), nullptr);
                        }
                    }
                }
            }
            EXPECT_EQ(AfxLockoutReentries(), 0);
        });
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}

// An exception out of OnInitDialog ends the run: the dialog is no longer the innermost modal
// one, its window is gone, and the same dialog opens again as if nothing had happened; inside
// another dialog, that one is the innermost modal dialog again.
TEST_F(NestedDialogsTest, AnExceptionOutOfARunLeavesNoModalLoopAndNoWindow)
{
    CDialog outer(kFieldsTemplate);
    CThrowingDlg dlg;
    const auto throwsAndOpensAgain = [&](CDialog* expectedActive) {
        const qsizetype windows = QApplication::topLevelWidgets().size();
        dlg.m_bThrow = true;
        EXPECT_THROW(dlg.DoModal(), std::runtime_error);
        EXPECT_EQ(CDialog::GetActiveModal(), expectedActive);
        EXPECT_EQ(dlg.GetSafeWidget(), nullptr);
        EXPECT_EQ(dlg.GetDlgItem(kFirstField), nullptr);
        EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
        dlg.m_bThrow = false;
        EXPECT_EQ(runModal(dlg, [&] { EXPECT_EQ(CDialog::GetActiveModal(), &dlg); }), IDABORT);
        EXPECT_EQ(CDialog::GetActiveModal(), expectedActive);
    };
    throwsAndOpensAgain(nullptr);
    runModal(outer, [&] { throwsAndOpensAgain(&outer); });
    EXPECT_TRUE(m_boxes.texts().empty());
}

// The toolkit deletes a window with its owner's. Deleting the outer window while the inner
// dialog runs takes the inner window along: both dialogs forget their windows and controls,
// both runs end, and neither window is deleted again. Both dialogs open again afterwards.
TEST_F(NestedDialogsTest, AWindowTakenAlongByItsOwnersIsForgottenNotDeletedTwice)
{
    CDialog outer(kFieldsTemplate);
    CDialog inner(kFieldsTemplate);
    INT_PTR innerResult = 0;
    whenModal([&] {
        whenModal([&] {
            ASSERT_EQ(inner.GetSafeWidget()->parentWidget(), outer.GetSafeWidget());
            delete outer.GetSafeWidget();
            EXPECT_EQ(outer.GetSafeWidget(), nullptr);
            EXPECT_EQ(inner.GetSafeWidget(), nullptr);
            EXPECT_EQ(outer.GetDlgItem(kFirstField), nullptr);
            EXPECT_EQ(inner.GetDlgItem(kFirstField), nullptr);
        });
        innerResult = inner.DoModal();
        EXPECT_EQ(CDialog::GetActiveModal(), &outer);
    });
    {
        const ModalWatchdog watchdog;
        EXPECT_EQ(outer.DoModal(), -1); // neither ended with a result of its own
    }
    expectScriptsRan();
    EXPECT_EQ(innerResult, -1);
    EXPECT_EQ(CDialog::GetActiveModal(), nullptr);
    runModal(outer, [&] { runModal(inner, [] {}); });
}

} // namespace
