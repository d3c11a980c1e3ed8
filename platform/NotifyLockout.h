#pragma once

class CWnd;

// While a window's data exchange runs, the notifications its controls send are discarded, so
// that the exchange's own text and focus changes never start another exchange. One window per
// thread is locked out at a time; each exchange restores the one before it.
CWnd* AfxGetLockoutWindow();
// How often an exchange of a window began while one of the same window was still running: never,
// while the lock-out does its work.
int AfxLockoutReentries();

class CNotifyLockout
{
public:
    explicit CNotifyLockout(CWnd* pWnd);
    ~CNotifyLockout();
    CNotifyLockout(const CNotifyLockout&) = delete;
    CNotifyLockout& operator=(const CNotifyLockout&) = delete;

private:
    CWnd* m_pPrevious;
};
