#pragma once

#include "calculators/PowerDlg.h"
#include "calculators/QuadraticDlg.h"
#include "calculators/RootDlg.h"
#include "calculators/System3Dlg.h"
#include "calculators/System4Dlg.h"
#include "platform/Gdi.h"

// Where the icon of a minimised window goes: centred in the client area, halved in integer
// arithmetic truncated toward zero (so never left of or above the client area by one).
struct CIconOrigin
{
    int x;
    int y;
};
CIconOrigin IconOrigin(const CRect& client, int cxIcon, int cyIcon);

// The main window: a menu bar over a picture. It owns the calculators for the whole run, so
// each reopens with its last exercise.
class CSolverDlg : public CDialog
{
public:
    explicit CSolverDlg(CWnd* pParent = nullptr);
    ~CSolverDlg() override;

    CQuadraticDlg m_dlgQuadratic;
    CPowerDlg m_dlgPower;
    CRootDlg m_dlgRoot;
    CSystem3Dlg m_dlgSystem3;
    CSystem4Dlg m_dlgSystem4;
    HICON m_hIcon;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnAbout();
    void OnExit();
    void OnQuadratic();
    void OnPower();
    void OnRoot();
    void OnSystem3();
    void OnSystem4();

    DECLARE_MESSAGE_MAP()
};
