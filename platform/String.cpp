/*
 * Fills strings from the resource table; a missing one becomes empty text.
 */
#include "platform/String.h"

#include "platform/Resources.h"

#include <ostream>

BOOL CString::LoadString(UINT nID)
{
    const char* text = AfxFindString(nID);
    m_str = text ? text : "";
    return text != nullptr;
}

std::ostream& operator<<(std::ostream& os, const CString& s)
{
    return os << s.Str();
}

void AfxFormatString2(CString& rString, UINT nIDS, const char* lpsz1, const char* lpsz2)
{
    CString format;
    format.LoadString(nIDS);
    const std::string& in = format.Str();
    std::string out;
    out.reserve(in.size() + 32);
    for (std::size_t i = 0; i < in.size(); ++i) {
        // Format "%1-%2%" with "a" and "b" gives "a-b%": a lone % stays.
        if (in[i] == '%' && i + 1 < in.size() && (in[i + 1] == '1' || in[i + 1] == '2')) {
            out += in[i + 1] == '1' ? lpsz1 : lpsz2;
            ++i;
        } else {
            out += in[i];
        }
    }
    // Assigned last, so that lpsz1 or lpsz2 may point into rString's own text.
    rString = CString(std::move(out));
}
