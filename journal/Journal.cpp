/*
 * Keeps a bounded list of journal entries, oldest at the front, and turns them into text. Each row
 * carries a flag telling whether its entry is already written, and Replace relies on it to decide
 * which rows outlive a reload. Rows are addressed by position, so a call that drops entries from
 * the front shifts the positions of those that stay. Display and copied text share one sentence
 * builder and differ in the time format, while worksheet and file text are joined from EntryLines.
 */
#include "journal/Journal.h"

#include <ctime>

namespace {

bool LocalTime(std::int64_t time, std::tm& local)
{
    const std::time_t at = static_cast<std::time_t>(time);
#ifdef _WIN32
    // One thread only: the C library's own buffer serves.
    const std::tm* shared = std::localtime(&at);
    if (!shared)
        return false;
    local = *shared;
    return true;
#else
    return localtime_r(&at, &local) != nullptr;
#endif
}

std::string Format(std::int64_t time, const char* format)
{
    std::tm local{};
    // Zero stands for no time, so the epoch itself also shows as dashes, as does a time the C
    // library cannot convert.
    if (time == 0 || !LocalTime(time, local))
        return "--:--";
    char text[64];
    const std::size_t n = std::strftime(text, sizeof text, format, &local);
    return std::string(text, n);
}

// "квадратное уравнение, A = 1, B = −3, C = 2: X1 = 2, X2 = 1", or the line and its error.
std::string Sentence(const JournalEntry& entry)
{
    if (!entry.exercise) {
        std::string out = "не упражнение";
        if (!entry.line.empty())
            out += " «" + entry.line + "»";
        out += ", " + entry.error;
        return out;
    }
    std::string out(entry.exercise->spoken.empty() ? entry.exercise->name : entry.exercise->spoken);
    // Operands pair with the exercise's names by index, so an entry must not hold more operands
    // than its exercise declares.
    for (std::size_t i = 0; i < entry.operands.size(); ++i) {
        out += ", ";
        out += entry.exercise->operands[i].name;
        out += " = ";
        out += SpokenOperand(entry.operands[i]);
    }
    out += ':';
    bool first = true;
    for (const auto& [name, text] : entry.results) {
        if (text.empty())
            continue; // a field the answer left empty
        out += first ? " " : ", ";
        first = false;
        out += name;
        out += " = ";
        out += text;
    }
    return out;
}

} // namespace

std::string LocalClock(std::int64_t time)
{
    return Format(time, "%H:%M");
}

std::string LocalDateTime(std::int64_t time)
{
    return Format(time, "%Y-%m-%d %H:%M");
}

// Only one leading sign is handled: "+3" gives "3", "-3" gives "−3" with the typographic minus,
// and "3" stays as it is.
std::string SpokenOperand(std::string_view word)
{
    std::string out;
    if (word.starts_with('+')) {
        word.remove_prefix(1);
    } else if (word.starts_with('-')) {
        out = "−";
        word.remove_prefix(1);
    }
    out += word;
    return out;
}

// Returns how many entries fell off the front; a row kept from before the call is now at its old
// index minus that count.
std::size_t Journal::Add(JournalEntry entry, bool written)
{
    m_entries.push_back({std::move(entry), written});
    std::size_t gone = 0;
    while (m_entries.size() > kJournalLimit) {
        m_entries.pop_front();
        ++gone;
    }
    return gone;
}

// Moves the entries out of the caller's span. Rows marked written are discarded in favour of the
// file's, and unwritten ones follow in their old order. Over the limit, the file's first entries
// go before any unwritten row.
void Journal::Replace(std::span<JournalEntry> fromFile)
{
    std::deque<Row> kept;
    for (JournalEntry& entry : fromFile)
        kept.push_back({std::move(entry), true});
    for (Row& row : m_entries) {
        if (!row.written)
            kept.push_back(std::move(row));
    }
    while (kept.size() > kJournalLimit)
        kept.pop_front();
    m_entries = std::move(kept);
}

void Journal::MarkAll(bool written)
{
    for (Row& row : m_entries)
        row.written = written;
}

// The index is not checked here, unlike in CopyText, so it must be below the number of entries.
std::string Journal::RowText(std::size_t row) const
{
    const JournalEntry& entry = m_entries[row].entry;
    return LocalClock(entry.time) + ", " + Sentence(entry);
}

std::string Journal::CopyText(std::span<const std::size_t> rows) const
{
    std::string out;
    for (const std::size_t row : rows) {
        if (row >= m_entries.size())
            continue;
        const JournalEntry& entry = m_entries[row].entry;
        out += LocalDateTime(entry.time) + ", " + Sentence(entry) + "\n";
    }
    return out;
}

std::string Journal::WorksheetText(std::span<const std::size_t> rows) const
{
    // An empty selection means the whole journal, but a selection holding only out-of-range rows
    // gives empty text.
    if (rows.empty())
        return FileText();
    std::string out;
    for (const std::size_t row : rows) {
        if (row < m_entries.size())
            out += EntryLines(m_entries[row].entry);
    }
    return out;
}

std::string Journal::FileText() const
{
    std::string out;
    for (const Row& row : m_entries)
        out += EntryLines(row.entry);
    return out;
}
