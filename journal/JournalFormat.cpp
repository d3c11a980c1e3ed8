/*
 * Turns journal entries into worksheet lines and reads them back in two ways. EntryLines writes an
 * exercise line, then its time and results. JournalReader takes those results as written: it holds
 * an exercise in m_pending until the very next line supplies them, and needs End before Entries so
 * that a left-over exercise is counted and the surplus trimmed. BatchReader solves each exercise
 * afresh and takes only the time from a results line. Both recognise that line through
 * ParseResultsLine and let entries gather to twice the limit before cutting the oldest.
 */
#include "journal/JournalFormat.h"

#include "cli/Batch.h"
#include "cli/Exercises.h"
#include "cli/Text.h"
#include "numbers/MagnitudeParse.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

constexpr std::string_view kResultsMark = "# ";
constexpr std::size_t kTimeLength = 20; // "2027-01-01T14:05:07Z"

// Text the journal can show and write again: UTF-8 without control characters but the tab.
bool IsText(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7F)
            return false;
        // A length of 0 has to end the check, as i would otherwise never advance.
        const std::size_t n = Utf8SequenceLength(text, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

// A result's text as one field of the results line: no tab or line end can split it.
std::string FieldText(std::string_view text)
{
    std::string out(text);
    // Bytes from 0x80 up stay as they are, so UTF-8 sequences survive. An " = " is not replaced
    // either: the reader splits at the first one, so a text may contain it but a name may not.
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    }
    return out;
}

bool ParseNumber(std::string_view text, int& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "7Z" fails. A minus sign is accepted, which leaves range
    // checks to the caller.
    return ec == std::errc() && end == text.data() + text.size();
}

// The exercise and its operand words, when the line is one the journal wrote.
bool ParseExerciseLine(std::string_view line, JournalEntry& entry)
{
    Words words;
    SplitWords(line, words);
    const std::span<const std::string_view> kept = words.Kept();
    const Exercise* exercise = kept.empty() ? nullptr : FindExercise(kept[0]);
    // One word for the name and one for each operand; this also keeps kept[i + 1] below within the
    // words.
    if (!exercise || words.count != exercise->operands.size() + 1)
        return false;
    entry = {};
    entry.exercise = exercise;
    for (std::size_t i = 0; i < exercise->operands.size(); ++i) {
        std::string_view word = kept[i + 1];
        // Only one sign comes off, because the magnitude may have its own: OperandWord(-3, true)
        // gives "--3", and ParseMagnitude then reads "-3".
        if (exercise->operands[i].hasSign && !word.empty() &&
            (word.front() == '-' || word.front() == '+'))
            word.remove_prefix(1);
        // This tests whether there is a number, not its value, so an operand "0" passes.
        if (!ParseMagnitude(word))
            return false;
        entry.operands.emplace_back(kept[i + 1]);
    }
    return true;
}

// "# TIME\tNAME = TEXT\t…": the time, and at least one result.
bool ParseResultsLine(std::string_view line, std::int64_t& time,
                      std::vector<std::pair<std::string, std::string>>* results)
{
    if (!line.starts_with(kResultsMark))
        return false;
    line.remove_prefix(kResultsMark.size());
    // The time is stored here even if a later field fails, so callers may use it only when the
    // result is true.
    if (line.size() < kTimeLength || !ParseTimeText(line.substr(0, kTimeLength), time))
        return false;
    line.remove_prefix(kTimeLength);
    std::vector<std::pair<std::string, std::string>> found;
    while (!line.empty()) {
        if (line.front() != '\t')
            return false;
        line.remove_prefix(1);
        // The last field has no tab after it; find then gives npos, and the minimum takes the rest
        // of the line.
        const std::size_t end = std::min(line.find('\t'), line.size());
        const std::string_view pair = line.substr(0, end);
        line.remove_prefix(end);
        // For "X1 = 2" equals is 2: the name is "X1" and the text starts at 5. An empty name is
        // refused, an empty text is not.
        const std::size_t equals = pair.find(" = ");
        if (equals == 0 || equals == std::string_view::npos)
            return false;
        found.emplace_back(pair.substr(0, equals), pair.substr(equals + 3));
    }
    if (found.empty() || found.size() > std::tuple_size_v<decltype(Working::results)>)
        return false;
    if (results)
        *results = std::move(found);
    return true;
}

} // namespace

std::string OperandWord(double magnitude, bool minus)
{
    std::string word = minus ? "-" : "";
    // to_chars would write "inf", which ParseMagnitude refuses; 1e999 is beyond its highest
    // exponent, 308, and reads back as infinity.
    if (std::isinf(magnitude)) {
        word += magnitude < 0 ? "-1e999" : "1e999";
        return word;
    }
    char digits[32];
    word.append(digits, std::to_chars(digits, digits + sizeof digits, magnitude).ptr);
    return word;
}

std::string EntryLines(const JournalEntry& entry)
{
    std::string out;
    // Neither line can be taken for a results line when read again: FieldText leaves no tab, and
    // ParseResultsLine demands one after the time.
    if (!entry.exercise) {
        out += "# ";
        out += FieldText(entry.line);
        out += "\n# ";
        out += FieldText(entry.error);
        out += '\n';
        return out;
    }
    out += entry.exercise->name;
    for (const std::string& operand : entry.operands) {
        out += ' ';
        out += operand;
    }
    out += '\n';
    out += kResultsMark;
    out += TimeText(entry.time);
    for (const auto& [name, text] : entry.results) {
        out += '\t';
        out += FieldText(name);
        out += " = ";
        out += FieldText(text);
    }
    out += '\n';
    return out;
}

void JournalReader::Line(std::string_view line, bool complete)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (!complete || !IsText(line)) {
        // Cut short, its numbers may be other numbers; not text, it is not the journal's.
        DropPending();
        // DropPending may have counted the waiting exercise already, so one bad line can add two.
        ++m_nUnread;
        return;
    }
    // Without a match the line is still judged below, as it may be the next exercise. Exercise A,
    // exercise B, results of B: A is counted as unread and B is kept.
    if (m_bPending) {
        m_bPending = false;
        if (ParseResultsLine(line, m_pending.time, &m_pending.results)) {
            // The moved-from m_pending can be used again because ParseExerciseLine resets it
            // before filling it.
            Keep(std::move(m_pending));
            return;
        }
        ++m_nUnread; // an exercise without its results
    }
    if (IsSkippedLine(line)) {
        std::int64_t time = 0;
        if (ParseResultsLine(line, time, nullptr))
            ++m_nUnread; // results without their exercise
        return;
    }
    if (ParseExerciseLine(line, m_pending))
        m_bPending = true;
    else
        ++m_nUnread;
}

void JournalReader::TooLong()
{
    DropPending();
    ++m_nUnread;
}

void JournalReader::End()
{
    DropPending();
    // Keep trims only now and then, so up to twice the limit can still be here.
    if (m_entries.size() > m_nLimit) {
        const std::size_t excess = m_entries.size() - m_nLimit;
        m_entries.erase(m_entries.begin(), m_entries.begin() + static_cast<std::ptrdiff_t>(excess));
        m_nDropped += excess;
    }
}

void JournalReader::DropPending()
{
    if (m_bPending) {
        m_bPending = false;
        ++m_nUnread;
    }
}

void JournalReader::Keep(JournalEntry&& entry)
{
    m_entries.push_back(std::move(entry));
    // A file of a hundred megabytes holds far more entries than are kept: the oldest go in
    // batches, so that memory stays near the limit and each goes once.
    if (m_entries.size() >= 2 * m_nLimit + 1) {
        // With a limit of 10000 the 20001st entry removes 10001. The + 1 in the condition keeps a
        // limit of 0 from trimming an empty vector.
        const std::size_t excess = m_entries.size() - m_nLimit;
        m_entries.erase(m_entries.begin(), m_entries.begin() + static_cast<std::ptrdiff_t>(excess));
        m_nDropped += excess;
    }
}

void BatchReader::Line(std::string_view line)
{
    ++m_nLine;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.size() > kMaxLineLength) {
        TooLong();
        --m_nLine;
        return;
    }
    if (IsSkippedLine(line)) {
        std::int64_t time = 0;
        // Only the line directly after a solved exercise can set its time; a blank line or comment
        // between them breaks the link. With a limit of 0 Keep leaves nothing, hence the test for
        // empty.
        if (m_bLastSolved && !m_entries.empty() && ParseResultsLine(line, time, nullptr))
            m_entries.back().time = time;
        m_bLastSolved = false;
        return;
    }
    m_bLastSolved = false;
    Words words;
    SplitWords(line, words);
    Solution solution;
    std::string error;
    if (SolveExercise(words, false, solution, error) != Outcome::Solved) {
        Refuse(line, error);
        return;
    }
    JournalEntry entry;
    // Provisional: a results line coming next replaces it.
    entry.time = m_nNow;
    entry.exercise = FindExercise(words.Kept()[0]);
    for (const std::string_view word : words.Kept().subspan(1))
        entry.operands.emplace_back(word);
    const std::span<const WorkedValue> results = solution.working.Results();
    // Names and texts are matched by index, so both must keep the same order.
    for (std::size_t i = 0; i < results.size(); ++i)
        entry.results.emplace_back(results[i].name, solution.resultTexts[i]);
    Keep(std::move(entry));
    m_bLastSolved = true;
}

void BatchReader::TooLong()
{
    ++m_nLine;
    m_bLastSolved = false;
    Refuse({}, "слишком длинная строка");
}

void BatchReader::Refuse(std::string_view line, std::string_view error)
{
    // The exercise stays null, which is how EntryLines tells a refused line from an answered one.
    JournalEntry entry;
    entry.time = m_nNow;
    // As talvane-cli reports it, escaped as it escapes it: a file may hold any bytes.
    AppendEchoedWord(entry.line, line);
    entry.error = "строка " + std::to_string(m_nLine) + ": ";
    AppendPlainText(entry.error, error);
    Keep(std::move(entry));
}

void BatchReader::Keep(JournalEntry&& entry)
{
    m_entries.push_back(std::move(entry));
    // Trims as JournalReader::Keep does, but the entries removed are not counted.
    if (m_entries.size() >= 2 * m_nLimit + 1)
        m_entries.erase(m_entries.begin(), m_entries.begin() + static_cast<std::ptrdiff_t>(
                                                                   m_entries.size() - m_nLimit));
}

std::vector<JournalEntry>& BatchReader::Entries()
{
    // This reader has no End, so the last trim to the limit happens here.
    if (m_entries.size() > m_nLimit) {
        m_entries.erase(m_entries.begin(), m_entries.begin() + static_cast<std::ptrdiff_t>(
                                                                   m_entries.size() - m_nLimit));
        m_bLastSolved = false;
    }
    return m_entries;
}

std::string TimeText(std::int64_t time)
{
    using namespace std::chrono;
    const sys_seconds at{seconds{time}};
    // floor rounds down before 1970 too, so the clock is never negative: -1 gives
    // 1969-12-31T23:59:59Z.
    const sys_days day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss<seconds> clock{at - day};
    char text[32];
    const int y = static_cast<int>(date.year());
    // A year of five digits would make 21 characters, which ParseTimeText refuses.
    std::snprintf(
        text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", y, static_cast<unsigned>(date.month()),
        static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
        static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
    return text;
}

bool ParseTimeText(std::string_view text, std::int64_t& time)
{
    // 0123456789012345678901
    // 2027-01-01T14:05:07Z
    if (text.size() != kTimeLength || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || text[19] != 'Z')
        return false;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ParseNumber(text.substr(0, 4), y) || !ParseNumber(text.substr(5, 2), mo) ||
        !ParseNumber(text.substr(8, 2), d) || !ParseNumber(text.substr(11, 2), h) ||
        !ParseNumber(text.substr(14, 2), mi) || !ParseNumber(text.substr(17, 2), s))
        return false;
    using namespace std::chrono;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)},
                              day{static_cast<unsigned>(d)}};
    // ok() refuses dates such as 30 February. The tests below zero are needed because ParseNumber
    // reads "-1" as a number.
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return false;
    // Written only once every check has passed. 1970-01-02T01:01:01Z gives 86400 + 3600 + 60 + 1 =
    // 90061.
    time =
        duration_cast<seconds>(sys_days{date}.time_since_epoch()).count() + h * 3600 + mi * 60 + s;
    return true;
}
