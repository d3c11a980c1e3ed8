#pragma once

#include "platform/String.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The journal's file in the user's data folder, shared by every Talvane running at once. Lines
// are appended in one write each, at the end whatever another process wrote meanwhile
// (O_APPEND); a rewrite replaces the whole file atomically (a temporary file renamed over it)
// while a lock file keeps other rewrites out and a lock on the file itself holds appends back,
// so that no line is written into a file that is being replaced. On Windows a mutex named after
// the path takes the place of that lock, around each append and each rewrite. Only bytes go in
// and out: what they mean is the journal's business.
class CSessionMutex;

class CJournalFile
{
public:
    // The file at that path (UTF-8); the folder is made when the first line is written.
    explicit CJournalFile(const char* lpszPath);
    ~CJournalFile();
    CJournalFile(const CJournalFile&) = delete;
    CJournalFile& operator=(const CJournalFile&) = delete;

    // journal.txt in the user's data folder for "talvane" (~/.local/share/talvane on Linux,
    // %APPDATA%\talvane on Windows), or in the folder SetDefaultFolder named.
    static CString GetDefaultPath();
    // The folder GetDefaultPath uses instead of the user's (UTF-8; empty: the user's again). For
    // a test run on Windows, whose data folder no variable of one process's environment moves.
    static void SetDefaultFolder(const char* lpszFolder);
    const CString& GetPath() const { return m_strPath; }

    // Appends the bytes (whole lines) in one write. False, with the reason in rError, when the
    // folder or the file cannot be made or written, the disk being full among them.
    bool Append(std::string_view bytes, CString& rError);

    // Each line as it is read, without its '\n': complete is false for a last line without a
    // line end; a line longer than nMaxLine comes as tooLong, its text not kept.
    struct CLineSink
    {
        std::function<void(std::string_view line, bool complete)> line;
        std::function<void()> tooLong;
    };
    // Reads any file line by line in blocks, whatever its size. A missing file has no lines.
    static bool ReadLines(const char* lpszPath, std::size_t nMaxLine, const CLineSink& sink,
                          CString& rError);

    // Under the locks: reads the file line by line, then asks decide for what to do. When it
    // returns true, the file is replaced by rContent, after a copy of the old file is kept aside
    // as PATH.bad-DATE when bKeepAside is set (its path in rKeptAs). rRemove removes the file
    // instead. False, with the reason, when the lock or a write failed; the file is then as it
    // was.
    struct CRewrite
    {
        std::string content;
        bool keepAside = false;
        bool remove = false;
    };
    bool Rewrite(std::size_t nMaxLine, const CLineSink& sink,
                 const std::function<bool(CRewrite& rewrite)>& decide, CString& rKeptAs,
                 CString& rError);

private:
    CString m_strPath;
    // Kept open between appends; a rewrite, here or in another process, puts another file at
    // the path, and the next append opens that one.
    int m_fdAppend = -1;
#ifdef _WIN32
    // The mutex of the file's path, held around each append and each rewrite.
    std::unique_ptr<CSessionMutex> m_pLock;
#endif
};

// Whether the journal is kept between runs: the user's setting (on unless turned off).
BOOL AfxGetJournalKept();
void AfxSetJournalKept(BOOL bKept);
