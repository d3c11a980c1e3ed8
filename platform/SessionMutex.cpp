/*
 * Serialises programs through a named kernel mutex; if creating it fails, Lock returns false.
 */
#include "platform/SessionMutex.h"

#include <windows.h>

CSessionMutex::CSessionMutex(const std::string& name)
{
    // Widens char by char, which holds for ASCII only.
    const std::wstring wide = L"Local\\" + std::wstring(name.begin(), name.end());
    m_hMutex = ::CreateMutexW(nullptr, FALSE, wide.c_str());
}

CSessionMutex::~CSessionMutex()
{
    if (m_hMutex)
        ::CloseHandle(m_hMutex);
}

bool CSessionMutex::Lock(int nWaitMs)
{
    if (!m_hMutex)
        return false;
    const DWORD waited = ::WaitForSingleObject(m_hMutex, static_cast<DWORD>(nWaitMs));
    // Abandoned still means this thread now owns it and must Unlock.
    return waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
}

void CSessionMutex::Unlock()
{
    ::ReleaseMutex(m_hMutex);
}
