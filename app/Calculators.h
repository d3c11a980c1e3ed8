#pragma once

#include "app/JournalWatcher.h"
#include "calculators/PowerDlg.h"
#include "calculators/QuadraticDlg.h"
#include "calculators/RootDlg.h"
#include "calculators/System3Dlg.h"
#include "calculators/System4Dlg.h"
#include "res/resource.h"

#include <array>
#include <cstddef>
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

// The rows' commands, each by its number, which the main window's message map hands to the
// table: only these open a calculator, whatever numbers lie between them.
inline constexpr auto kCalculatorCommands = [] {
    std::array<UINT, std::size(kCalculators)> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i)
        ids[i] = kCalculators[i].nIDCommand;
    return ids;
}();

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

static_assert(
    [] {
        for (const CCalculatorRow& row : kCalculators) {
            for (UINT other : {ID_EXIT, ID_ABOUT, ID_WORKING, ID_COPY_ANSWER}) {
                if (row.nIDCommand == other)
                    return false;
            }
        }
        return true;
    }(),
    "a calculator's command is none of the windows' other commands");

// The position of the row of the menu command, or -1.
constexpr int FindCalculatorRow(UINT nIDCommand)
{
    for (std::size_t i = 0; i < std::size(kCalculators); ++i) {
        if (kCalculators[i].nIDCommand == nIDCommand)
            return static_cast<int>(i);
    }
    return -1;
}
