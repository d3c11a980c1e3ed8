#include "app/SolverApp.h"

#include "app/SolverDlg.h"
#include "res/ResourceTable.h"

CSolverApp theApp;

CSolverApp::CSolverApp() : CWinApp(&TalvaneResources()) {}

CSolverApp::~CSolverApp() = default;

BOOL CSolverApp::InitInstance()
{
    // The start-up the program has always made, kept in its order; on this toolkit neither has
    // anything left to do (no template hosts an ActiveX control, every control has the 3-D look).
    AfxEnableControlContainer();
    Enable3dControlsStatic();

    CSolverDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;

    // The main window has ended: end the program instead of starting a message loop.
    return FALSE;
}
