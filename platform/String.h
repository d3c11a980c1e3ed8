#pragma once

#include "platform/WinTypes.h"

#include <iosfwd>
#include <string>
#include <string_view>

// A text value as the dialogs hold it: UTF-8, compared as whole strings. Conversion to the
// toolkit's string type happens only inside the platform layer.
class CString
{
public:
    CString() = default;
    CString(const char* psz) : m_str(psz ? psz : "") {}
    CString(std::string_view text) : m_str(text) {}
    CString(std::string text) : m_str(std::move(text)) {}

    CString& operator=(const char* psz)
    {
        m_str = psz ? psz : "";
        return *this;
    }

    bool IsEmpty() const { return m_str.empty(); }
    int GetLength() const { return static_cast<int>(m_str.size()); }
    void Empty() { m_str.clear(); }
    const char* GetString() const { return m_str.c_str(); }
    operator const char*() const { return m_str.c_str(); }
    const std::string& Str() const { return m_str; }

    // Replaces the text with string nID of the program's string table. Returns FALSE, leaving
    // the text empty, when there is no such string.
    BOOL LoadString(UINT nID);

    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    friend bool operator==(const CString& a, const char* b) { return a.m_str == (b ? b : ""); }

private:
    std::string m_str;
};

std::ostream& operator<<(std::ostream& os, const CString& s);

// Loads string nIDS and replaces its %1 and %2 with the two texts.
void AfxFormatString2(CString& rString, UINT nIDS, const char* lpsz1, const char* lpsz2);
