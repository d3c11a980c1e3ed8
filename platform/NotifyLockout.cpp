#include "platform/NotifyLockout.h"

namespace {
thread_local CWnd* t_pLockoutWindow = nullptr;
}

CWnd* AfxGetLockoutWindow()
{
    return t_pLockoutWindow;
}

CNotifyLockout::CNotifyLockout(CWnd* pWnd) : m_pPrevious(t_pLockoutWindow)
{
    t_pLockoutWindow = pWnd;
}

CNotifyLockout::~CNotifyLockout()
{
    t_pLockoutWindow = m_pPrevious;
}
