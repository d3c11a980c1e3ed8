#include "app/SolverApp.h"

#include "app/SolverDlg.h"
#include "res/ResourceTable.h"

CSolverApp theApp;

CSolverApp::CSolverApp() : CWinApp(&TalvaneResources()) {}

CSolverApp::~CSolverApp() = default;

BOOL CSolverApp::InitInstance()
{
    AfxEnableControlContainer();
    Enable3dControlsStatic();

    CSolverDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;

    // The main window has ended: end the program instead of starting a message loop.
    return FALSE;
}
