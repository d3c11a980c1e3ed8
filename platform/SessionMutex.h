#pragma once

#include <string>

// Windows only: a mutex that every program of the user's session finds by its name. A holder
// that ends without unlocking it leaves it to the next waiter.
class CSessionMutex
{
public:
    // name: letters, digits and '-' (it goes after "Local\").
    explicit CSessionMutex(const std::string& name);
    ~CSessionMutex();
    CSessionMutex(const CSessionMutex&) = delete;
    CSessionMutex& operator=(const CSessionMutex&) = delete;

    // Waits at most nWaitMs for it; false when it could not be had.
    bool Lock(int nWaitMs);
    void Unlock();

private:
    void* m_hMutex = nullptr;
};
