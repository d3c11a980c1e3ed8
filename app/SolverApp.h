#pragma once

#include "platform/WinApp.h"

// The application: runs the main window modally and ends when it ends.
class CSolverApp : public CWinApp
{
public:
    CSolverApp();
    ~CSolverApp() override;

    BOOL InitInstance() override;
};

extern CSolverApp theApp;
