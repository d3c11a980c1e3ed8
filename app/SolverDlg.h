#pragma once

#include "app/Calculators.h"
#include "app/Journal.h"
#include "platform/Dialog.h"
#include "platform/Gdi.h"

#include <array>
#include <memory>

// Where the icon of a minimised window goes: centred in the client area, halved in integer
// arithmetic truncated toward zero (so never left of or above the client area by one).
struct CIconOrigin
{
    int x;
    int y;
};
CIconOrigin IconOrigin(const CRect& client, int cxIcon, int cyIcon);

// The main window: a menu bar over a picture. It owns the calculators of the calculators' table
// for the whole run, so each reopens with its last exercise, and opens them from its menu.
class CSolverDlg : public CDialog
{
public:
    explicit CSolverDlg(CWnd* pParent = nullptr);
    ~CSolverDlg() override;

    // The calculator that the menu command opens, or null for any other command.
    CDialog* GetCalculator(UINT nIDCommand) const;
    // The calculator of that class, or null when the table has none.
    template<class Dlg>
    Dlg* GetCalculator() const
    {
        for (std::size_t i = 0; i < std::size(kCalculators); ++i) {
            if (kCalculators[i].pExercise == &Dlg::kExercise)
                return static_cast<Dlg*>(m_calculators[i].get());
        }
        return nullptr;
    }

    // Every answer of every calculator, and the window "Журнал" (Ctrl+J).
    CJournal& GetJournal() const { return *m_pJournal; }

    HICON m_hIcon = nullptr;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnAbout();
    void OnExit();
    // A calculator's menu command: that calculator, modally.
    void OnCalculator(UINT nID);

    DECLARE_MESSAGE_MAP()

private:
    // Row by row of the calculators' table, made after the dialog base and before the icon, and
    // destroyed in the reverse order.
    std::array<std::unique_ptr<CDialog>, std::size(kCalculators)> m_calculators;
    // Made after the calculators it watches, and gone before them.
    std::unique_ptr<CJournal> m_pJournal;
};
