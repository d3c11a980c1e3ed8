#pragma once

#include "app/JournalWatcher.h"
#include "calculators/PowerDlg.h"
#include "calculators/QuadraticDlg.h"
#include "calculators/RootDlg.h"
#include "calculators/System3Dlg.h"
#include "calculators/System4Dlg.h"
#include "res/resource.h"

#include <algorithm>
#include <memory>

// The calculators of the main window, one row each: the menu command that opens it and its
// dialog class, from which the row takes the rest. The main window makes one dialog of every
// row when it is made, in the rows' order, and keeps it for the whole run, so that each
// calculator reopens with its last exercise; before any can be opened it gives every sign pair
// its first "+". A new calculator is one row here.
struct CCalculatorRow
{
    UINT nIDCommand;                         // its item in the main window's menu
    const Exercise* pExercise;               // what it computes, as every front end knows it
    std::unique_ptr<CDialog> (*pfnCreate)(); // with no parent window
    void (*pfnSetFirstSigns)(CDialog& dlg);  // "+" in every pair of its operand table
    // The watcher that writes its answers into the journal and types the journal's back in.
    std::unique_ptr<CJournalWatcher> (*pfnWatchJournal)(CDialog& dlg, CJournal& journal);
};

template<class Dlg>
constexpr CCalculatorRow CalculatorRow(UINT nIDCommand)
{
    return {nIDCommand, &Dlg::kExercise,
            []() -> std::unique_ptr<CDialog> { return std::make_unique<Dlg>(); },
            [](CDialog& dlg) { SetSignsToPlus(static_cast<Dlg&>(dlg), Dlg::kOperands); },
            &MakeJournalWatcher<Dlg>};
}

// clang-format off
inline constexpr CCalculatorRow kCalculators[] = {
    //            dialog            menu command
    CalculatorRow<CQuadraticDlg>   (ID_QUADRATIC),
    CalculatorRow<CPowerDlg>       (ID_POWER),
    CalculatorRow<CRootDlg>        (ID_ROOT),
    CalculatorRow<CSystem3Dlg>     (ID_SYSTEM3),
    CalculatorRow<CSystem4Dlg>     (ID_SYSTEM4),
};
// clang-format on

// The range of numbers the rows' commands lie in, which the main window's message map hands to
// the table. A number in the range that no row has is not a calculator's, and opens nothing.
inline constexpr UINT kFirstCalculatorCommand =
    std::ranges::min(kCalculators, {}, &CCalculatorRow::nIDCommand).nIDCommand;
inline constexpr UINT kLastCalculatorCommand =
    std::ranges::max(kCalculators, {}, &CCalculatorRow::nIDCommand).nIDCommand;

static_assert(
    [] {
        for (std::size_t i = 0; i < std::size(kCalculators); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (kCalculators[i].nIDCommand == kCalculators[j].nIDCommand)
                    return false;
            }
        }
        return true;
    }(),
    "each calculator has a menu command of its own");

// The position of the row of the menu command, or -1.
constexpr int FindCalculatorRow(UINT nIDCommand)
{
    for (std::size_t i = 0; i < std::size(kCalculators); ++i) {
        if (kCalculators[i].nIDCommand == nIDCommand)
            return static_cast<int>(i);
    }
    return -1;
}
