#include "platform/JournalFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include "platform/SessionMutex.h"

#include <QCryptographicHash>
#endif

namespace {

// The bytes after a line end, for a file whose last line was cut short. Copied into place rather
// than added to "\n": mingw's GCC 12 takes that for an overlapping copy (-Wrestrict).
std::string AfterLineEnd(std::string_view bytes)
{
    std::string out(bytes.size() + 1, '\n');
    bytes.copy(out.data() + 1, bytes.size());
    return out;
}

constexpr qint64 kBlock = 64 * 1024;
// A rewrite of ten thousand entries takes milliseconds; a lock older than this was left behind.
constexpr int kStaleLockMs = 30 * 1000;
constexpr int kLockWaitMs = 10 * 1000;

QString ToQt(const CString& text)
{
    return QString::fromUtf8(text.GetString());
}

CString FromQt(const QString& text)
{
    return CString(text.toUtf8().constData());
}

#ifndef _WIN32
CString ErrnoText(int error)
{
    return CString(std::strerror(error));
}

// Whether the open file is the one the path names now; held gets its status.
bool SameFile(int fd, const QByteArray& path, struct stat& held)
{
    struct stat named
    {};
    return ::fstat(fd, &held) == 0 && ::stat(path.constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

int Flock(int fd, int operation)
{
    int rc;
    do {
        rc = ::flock(fd, operation);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

// The open file held with flock, released with it when closed.
class CHeldFile
{
public:
    CHeldFile(const QByteArray& path, int flags, int lock)
    {
        m_fd = ::open(path.constData(), flags | O_CLOEXEC, 0644);
        if (m_fd < 0) {
            m_nError = errno;
            return;
        }
        if (Flock(m_fd, lock) != 0) {
            m_nError = errno;
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~CHeldFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CHeldFile(const CHeldFile&) = delete;
    CHeldFile& operator=(const CHeldFile&) = delete;

    int Fd() const { return m_fd; }
    int Error() const { return m_nError; }

private:
    int m_fd = -1;
    int m_nError = 0;
};
#else
// Windows replaces a file by renaming another over it only while nobody has it open, so neither
// an append nor a rewrite may keep the file open to hold a lock on it, as flock does. Both hold
// instead a mutex that every Talvane of the session names after the file's path, and open the
// file only inside it. A Talvane that ends while it holds the mutex releases it (abandoned):
// what it wrote is whole lines or a last line cut short, which the next append ends first.
// Windows paths name the same file whatever the case of their letters.
std::unique_ptr<CSessionMutex> JournalMutex(const QString& path)
{
    const QByteArray key =
        QCryptographicHash::hash(
            QDir::cleanPath(QFileInfo(path).absoluteFilePath()).toCaseFolded().toUtf8(),
            QCryptographicHash::Sha256)
            .toHex();
    return std::make_unique<CSessionMutex>("talvane-journal-" + key.toStdString());
}

// The mutex held from construction to destruction, when it could be had.
class CHeldJournal
{
public:
    explicit CHeldJournal(CSessionMutex& mutex) : m_mutex(mutex), m_bHeld(mutex.Lock(kLockWaitMs))
    {}
    ~CHeldJournal()
    {
        if (m_bHeld)
            m_mutex.Unlock();
    }
    CHeldJournal(const CHeldJournal&) = delete;
    CHeldJournal& operator=(const CHeldJournal&) = delete;

    bool Held() const { return m_bHeld; }

private:
    CSessionMutex& m_mutex;
    bool m_bHeld;
};
#endif

bool MakeFolder(const QString& path, CString& rError)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (QDir().mkpath(folder))
        return true;
    rError =
        FromQt(QStringLiteral("не удалось создать папку %1").arg(QDir::toNativeSeparators(folder)));
    return false;
}

} // namespace

CJournalFile::CJournalFile(const char* lpszPath) : m_strPath(lpszPath ? lpszPath : "")
{
#ifdef _WIN32
    m_pLock = JournalMutex(ToQt(m_strPath));
#endif
}

namespace {

QString& DefaultFolder()
{
    static QString folder;
    return folder;
}

} // namespace

void CJournalFile::SetDefaultFolder(const char* lpszFolder)
{
    DefaultFolder() = QString::fromUtf8(lpszFolder ? lpszFolder : "");
}

CString CJournalFile::GetDefaultPath()
{
    if (!DefaultFolder().isEmpty())
        return FromQt(QDir(DefaultFolder()).filePath(QStringLiteral("journal.txt")));
    // The data folder named as the program is named for every user, whichever of its names
    // (Talvane, talvane) started it.
    const QString app = QCoreApplication::applicationName();
    const QString organization = QCoreApplication::organizationName();
    QCoreApplication::setApplicationName(QStringLiteral("talvane"));
    QCoreApplication::setOrganizationName(QString());
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setOrganizationName(organization);
    QCoreApplication::setApplicationName(app);
    return FromQt(QDir(folder).filePath(QStringLiteral("journal.txt")));
}

CJournalFile::~CJournalFile()
{
#ifndef _WIN32
    if (m_fdAppend >= 0)
        ::close(m_fdAppend);
#endif
}

bool CJournalFile::Append(std::string_view bytes, CString& rError)
{
    const QString path = ToQt(m_strPath);
#ifndef _WIN32
    const QByteArray native = QFile::encodeName(path);
    bool folderMade = false;
    for (int attempt = 0; attempt < 16; ++attempt) {
        if (m_fdAppend < 0) {
            m_fdAppend = ::open(native.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
            if (m_fdAppend < 0 && errno == ENOENT && !folderMade) {
                // The first line of all: the folder is made once, not at every answer.
                if (!MakeFolder(path, rError))
                    return false;
                folderMade = true;
                continue;
            }
            if (m_fdAppend < 0) {
                rError = ErrnoText(errno);
                return false;
            }
        }
        // Held shared, so that a rewrite waits for this line and this line for a rewrite.
        if (Flock(m_fdAppend, LOCK_SH) != 0) {
            rError = ErrnoText(errno);
            return false;
        }
        struct stat held
        {};
        if (!SameFile(m_fdAppend, native, held)) {
            // A rewrite replaced the file, or removed it, since it was opened: the line goes
            // into the file the path names now.
            ::close(m_fdAppend);
            m_fdAppend = -1;
            continue;
        }
        // A file cut short in its last line would glue that line to this one's first: a line
        // end goes in front of it then, in the same write.
        std::string_view out = bytes;
        std::string ended;
        char last = '\n';
        if (held.st_size > 0 && ::pread(m_fdAppend, &last, 1, held.st_size - 1) == 1 &&
            last != '\n') {
            ended = AfterLineEnd(bytes);
            out = ended;
        }
        ssize_t written;
        do {
            written = ::write(m_fdAppend, out.data(), out.size());
        } while (written < 0 && errno == EINTR);
        const int error = errno;
        Flock(m_fdAppend, LOCK_UN);
        if (written == static_cast<ssize_t>(out.size()))
            return true;
        rError = written < 0 ? ErrnoText(error) : CString("записано не всё: диск полон?");
        return false;
    }
    rError = "файл журнала всё время заменяется";
    return false;
#else
    // Held while the file is open: a rewrite waits for this line and this line for a rewrite.
    const CHeldJournal held(*m_pLock);
    if (!held.Held()) {
        rError = "файл журнала занят другой программой";
        return false;
    }
    QFile file(path);
    constexpr QIODevice::OpenMode mode =
        QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered;
    // The folder is made when the file cannot be opened, not at every answer.
    if (!file.open(mode) && (!MakeFolder(path, rError) || !file.open(mode))) {
        if (rError.IsEmpty())
            rError = FromQt(file.errorString());
        return false;
    }
    // After a last line cut short, a line end first, as above.
    std::string ended;
    std::string_view out = bytes;
    char last = '\n';
    if (file.size() > 0 && file.seek(file.size() - 1) && file.read(&last, 1) == 1 && last != '\n') {
        ended = AfterLineEnd(bytes);
        out = ended;
    }
    if (file.write(out.data(), static_cast<qint64>(out.size())) !=
        static_cast<qint64>(out.size())) {
        rError = FromQt(file.errorString());
        return false;
    }
    return true;
#endif
}

bool CJournalFile::ReadLines(const char* lpszPath, std::size_t nMaxLine, const CLineSink& sink,
                             CString& rError)
{
    QFile file(QString::fromUtf8(lpszPath ? lpszPath : ""));
    if (!file.exists())
        return true;
    // A device or a pipe in its place may never end.
    if (!QFileInfo(file).isFile()) {
        rError = "это не обычный файл";
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        rError = FromQt(file.errorString());
        return false;
    }
    std::string line;
    bool skipping = false; // in a line longer than nMaxLine
    QByteArray block;
    while (true) {
        block = file.read(kBlock);
        if (block.isEmpty())
            break;
        std::string_view rest(block.constData(), static_cast<std::size_t>(block.size()));
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            const std::string_view part = rest.substr(0, end);
            if (!skipping) {
                if (line.size() + part.size() > nMaxLine) {
                    skipping = true;
                    line.clear();
                } else {
                    line.append(part);
                }
            }
            if (end == std::string_view::npos)
                break;
            rest.remove_prefix(end + 1);
            if (skipping)
                sink.tooLong();
            else
                sink.line(line, true);
            skipping = false;
            line.clear();
        }
    }
    if (file.error() != QFileDevice::NoError) {
        rError = FromQt(file.errorString());
        return false;
    }
    if (skipping)
        sink.tooLong();
    else if (!line.empty())
        sink.line(line, false);
    return true;
}

bool CJournalFile::Rewrite(std::size_t nMaxLine, const CLineSink& sink,
                           const std::function<bool(CRewrite& rewrite)>& decide, CString& rKeptAs,
                           CString& rError)
{
    const QString path = ToQt(m_strPath);
    if (!MakeFolder(path, rError))
        return false;
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(kStaleLockMs);
    if (!lock.tryLock(kLockWaitMs)) {
        rError = "файл журнала занят другой программой";
        return false;
    }
#ifndef _WIN32
    // Appends wait while this is held; the file read is then the file replaced.
    const QByteArray native = QFile::encodeName(path);
    const CHeldFile held(native, O_RDONLY | O_CREAT, LOCK_EX);
    if (held.Fd() < 0) {
        rError = ErrnoText(held.Error());
        return false;
    }
#else
    // Appends wait while this is held, and none has the file open when it is replaced.
    const CHeldJournal held(*m_pLock);
    if (!held.Held()) {
        rError = "файл журнала занят другой программой";
        return false;
    }
#endif
#ifndef _WIN32
    // Whatever becomes of the file, the next append opens what the path then names.
    if (m_fdAppend >= 0) {
        ::close(m_fdAppend);
        m_fdAppend = -1;
    }
#endif
    if (!ReadLines(m_strPath.GetString(), nMaxLine, sink, rError))
        return false;
    CRewrite rewrite;
    if (!decide(rewrite))
        return true;
    if (rewrite.keepAside) {
        const QString aside =
            path + QStringLiteral(".bad-") +
            QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        bool kept = false;
#ifndef _WIN32
        kept = ::link(native.constData(), QFile::encodeName(aside).constData()) == 0;
#endif
        if (!kept)
            kept = QFile::copy(path, aside);
        if (!kept) {
            rError = FromQt(QStringLiteral("не удалось сохранить копию файла как %1")
                                .arg(QDir::toNativeSeparators(aside)));
            return false;
        }
        rKeptAs = FromQt(QDir::toNativeSeparators(aside));
    }
    if (rewrite.remove) {
        if (QFile::exists(path) && !QFile::remove(path)) {
            rError = "не удалось удалить файл журнала";
            return false;
        }
        return true;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(rewrite.content.data(), static_cast<qint64>(rewrite.content.size())) !=
            static_cast<qint64>(rewrite.content.size()) ||
        !file.commit()) {
        rError = FromQt(file.errorString());
        return false;
    }
    return true;
}

namespace {

// The same ini file as the working window's settings: the program keeps one.
QSettings& Settings()
{
    static QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Talvane"),
                              QStringLiteral("Talvane"));
    return settings;
}

} // namespace

BOOL AfxGetJournalKept()
{
    return Settings().value(QStringLiteral("journal/kept"), true).toBool();
}

void AfxSetJournalKept(BOOL bKept)
{
    Settings().setValue(QStringLiteral("journal/kept"), bKept != FALSE);
    Settings().sync();
}
