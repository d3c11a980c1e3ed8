#include "app/SolverApp.h"

#include "app/Calculators.h"
#include "app/SolverDlg.h"
#include "res/ResourceTable.h"

#include <algorithm>
#include <string>
#include <string_view>

CSolverApp theApp;

CSolverApp::CSolverApp() : CWinApp(&TalvaneResources()) {}

CSolverApp::~CSolverApp() = default;

std::string CSolverApp::GetSummary() const
{
    std::string summary = "Talvane — калькулятор для школьных упражнений, каждое в своём окне:\n";
    for (const CCalculatorRow& row : kCalculators) {
        const std::string_view title = row.pExercise->title;
        // The titles in a column of their own, counted in characters.
        const std::size_t width = static_cast<std::size_t>(std::ranges::count_if(
            title, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
        summary += "  ";
        summary += title;
        summary += std::string(width < 22 ? 22 - width : 1, ' ');
        summary += row.pExercise->summary;
        summary += '\n';
    }
    return summary;
}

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
