#pragma once

#include "platform/CmdTarget.h"
#include "platform/Gdi.h"
#include "platform/Resources.h"
#include "platform/String.h"

#include <functional>
#include <string>

class CWnd;

// The application object. The program defines exactly one, as a global; the framework's
// main() creates the toolkit's application and runs its InitInstance. A FALSE result ends the
// program without entering a message loop.
class CWinApp : public CCmdTarget
{
public:
    // The program's resources, handed to the framework (see AfxSetResourceTable).
    explicit CWinApp(const ResourceTable* pResources = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    // Runs the message loop; returns the exit code.
    virtual int Run();
    // What the program does, for --help: lines that each end with a line break; empty by
    // default.
    virtual std::string GetSummary() const { return {}; }

    // The toolkit's controls always have the three-dimensional look.
    BOOL Enable3dControlsStatic() { return TRUE; }

    // The window that owns the program's dialogs and message boxes while it runs.
    CWnd* m_pMainWnd = nullptr;

protected:
    // The framework's help handler for the Help command: it asks the platform's help viewer for
    // the application's help file or, without one, for the program's guide.
    void OnHelp();

    DECLARE_MESSAGE_MAP()
};

// The toolkit hosts no ActiveX controls; dialogs need nothing enabled for them.
inline void AfxEnableControlContainer() {}

// Shows a help file (the help handler's request). The default viewer shows an HTML guide in the
// program's own guide window (talvane::showGuide), and asks the desktop to open any other file,
// naming it in a message box where the desktop has no viewer; tests replace it to see the
// request.
using CHelpViewer = std::function<void(const CString& helpFile)>;
CHelpViewer AfxSetHelpViewer(CHelpViewer viewer);

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// The application title: the executable's file name without its extension.
CString AfxGetAppName();
