#include "platform/DataExchange.h"

#include "platform/Dialog.h"

#include <cstdio>
#include <cstdlib>

namespace {

// An exchange that names a control its template lacks is a mistake in the program's tables:
// loud in a debug build, where every later binding would otherwise go missing without a word.
void ReportMissingControl([[maybe_unused]] const CWnd* pDlgWnd, [[maybe_unused]] int nIDC)
{
#ifndef NDEBUG
    const auto* dialog = dynamic_cast<const CDialog*>(pDlgWnd);
    std::fprintf(stderr, "dialog %u: its exchange names control %d, which its template lacks\n",
                 dialog ? dialog->GetTemplateID() : 0U, nIDC);
    std::abort();
#endif
}

} // namespace

CWnd* CDataExchange::PrepareCtrl(int nIDC)
{
    m_pLastControl = m_pDlgWnd->GetDlgItem(nIDC);
    m_bLastWasEdit = false;
    if (!m_pLastControl) {
        // In a release build the exchange stops here, as after a failed check.
        ReportMissingControl(m_pDlgWnd, nIDC);
        throw CUserException{};
    }
    return m_pLastControl;
}

CWnd* CDataExchange::PrepareEditCtrl(int nIDC)
{
    CWnd* control = PrepareCtrl(nIDC);
    m_bLastWasEdit = true;
    return control;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_pLastControl) {
        m_pLastControl->SetFocus();
        if (m_bLastWasEdit)
            m_pLastControl->SetSel(0, -1);
    }
    throw CUserException{};
}
