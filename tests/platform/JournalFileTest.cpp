// The journal's file: appends, reading line by line whatever the file holds, rewrites that keep
// a damaged file aside, failures reported, and Talvanes running at once.

#include "platform/JournalFile.h"
#include "journal/Journal.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

struct ReadBack
{
    std::vector<std::string> lines;
    std::vector<bool> complete;
    int tooLong = 0;
};

ReadBack ReadAll(const QString& path, std::size_t maxLine = kMaxJournalLine)
{
    ReadBack back;
    CString error;
    EXPECT_TRUE(CJournalFile::ReadLines(path.toUtf8().constData(), maxLine,
                                        {[&back](std::string_view line, bool complete) {
                                             back.lines.emplace_back(line);
                                             back.complete.push_back(complete);
                                         },
                                         [&back] { ++back.tooLong; }},
                                        error))
        << error.GetString();
    return back;
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class JournalFileTest : public ::testing::Test
{
protected:
    QString path(const char* name = "journal.txt") const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

TEST_F(JournalFileTest, AppendsMakeTheFolderAndLandAtTheEnd)
{
    const QString file = m_dir.filePath("talvane/journal.txt");
    CJournalFile journal(file.toUtf8().constData());
    CString error;
    ASSERT_TRUE(journal.Append("power 2 10\n", error)) << error.GetString();
    ASSERT_TRUE(journal.Append("root 16 -4\n", error)) << error.GetString();
    EXPECT_EQ(Contents(file), "power 2 10\nroot 16 -4\n");
    // After a last line cut short, a line starts on a line of its own.
    WriteBytes(file, "power 2 10\n# 2027-01");
    ASSERT_TRUE(journal.Append("root 16 -4\n", error)) << error.GetString();
    EXPECT_EQ(Contents(file), "power 2 10\n# 2027-01\nroot 16 -4\n");
    // A missing file reads as no lines at all.
    EXPECT_TRUE(ReadAll(path("none.txt")).lines.empty());
}

TEST_F(JournalFileTest, LinesComeWholeWhateverTheFileHolds)
{
    // A line of 10 MB between two short ones, a long run of binary bytes, and a last line
    // without its line end.
    QByteArray bytes = "power 2 10\n";
    bytes += QByteArray(10 * 1024 * 1024, 'x') + "\n";
    QByteArray binary(3 * 100 * 1000, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] =
            static_cast<char>((static_cast<long long>(i) * 7919) % 251 + (i % 17 == 0 ? 0 : 1));
    bytes += binary.replace('\n', 'y') + "\n";
    bytes += "root 16 -4\nquadratic 1 -3";
    WriteBytes(path(), bytes);

    const ReadBack back = ReadAll(path());
    EXPECT_EQ(back.tooLong, 2); // the 10 MB line, and the 300 kB of binary
    ASSERT_EQ(back.lines.size(), 3u);
    EXPECT_EQ(back.lines[0], "power 2 10");
    EXPECT_EQ(back.lines[1], "root 16 -4");
    EXPECT_EQ(back.lines[2], "quadratic 1 -3");
    EXPECT_EQ(back.complete, (std::vector<bool>{true, true, false}));
}

TEST_F(JournalFileTest, AHundredMegabyteFileKeepsItsNewestEntriesInBoundedMemory)
{
    // 100 MB: thirty thousand entries, numbered, with a line of a megabyte after every
    // three hundred; only the newest ten thousand entries are kept, and no long line.
    const QString file = path();
    long long written = 0;
    int longLines = 0;
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        const QByteArray filler(1024 * 1024, 'x');
        for (int n = 1; out.size() < 100LL * 1024 * 1024; ++n) {
            out.write("power " + QByteArray::number(n) + " 1\n# 2027-01-01T14:05:07Z\tK = 1\n");
            written = n;
            if (n % 300 == 0) {
                out.write(filler + "\n");
                ++longLines;
            }
        }
    }
    JournalReader reader(Journal::kJournalLimit);
    CString error;
    ASSERT_TRUE(CJournalFile::ReadLines(
        file.toUtf8().constData(), kMaxJournalLine,
        {[&reader](std::string_view line, bool complete) { reader.Line(line, complete); },
         [&reader] { reader.TooLong(); }},
        error));
    reader.End();
    EXPECT_EQ(reader.UnreadLines(), static_cast<std::size_t>(longLines));
    ASSERT_EQ(reader.Entries().size(), Journal::kJournalLimit);
    EXPECT_EQ(reader.DroppedEntries(), static_cast<std::size_t>(written) - Journal::kJournalLimit);
    EXPECT_EQ(reader.Entries().back().operands[0], std::to_string(written));
    EXPECT_EQ(reader.Entries().front().operands[0], std::to_string(written - 9999));
}

TEST_F(JournalFileTest, ARewriteKeepsTheOldFileAsideAndReplacesItWhole)
{
    WriteBytes(path(), "power 2 10\n\x01\x02garbage\n");
    CJournalFile journal(path().toUtf8().constData());
    std::vector<std::string> read;
    CString keptAs, error;
    ASSERT_TRUE(journal.Rewrite(
        kMaxJournalLine, {[&read](std::string_view line, bool) { read.emplace_back(line); }, [] {}},
        [](CJournalFile::CRewrite& rewrite) {
            rewrite.keepAside = true;
            rewrite.content = "power 2 10\n";
            return true;
        },
        keptAs, error))
        << error.GetString();
    EXPECT_EQ(read.size(), 2u);
    EXPECT_EQ(Contents(path()), "power 2 10\n");
    ASSERT_FALSE(keptAs.IsEmpty());
    EXPECT_TRUE(
        QFileInfo(QString::fromUtf8(keptAs.GetString())).fileName().startsWith("journal.txt.bad-"));
    EXPECT_EQ(Contents(QString::fromUtf8(keptAs.GetString())), "power 2 10\n\x01\x02garbage\n");
    // Nothing else is left beside it: no temporary file, no lock.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(JournalFileTest, AFailedWriteIsReportedWithItsReason)
{
    struct Case
    {
        const char* what;
        QString file;
    };
#ifndef _WIN32
    // A full disk: every write fails with ENOSPC (Windows has no such device to link to).
    ASSERT_TRUE(QFile::link("/dev/full", path("full.txt")));
#endif
    // A folder that cannot be made: a file stands in its place (root may write anywhere else).
    WriteBytes(path("talvane"), "not a folder");
    const Case cases[] = {
#ifndef _WIN32
        {"a full disk", path("full.txt")},
#endif
        {"a folder that cannot be made", path("talvane/journal.txt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CJournalFile journal(c.file.toUtf8().constData());
        CString error;
        EXPECT_FALSE(journal.Append("power 2 10\n# 2027-01-01T14:05:07Z\tK = 1024\n", error));
        EXPECT_FALSE(error.IsEmpty());
    }
}

// Two Talvanes append ten thousand entries each (three thousand on Windows) while a third
// rewrites the file again and again: every entry arrives whole, once.
TEST_F(JournalFileTest, TwoProcessesAppendingAtOnceLoseAndMangleNoLine)
{
    const QString file = path();
#ifndef _WIN32
    constexpr int kEach = 10000;
#else
    // Under Wine an append (open, the lock, the write, close) takes some 3 ms of system calls.
    constexpr int kEach = 3000;
#endif
    QProcess first, second, rewriter;
    first.start(TALVANE_JOURNAL_APPEND_PATH, {file, "append", "first", QString::number(kEach)});
    second.start(TALVANE_JOURNAL_APPEND_PATH, {file, "append", "second", QString::number(kEach)});
    rewriter.start(TALVANE_JOURNAL_APPEND_PATH, {file, "rewrite", "50"});
    for (QProcess* process : {&first, &second, &rewriter}) {
        ASSERT_TRUE(process->waitForFinished(120000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    JournalReader reader(3 * kEach);
    CString error;
    ASSERT_TRUE(CJournalFile::ReadLines(
        file.toUtf8().constData(), kMaxJournalLine,
        {[&reader](std::string_view line, bool complete) { reader.Line(line, complete); },
         [&reader] { reader.TooLong(); }},
        error));
    reader.End();
    EXPECT_EQ(reader.UnreadLines(), 0u);
    ASSERT_EQ(reader.Entries().size(), 2u * kEach);
    // Each process's entries are all there, in the order it wrote them.
    std::map<std::string, int> next;
    for (const JournalEntry& entry : reader.Entries()) {
        const std::string& tag = entry.results.at(0).second;
        EXPECT_EQ(entry.operands.at(0), std::to_string(next[tag]++)) << tag;
    }
    EXPECT_EQ(next["first"], kEach);
    EXPECT_EQ(next["second"], kEach);
}

} // namespace
