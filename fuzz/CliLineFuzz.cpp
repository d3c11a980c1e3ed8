// The command line's own code on any batch input: the lines split at their line ends, each line
// through the batch (a carriage return dropped, blank and comment lines skipped, the words split,
// the exercise solved or refused) and written both ways, plain and JSON, with and without the
// working. Checked independently of the program's writers:
// - plain text: valid UTF-8 with no control character but the tab between results and the line
//   end (no C0, DEL or C1 byte of the input reaches a terminal), no line longer than a few
//   hundred bytes (an echoed word is cut), and "строка N: " exactly on the refused lines;
// - the working: with --explain, after each solved line and only there, one line or more, each
//   indented by two blanks, with no tab; every result that is not empty told there, a number as
//   the value a line ends with (" = −1.#IND" for "-1.#IND"), a message as a line of its own;
// - JSON: each line one valid JSON object (RFC 8259, read here by a reader of its own), with the
//   line's number, and for a solved line the exercise and operands as the line's words and, with
//   --explain, the explain object and the working's lines, the very lines of the plain form;
// - both forms answer the same lines and refuse the same ones.

#include "FuzzSupport.h"

#include "cli/Batch.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The length of the UTF-8 sequence at text[i] by the standard's table, or 0.
std::size_t SequenceLength(std::string_view text, std::size_t i)
{
    const auto at = [&](std::size_t k) {
        return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u;
    };
    const unsigned lead = at(i);
    const auto inRange = [&](std::size_t k, unsigned low, unsigned high) {
        return at(k) >= low && at(k) <= high;
    };
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return inRange(i + 1, 0x80, 0xBF) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : 0xBF;
        return inRange(i + 1, low, high) && inRange(i + 2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
        return inRange(i + 1, low, high) && inRange(i + 2, 0x80, 0xBF) && inRange(i + 3, 0x80, 0xBF)
                   ? 4
                   : 0;
    }
    return 0;
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            lines.push_back(text);
            break;
        }
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

struct InputLine
{
    long number;
    std::vector<std::string_view> words;
};

// The lines that hold an exercise, with their numbers and their words split at blanks and tabs.
std::vector<InputLine> ExerciseLines(std::string_view input)
{
    std::vector<InputLine> lines;
    long number = 0;
    for (std::string_view line : SplitLines(input)) {
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        InputLine parsed{number, {}};
        std::size_t i = 0;
        while (i < line.size()) {
            if (line[i] == ' ' || line[i] == '\t') {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t') {
                ++end;
            }
            parsed.words.push_back(line.substr(i, end - i));
            i = end;
        }
        if (!parsed.words.empty() && parsed.words[0][0] != '#') {
            lines.push_back(std::move(parsed));
        }
    }
    return lines;
}

// A strict JSON reader: validates one value and keeps what the checks need.
class CJson
{
public:
    explicit CJson(std::string_view text) : m_text(text) {}

    struct Member
    {
        std::string key;
        std::string string;               // a string value, decoded
        std::vector<std::string> strings; // an array of strings, decoded
        std::string number;               // a number's text
    };

    // Reads one object that fills the whole text; false when it is not valid JSON.
    bool ReadObject(std::vector<Member>& members)
    {
        if (!Take('{')) {
            return false;
        }
        if (Take('}')) {
            return AtEnd();
        }
        do {
            Member member;
            if (!ReadString(member.key) || !Take(':') || !ReadValue(&member)) {
                return false;
            }
            members.push_back(std::move(member));
        } while (Take(','));
        return Take('}') && AtEnd();
    }

private:
    void SkipBlanks()
    {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' ||
                                         m_text[m_pos] == '\n' || m_text[m_pos] == '\r')) {
            ++m_pos;
        }
    }
    bool Take(char c)
    {
        SkipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    bool AtEnd()
    {
        SkipBlanks();
        return m_pos == m_text.size();
    }
    static void AppendCode(std::string& out, unsigned code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    bool ReadHex4(unsigned& code)
    {
        code = 0;
        for (int k = 0; k < 4; ++k, ++m_pos) {
            if (m_pos >= m_text.size()) {
                return false;
            }
            const char c = m_text[m_pos];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) {
                return false;
            }
            code = code * 16 + static_cast<unsigned>(digit);
        }
        return true;
    }
    bool ReadString(std::string& out)
    {
        if (!Take('"')) {
            return false;
        }
        while (m_pos < m_text.size()) {
            const unsigned char c = static_cast<unsigned char>(m_text[m_pos]);
            if (c == '"') {
                ++m_pos;
                return true;
            }
            if (c < 0x20) {
                return false; // a raw control character
            }
            if (c == '\\') {
                if (++m_pos >= m_text.size()) {
                    return false;
                }
                const char e = m_text[m_pos++];
                const std::string_view simple = "\"\\/bfnrt";
                const std::string_view meant = "\"\\/\b\f\n\r\t";
                if (const std::size_t k = simple.find(e); k != std::string_view::npos) {
                    out += meant[k];
                    continue;
                }
                unsigned code = 0;
                if (e != 'u' || !ReadHex4(code)) {
                    return false;
                }
                if (code >= 0xD800 && code <= 0xDBFF) {
                    unsigned low = 0;
                    if (m_text.substr(m_pos, 2) != "\\u" || (m_pos += 2, !ReadHex4(low)) ||
                        low < 0xDC00 || low > 0xDFFF) {
                        return false;
                    }
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code <= 0xDFFF) {
                    return false;
                }
                AppendCode(out, code);
                continue;
            }
            const std::size_t length = SequenceLength(m_text, m_pos);
            if (length == 0) {
                return false; // not UTF-8
            }
            out.append(m_text.substr(m_pos, length));
            m_pos += length;
        }
        return false;
    }
    bool ReadDigits()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9') {
            ++m_pos;
        }
        return m_pos > start;
    }
    bool ReadNumber(std::string& out)
    {
        SkipBlanks();
        const std::size_t start = m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == '-') {
            ++m_pos;
        }
        if (m_pos < m_text.size() && m_text[m_pos] == '0') {
            ++m_pos;
        } else if (!ReadDigits()) {
            return false;
        }
        if (m_pos < m_text.size() && m_text[m_pos] == '.') {
            ++m_pos;
            if (!ReadDigits()) {
                return false;
            }
        }
        if (m_pos < m_text.size() && (m_text[m_pos] == 'e' || m_text[m_pos] == 'E')) {
            ++m_pos;
            if (m_pos < m_text.size() && (m_text[m_pos] == '+' || m_text[m_pos] == '-')) {
                ++m_pos;
            }
            if (!ReadDigits()) {
                return false;
            }
        }
        out = std::string(m_text.substr(start, m_pos - start));
        return true;
    }
    // One value; a member records a top-level string, array of strings or number.
    bool ReadValue(Member* member, int depth = 0)
    {
        if (depth > 16) {
            return false;
        }
        SkipBlanks();
        if (m_pos >= m_text.size()) {
            return false;
        }
        const char c = m_text[m_pos];
        if (c == '"') {
            std::string s;
            if (!ReadString(s)) {
                return false;
            }
            if (member) {
                member->string = std::move(s);
            }
            return true;
        }
        if (c == '{') {
            ++m_pos;
            if (Take('}')) {
                return true;
            }
            do {
                std::string key;
                if (!ReadString(key) || !Take(':') || !ReadValue(nullptr, depth + 1)) {
                    return false;
                }
            } while (Take(','));
            return Take('}');
        }
        if (c == '[') {
            ++m_pos;
            if (Take(']')) {
                return true;
            }
            do {
                SkipBlanks();
                if (member && m_pos < m_text.size() && m_text[m_pos] == '"') {
                    std::string s;
                    if (!ReadString(s)) {
                        return false;
                    }
                    member->strings.push_back(std::move(s));
                } else if (!ReadValue(nullptr, depth + 1)) {
                    return false;
                }
            } while (Take(','));
            return Take(']');
        }
        for (const std::string_view word : {"true", "false", "null"}) {
            if (m_text.substr(m_pos, word.size()) == word) {
                m_pos += word.size();
                return true;
            }
        }
        std::string number;
        if (!ReadNumber(number)) {
            return false;
        }
        if (member) {
            member->number = std::move(number);
        }
        return true;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

std::string Quoted(std::string_view input)
{
    std::string text;
    for (const char c : input.substr(0, 200)) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
        text += c >= 0x20 && c < 0x7F && c != '\\' ? std::string(1, c) : std::string(hex);
    }
    return "input \"" + text + (input.size() > 200 ? "...\"" : "\"");
}

// A result's text as a formula writes it: a leading "-" is the minus sign "−".
std::string FormulaText(std::string_view text)
{
    return text.starts_with('-') ? "−" + std::string(text.substr(1)) : std::string(text);
}

// Each result of a result line ("X1 = 2\tX2 = 1") that is not empty is told in the working: a
// message as a line of its own, a number as the value that a line ends with.
void CheckResultsTold(std::string_view answer, const std::vector<std::string>& working,
                      const std::string& what)
{
    std::size_t start = 0;
    while (start <= answer.size()) {
        const std::size_t end = std::min(answer.find('\t', start), answer.size());
        const std::string_view pair = answer.substr(start, end - start);
        start = end + 1;
        const std::size_t equals = pair.find(" = ");
        FUZZ_CHECK(equals != std::string_view::npos,
                   what + ": a result without \" = \": " + std::string(pair));
        const std::string_view text = pair.substr(equals + 3);
        if (text.empty()) {
            continue;
        }
        const std::string value = " = " + FormulaText(text);
        const bool told = std::any_of(working.begin(), working.end(), [&](const std::string& line) {
            return line == text || line.ends_with(value);
        });
        FUZZ_CHECK(told, what + ": the working does not tell " + std::string(pair));
    }
}

struct PlainAnswer
{
    bool refused;
    std::vector<std::string> working; // without the indentation
};

// The answers of the plain form, line by line: whether each was refused, and its working.
std::vector<PlainAnswer> CheckPlain(std::string_view input, const std::vector<InputLine>& lines,
                                    bool explain)
{
    CBatch batch(false, explain);
    std::string out;
    for (const std::string_view line : SplitLines(input)) {
        batch.Line(line, out);
    }
    const auto what = [&] { return Quoted(input) + ", plain" + (explain ? " --explain" : ""); };
    for (std::size_t i = 0; i < out.size();) {
        const unsigned char c = static_cast<unsigned char>(out[i]);
        const std::size_t length = SequenceLength(out, i);
        FUZZ_CHECK(length != 0, what() + ": a byte that is not UTF-8 at " + std::to_string(i));
        FUZZ_CHECK(c >= 0x20 || c == '\t' || c == '\n',
                   what() + ": a control byte at " + std::to_string(i));
        FUZZ_CHECK(c != 0x7F, what() + ": DEL at " + std::to_string(i));
        FUZZ_CHECK(!(c == 0xC2 && static_cast<unsigned char>(out[i + 1]) < 0xA0),
                   what() + ": a C1 control at " + std::to_string(i));
        i += length;
    }
    FUZZ_CHECK(out.empty() || out.back() == '\n', what() + ": no line end at the end");

    std::vector<PlainAnswer> plain;
    std::vector<std::string_view> answers = SplitLines(out);
    std::size_t k = 0;
    for (const InputLine& line : lines) {
        FUZZ_CHECK(k < answers.size(),
                   what() + ": no answer to line " + std::to_string(line.number));
        const std::string prefix = "строка " + std::to_string(line.number) + ": ";
        const std::string_view answer = answers[k++];
        // Twenty operands out of range make the longest answer; an unknown exercise's name is
        // quoted in at most 40 characters of at most 4 bytes each, escaped or not, in a message
        // of some 120 bytes of Cyrillic.
        FUZZ_CHECK(answer.size() <= 1200,
                   what() + ": an answer of " + std::to_string(answer.size()) + " bytes");
        const bool isRefused = answer.starts_with(prefix);
        FUZZ_CHECK(
            !(isRefused && answer.substr(prefix.size()).starts_with("неизвестное упражнение")) ||
                answer.size() <= prefix.size() + 140 + 40 * 4,
            what() + ": an unknown exercise quoted in " + std::to_string(answer.size()) + " bytes");
        FUZZ_CHECK(isRefused || !answer.starts_with("строка "),
                   what() + ": a refusal with the wrong line number");
        FUZZ_CHECK(!answer.starts_with(" "), what() + ": a working line without its result");
        PlainAnswer parsed{isRefused, {}};
        // The working follows a solved exercise, a line each, indented.
        for (; k < answers.size() && answers[k].starts_with("  "); ++k) {
            const std::string_view line = answers[k].substr(2);
            FUZZ_CHECK(!isRefused && explain,
                       what() + ": a working line after " +
                           (isRefused ? "a refused line" : "an answer without --explain"));
            FUZZ_CHECK(!line.empty() && line.front() != ' ' && line.find('\t') == line.npos,
                       what() + ": a working line \"" + std::string(answers[k]) + "\"");
            FUZZ_CHECK(line.size() <= 1200,
                       what() + ": a working line of " + std::to_string(line.size()) + " bytes");
            parsed.working.emplace_back(line);
        }
        if (!isRefused && explain) {
            // Its first line at least: the exercise as typed.
            FUZZ_CHECK(!parsed.working.empty(),
                       what() + ": no working for line " + std::to_string(line.number));
            CheckResultsTold(answer, parsed.working, what());
        }
        plain.push_back(std::move(parsed));
    }
    FUZZ_CHECK(k == answers.size(), what() + ": more answers than exercise lines");
    return plain;
}

void CheckJson(std::string_view input, const std::vector<InputLine>& lines, bool explain,
               const std::vector<PlainAnswer>& plain)
{
    CBatch batch(true, explain);
    std::string out;
    for (const std::string_view line : SplitLines(input)) {
        batch.Line(line, out);
    }
    const auto what = [&] { return Quoted(input) + ", JSON" + (explain ? " --explain" : ""); };
    FUZZ_CHECK(out.empty() || out.back() == '\n', what() + ": no line end at the end");
    const std::vector<std::string_view> answers = SplitLines(out);
    FUZZ_CHECK(answers.size() == lines.size(), what() + ": " + std::to_string(answers.size()) +
                                                   " objects for " + std::to_string(lines.size()) +
                                                   " exercise lines");
    for (std::size_t k = 0; k < answers.size(); ++k) {
        std::vector<CJson::Member> members;
        FUZZ_CHECK(CJson(answers[k]).ReadObject(members),
                   what() + ": not one valid JSON object: " + std::string(answers[k]));
        FUZZ_CHECK(!members.empty() && members[0].key == "line" &&
                       members[0].number == std::to_string(lines[k].number),
                   what() + ": the line number of " + std::string(answers[k]));
        const bool refused = members.size() == 2 && members[1].key == "error";
        FUZZ_CHECK(refused == plain[k].refused,
                   what() + ": plain and JSON disagree on " + std::string(answers[k]));
        if (refused) {
            continue;
        }
        FUZZ_CHECK(members.size() == (explain ? 7u : 5u) && members[1].key == "exercise" &&
                       members[2].key == "operands" && members[3].key == "results" &&
                       members[4].key == "values" &&
                       (!explain || (members[5].key == "explain" && members[6].key == "working")),
                   what() + ": the members of " + std::string(answers[k]));
        FUZZ_CHECK(!explain || members[6].strings == plain[k].working,
                   what() + ": the working of " + std::string(answers[k]) +
                       " is not the plain form's");
        const std::vector<std::string_view>& words = lines[k].words;
        FUZZ_CHECK(members[1].string == words[0] && members[2].strings.size() + 1 == words.size(),
                   what() + ": the exercise and operands of " + std::string(answers[k]));
        for (std::size_t w = 1; w < words.size(); ++w) {
            FUZZ_CHECK(members[2].strings[w - 1] == words[w], what() + ": operand " +
                                                                  std::to_string(w) + " of " +
                                                                  std::string(answers[k]));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<InputLine> lines = ExerciseLines(input);
    for (const bool explain : {false, true}) {
        const std::vector<PlainAnswer> plain = CheckPlain(input, lines, explain);
        CheckJson(input, lines, explain, plain);
    }
    return 0;
}
