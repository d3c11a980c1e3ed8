/*
 * Tracks one locked-out window per thread; nested guards form a stack, so they must be destroyed
 * in the reverse order of their construction.
 */
#include "platform/NotifyLockout.h"

namespace {
thread_local CWnd* t_pLockoutWindow = nullptr;
thread_local int t_nReentries = 0;
} // namespace

CWnd* AfxGetLockoutWindow()
{
    return t_pLockoutWindow;
}

int AfxLockoutReentries()
{
    return t_nReentries;
}

CNotifyLockout::CNotifyLockout(CWnd* pWnd) : m_pPrevious(t_pLockoutWindow)
{
    if (pWnd && m_pPrevious == pWnd)
        ++t_nReentries;
    t_pLockoutWindow = pWnd;
}

CNotifyLockout::~CNotifyLockout()
{
    t_pLockoutWindow = m_pPrevious;
}
