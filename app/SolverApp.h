#pragma once

#include "platform/WinApp.h"

// The application: runs the main window modally and ends when it ends.
class CSolverApp : public CWinApp
{
public:
    CSolverApp();
    ~CSolverApp() override;

    BOOL InitInstance() override;
    // Each calculator of the main window: its menu title and what it finds.
    std::string GetSummary() const override;
};

extern CSolverApp theApp;
