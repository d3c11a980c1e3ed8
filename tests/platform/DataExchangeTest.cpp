// An exchange that names a control its template lacks: loud in a debug build, and in a release
// build the read stops there as after a failed check.

#include "forms/Bindings.h"
#include "platform/Dialog.h"
#include "tests/platform/Fixtures.h"
#include "tests/support/GuiTest.h"

namespace {

using namespace talvane::test;

constexpr int kNoSuchControl = 4711;

class CMissingControlDlg : public CDialog
{
public:
    CMissingControlDlg() : CDialog(kFieldsTemplate) {}

    CString m_strFirst = "first";
    CString m_strSecond = "second";
    CString m_strMissing;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, kFirstField, m_strFirst);
        DDX_Text(pDX, kNoSuchControl, m_strMissing);
        DDX_Text(pDX, kSecondField, m_strSecond);
    }
};

class DataExchangeTest : public ::testing::Test
{
protected:
    FixtureResources m_resources;
    MessageBoxLog m_boxes;
};

#ifndef NDEBUG
TEST_F(DataExchangeTest, AMissingControlNamesTheDialogAndTheControl)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CMissingControlDlg dlg;
    EXPECT_DEATH(dlg.DoModal(), "dialog 9001: its exchange names control 4711");
}
#else
TEST_F(DataExchangeTest, AMissingControlStopsTheExchangeThere)
{
    CMissingControlDlg dlg;
    runModal(dlg, [&] {
        EXPECT_EQ(edit(dlg, kFirstField)->text(), "first");
        EXPECT_EQ(edit(dlg, kSecondField)->text(), "");
        EXPECT_FALSE(dlg.UpdateData(TRUE));
    });
    EXPECT_TRUE(m_boxes.texts().empty());
}
#endif

} // namespace
