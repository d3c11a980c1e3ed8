#include "platform/DataExchange.h"

#include "platform/Wnd.h"

CWnd* CDataExchange::PrepareCtrl(int nIDC)
{
    m_pLastControl = m_pDlgWnd->GetDlgItem(nIDC);
    m_bLastWasEdit = false;
    if (!m_pLastControl)
        throw CUserException{}; // a table naming a control the template lacks binds nothing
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
