#pragma once

#include "platform/WinTypes.h"

class CWnd;

// One run of a dialog's exchange table. The bindings prepare the control they work on, so
// that a failing check can put the focus back on it.
class CDataExchange
{
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
    {}

    // The control nIDC of the dialog; it becomes the control a failure refers to.
    CWnd* PrepareCtrl(int nIDC);
    CWnd* PrepareEditCtrl(int nIDC);

    // Ends the exchange after the failure's message has been shown: the failing control gets
    // the focus (an edit with its whole text selected) and no further binding runs.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate; // TRUE: controls to members, with checks
    CWnd* m_pDlgWnd;

private:
    CWnd* m_pLastControl = nullptr;
    bool m_bLastWasEdit = false;
};

// Thrown by CDataExchange::Fail and caught by the exchange that ran the table.
struct CUserException
{};
