#pragma once

#include "journal/JournalFormat.h"

#include <cstddef>
#include <deque>
#include <span>
#include <string>

// The journal as the window lists it: the entries, oldest first, at most kJournalLimit of them.
// Each entry also knows whether its file already holds it, so that an entry whose line could not
// be written is kept when the file is read in.
class Journal
{
public:
    static constexpr std::size_t kJournalLimit = 10000;

    std::size_t Size() const { return m_entries.size(); }
    const JournalEntry& At(std::size_t row) const { return m_entries[row].entry; }

    // Appends an entry, the oldest going beyond the limit. Returns how many went.
    std::size_t Add(JournalEntry entry, bool written);
    // The entries read from the file take the place of those it holds; those it could not be
    // given stay, after them.
    void Replace(std::span<JournalEntry> fromFile);
    void Clear() { m_entries.clear(); }
    // All entries are in the file, or none is.
    void MarkAll(bool written);

    // A row as a screen reader reads it, one sentence:
    // "14:05, квадратное уравнение, A = 1, B = −3, C = 2: X1 = 2, X2 = 1".
    std::string RowText(std::size_t row) const;
    // The rows as the clipboard gets them, one line each, with the date.
    std::string CopyText(std::span<const std::size_t> rows) const;
    // The rows as a worksheet that talvane-cli --batch reads: each exercise, then its results
    // and time as a comment. An empty list of rows means every row.
    std::string WorksheetText(std::span<const std::size_t> rows) const;
    // The whole journal as its file holds it.
    std::string FileText() const;

private:
    struct Row
    {
        JournalEntry entry;
        bool written;
    };
    std::deque<Row> m_entries;
};

// The local time of day, "14:05", and the local date and time, "2027-01-01 14:05".
std::string LocalClock(std::int64_t time);
std::string LocalDateTime(std::int64_t time);

// An operand word of the batch syntax as a sentence reads it: "−3" for "-3", "2" for "+2".
std::string SpokenOperand(std::string_view word);
