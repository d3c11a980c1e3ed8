#pragma once

#include "calculators/Exercise.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One answered exercise, or one line of an opened worksheet that is not an exercise.
struct JournalEntry
{
    std::int64_t time = 0;              // seconds since 1970 (UTC); 0 where it is not known
    const Exercise* exercise = nullptr; // null for a line that is not an exercise
    // The operands in typing order as the batch syntax writes them: "-3", "2".
    std::vector<std::string> operands;
    // Each result's name and its text as the field shows it: {"X1", "2"}.
    std::vector<std::pair<std::string, std::string>> results;
    // For a line that is not an exercise: the line, and why, as talvane-cli reports it.
    std::string line;
    std::string error;
};

// The longest line the journal reads. Every exercise's line is far shorter; a longer line is
// counted as unreadable without being kept.
constexpr std::size_t kMaxJournalLine = 64 * 1024;

// An operand's text in the batch syntax, "-" in front for "--": the magnitude as the shortest
// text that reads back as the same double, so that talvane-cli computes with the very number the
// calculator did. An infinite magnitude (a field that held 1e400) is written as 1e999.
std::string OperandWord(double magnitude, bool minus);

// The entry as a worksheet holds it: its exercise in the batch syntax on one line, then a
// comment line with the time and its results ("# 2027-01-01T14:05:07Z\tX1 = 2\tX2 = 1"), each
// ended by '\n'. A line that is not an exercise becomes two comment lines: it and its error.
std::string EntryLines(const JournalEntry& entry);

// Reads the journal's own file, line by line: an exercise line followed by its results line is
// one entry. Whatever cannot be read is counted and passed over: a line that is neither, an
// exercise without its results or results without their exercise, a last line cut short
// (without its line end), a line too long, bytes that are not text. Comments and blank lines
// are passed over. Only the newest `limit` entries are kept; the older ones are counted apart.
class JournalReader
{
public:
    explicit JournalReader(std::size_t limit) : m_nLimit(limit) {}

    // One line without its '\n'. complete is false for a last line that had no line end.
    void Line(std::string_view line, bool complete = true);
    // A line longer than kMaxJournalLine, whose text is not kept.
    void TooLong();
    // The end of the file.
    void End();

    std::vector<JournalEntry>& Entries() { return m_entries; }
    std::size_t UnreadLines() const { return m_nUnread; }
    std::size_t DroppedEntries() const { return m_nDropped; }

private:
    void Keep(JournalEntry&& entry);
    void DropPending();

    std::size_t m_nLimit;
    std::vector<JournalEntry> m_entries; // oldest first; trimmed from the front in batches
    std::size_t m_nUnread = 0;
    std::size_t m_nDropped = 0;
    bool m_bPending = false;
    JournalEntry m_pending;
};

// Answers the lines of a worksheet, or of any batch file, as talvane-cli does: each exercise
// with the calculators' arithmetic, a line that is not one as an entry with its error
// ("строка 3: A: Please enter a number."). A results line of a worksheet gives its exercise the
// time it holds; every other entry takes `now`. Only the newest `limit` entries are kept, so
// that a batch of millions costs no more memory than the journal.
class BatchReader
{
public:
    BatchReader(std::int64_t now, std::size_t limit) : m_nNow(now), m_nLimit(limit) {}

    void Line(std::string_view line);
    void TooLong();

    // The newest entries, oldest first.
    std::vector<JournalEntry>& Entries();

private:
    void Refuse(std::string_view line, std::string_view error);
    void Keep(JournalEntry&& entry);

    std::int64_t m_nNow;
    std::size_t m_nLimit;
    long m_nLine = 0;
    bool m_bLastSolved = false;
    std::vector<JournalEntry> m_entries;
};

// The time as the journal writes it, "2027-01-01T14:05:07Z", and back; false for any other text.
std::string TimeText(std::int64_t time);
bool ParseTimeText(std::string_view text, std::int64_t& time);
