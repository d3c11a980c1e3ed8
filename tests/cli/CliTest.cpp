// talvane-cli through its executable: arguments and input in, the two output streams and the
// exit status out, as a shell user or a script sees them.

#include "CliRunner.h"

#include "calculators/Exercise.h"
#include "calculators/WorkingText.h"
#include "numbers/MagnitudeParse.h"
#include "numbers/NumberFormat.h"
#include "numbers/ResultText.h"
#include "numbers/SignedValue.h"
#include "tests/support/Workings.h"
#include "tests/support/Worksheets.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The worked examples of every calculator's worksheet.
const std::vector<talvane::examples::Exercise>& AllExamples()
{
    return talvane::examples::WorkedExamples();
}

// A number's text as the result formatter writes it ("-1.23457e-308", "1.#INF", "-1.#IND"),
// which no calculator's message is.
bool IsResultNumber(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789.+-e#INFD") == std::string_view::npos;
}

constexpr int kSolved = 0;
constexpr int kRefused = 1;
constexpr int kUsageError = 2;

// The line that the command line writes for an example: NAME = text pairs separated by tabs.
std::string PlainLine(const talvane::examples::Exercise& example)
{
    std::string line;
    for (const auto& result : example.results) {
        if (!line.empty()) {
            line += '\t';
        }
        line += result.name;
        line += " = ";
        line += result.text;
    }
    return line + "\n";
}

std::vector<std::string> Words(const talvane::examples::Exercise& example)
{
    std::vector<std::string> words = {std::string(example.name)};
    for (const std::string_view operand : example.operands) {
        words.emplace_back(operand);
    }
    return words;
}

std::string Joined(const std::vector<std::string>& words)
{
    std::string line;
    for (const std::string& word : words) {
        line += (line.empty() ? "" : " ") + word;
    }
    return line;
}

// The exercises in the order the command line lists them: by their descriptions' help order.
std::vector<const Exercise*> ListedExercises()
{
    std::vector<const Exercise*> listed(Exercises().begin(), Exercises().end());
    std::stable_sort(listed.begin(), listed.end(), [](const Exercise* a, const Exercise* b) {
        return a->helpOrder < b->helpOrder;
    });
    return listed;
}

// How the message of an unknown exercise ends: " (ожидается a, b или c)".
std::string ExpectedExercises()
{
    const std::vector<const Exercise*> listed = ListedExercises();
    std::string text = " (ожидается ";
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (i > 0) {
            text += i + 1 == listed.size() ? " или " : ", ";
        }
        text += listed[i]->name;
    }
    return text + ")";
}

const Exercise& Described(const talvane::examples::Exercise& example)
{
    const Exercise* exercise = FindExercise(example.name);
    EXPECT_NE(exercise, nullptr) << example.name;
    return *exercise;
}

// An example's operands read as the manual page says: an optional sign, then the magnitude (the
// whole text where the operand has no sign).
std::vector<TypedOperand> Typed(const talvane::examples::Exercise& example)
{
    const Exercise& exercise = Described(example);
    std::vector<TypedOperand> typed;
    for (std::size_t i = 0; i < example.operands.size(); ++i) {
        std::string_view text = example.operands[i];
        bool minus = false;
        if (exercise.operands[i].hasSign && (text.starts_with('-') || text.starts_with('+'))) {
            minus = text.front() == '-';
            text.remove_prefix(1);
        }
        typed.push_back({ParseMagnitude(text).value(), minus});
    }
    return typed;
}

// The working of an example from the registry's own arithmetic.
Working Solved(const talvane::examples::Exercise& example)
{
    const std::vector<TypedOperand> typed = Typed(example);
    std::vector<double> values;
    for (const TypedOperand& operand : typed) {
        values.push_back(SignedValue(operand.magnitude, operand.minus ? 1 : 0));
    }
    Working working;
    Described(example).solve(values, working);
    return working;
}

// The lines of a working as --explain writes them after the result line.
std::string Indented(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += "  " + line + "\n";
    }
    return text;
}

// The shortest text that reads back as the same double, as the manual page gives the values.
std::string Shortest(double value)
{
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    char digits[32];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// Just enough JSON to read the program's lines back: objects (keeping their order), arrays,
// strings and numbers.
struct JsonValue
{
    enum class Type
    {
        Object,
        Array,
        String,
        Number
    } type = Type::String;
    std::string text; // a string's contents, or a number's digits
    std::vector<std::pair<std::string, JsonValue>> members;
    std::vector<JsonValue> items;

    const JsonValue* Find(std::string_view key) const
    {
        for (const auto& [name, value] : members) {
            if (name == key) {
                return &value;
            }
        }
        return nullptr;
    }
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (const auto& member : members) {
            keys.push_back(member.first);
        }
        return keys;
    }
};

// The program escapes only control characters and, for bytes that are not UTF-8, U+FFFD.
void AppendUtf8(std::string& s, unsigned code)
{
    if (code < 0x80) {
        s += static_cast<char>(code);
    } else if (code < 0x800) {
        s += static_cast<char>(0xC0 | (code >> 6));
        s += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (code >> 12));
        s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (code & 0x3F));
    }
}

class CJsonReader
{
public:
    explicit CJsonReader(std::string_view text) : m_text(text) {}

    // Reads one whole value; fails the test on anything else.
    JsonValue ReadDocument()
    {
        JsonValue value = ReadValue();
        SkipBlanks();
        EXPECT_EQ(m_pos, m_text.size()) << "trailing text in " << m_text;
        return value;
    }

private:
    void SkipBlanks()
    {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\n')) {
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
    std::string ReadString()
    {
        EXPECT_TRUE(Take('"')) << "a string expected at " << m_pos << " in " << m_text;
        std::string s;
        while (m_pos < m_text.size() && m_text[m_pos] != '"') {
            char c = m_text[m_pos++];
            // JSON allows no control character in a string as it is.
            EXPECT_GE(static_cast<unsigned char>(c), 0x20u) << "a raw control byte in " << m_text;
            if (c == '\\' && m_pos < m_text.size()) {
                c = m_text[m_pos++];
                if (c == 'u') {
                    unsigned code = 0;
                    const auto [end, error] = std::from_chars(
                        m_text.data() + m_pos, m_text.data() + std::min(m_pos + 4, m_text.size()),
                        code, 16);
                    EXPECT_EQ(end, m_text.data() + m_pos + 4) << "four hex digits in " << m_text;
                    m_pos += 4;
                    AppendUtf8(s, code);
                    continue;
                }
                const std::string_view escapes = "\"\\/bfnrt";
                const std::string_view meant = "\"\\/\b\f\n\r\t";
                const std::size_t k = escapes.find(c);
                EXPECT_NE(k, std::string_view::npos) << "an unknown escape in " << m_text;
                if (k != std::string_view::npos) {
                    c = meant[k];
                }
            }
            s += c;
        }
        ++m_pos;
        return s;
    }
    JsonValue ReadValue()
    {
        JsonValue value;
        if (Take('{')) {
            value.type = JsonValue::Type::Object;
            if (!Take('}')) {
                do {
                    std::string key = ReadString();
                    EXPECT_TRUE(Take(':'));
                    value.members.emplace_back(std::move(key), ReadValue());
                } while (Take(','));
                EXPECT_TRUE(Take('}')) << m_text;
            }
        } else if (Take('[')) {
            value.type = JsonValue::Type::Array;
            if (!Take(']')) {
                do {
                    value.items.push_back(ReadValue());
                } while (Take(','));
                EXPECT_TRUE(Take(']')) << m_text;
            }
        } else if (SkipBlanks(), m_pos < m_text.size() && m_text[m_pos] == '"') {
            value.text = ReadString();
        } else {
            value.type = JsonValue::Type::Number;
            while (
                m_pos < m_text.size() &&
                (std::isdigit(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == '-')) {
                value.text += m_text[m_pos++];
            }
            EXPECT_FALSE(value.text.empty()) << "a value expected at " << m_pos << " in " << m_text;
        }
        return value;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

std::vector<JsonValue> ReadJsonLines(const std::string& out)
{
    std::vector<JsonValue> lines;
    std::size_t start = 0;
    while (start < out.size()) {
        const std::size_t end = out.find('\n', start);
        EXPECT_NE(end, std::string::npos) << "every line ends with a line end";
        lines.push_back(
            CJsonReader(std::string_view(out).substr(start, end - start)).ReadDocument());
        start = end + 1;
    }
    return lines;
}

// The texts of an array of strings.
std::vector<std::string> Strings(const JsonValue& array)
{
    EXPECT_EQ(array.type, JsonValue::Type::Array);
    std::vector<std::string> texts;
    for (const JsonValue& item : array.items) {
        EXPECT_EQ(item.type, JsonValue::Type::String);
        texts.push_back(item.text);
    }
    return texts;
}

double ReadDouble(const std::string& text)
{
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(ec, std::errc{}) << text;
    EXPECT_EQ(ptr, text.data() + text.size()) << text;
    return value;
}

// Every worked example of the calculators, one by one on the command line: the same table runs
// through the dialogs, so both front ends show the same texts.
TEST(CliExamples, EachExampleAsOneExercise)
{
    for (const auto& example : AllExamples()) {
        const std::vector<std::string> words = Words(example);
        SCOPED_TRACE(Joined(words));
        const CliRun run = RunCli(words);
        EXPECT_EQ(run.out, PlainLine(example));
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.status, kSolved);
    }
}

TEST(CliExamples, AllExamplesInOneBatch)
{
    std::string input;
    std::string expected;
    for (const auto& example : AllExamples()) {
        input += Joined(Words(example)) + "\n";
        expected += PlainLine(example);
    }
    const CliRun run = RunCli({"--batch"}, input);
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, kSolved);
}

// Each worksheet as it is, comments and all, is a batch: what the program writes is its "#>"
// lines, one for each exercise.
TEST(CliExamples, EachWorksheetRunsAsABatchIntoItsExpectedLines)
{
    for (const talvane::examples::Worksheet& sheet : talvane::examples::Worksheets()) {
        SCOPED_TRACE(std::string(sheet.name) + ".txt");
        std::string error;
        std::string expected;
        for (const auto& example : talvane::examples::ReadWorksheet(sheet, error))
            expected += talvane::examples::ResultLine(example) + "\n";
        EXPECT_EQ(error, "");
        EXPECT_FALSE(expected.empty());
        const CliRun run = RunCli({"--batch"}, sheet.text);
        EXPECT_EQ(run.out, expected);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.status, kSolved);
    }
}

TEST(CliExamples, JsonGivesTheSameTextsAndValuesThatReadBack)
{
    std::string input;
    for (const auto& example : AllExamples()) {
        input += Joined(Words(example)) + "\n";
    }
    const CliRun run = RunCli({"--json", "--batch", "-"}, input);
    EXPECT_EQ(run.status, kSolved);
    const std::vector<JsonValue> lines = ReadJsonLines(run.out);
    ASSERT_EQ(lines.size(), AllExamples().size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& example = AllExamples()[i];
        const JsonValue& line = lines[i];
        SCOPED_TRACE(Joined(Words(example)));
        ASSERT_EQ(line.type, JsonValue::Type::Object);
        EXPECT_EQ(line.Keys(),
                  (std::vector<std::string>{"line", "exercise", "operands", "results", "values"}));
        EXPECT_EQ(line.Find("line")->text, std::to_string(i + 1));
        EXPECT_EQ(line.Find("exercise")->text, example.name);
        const JsonValue& operands = *line.Find("operands");
        ASSERT_EQ(operands.items.size(), example.operands.size());
        for (std::size_t k = 0; k < operands.items.size(); ++k) {
            EXPECT_EQ(operands.items[k].text, example.operands[k]);
        }
        const JsonValue& results = *line.Find("results");
        const JsonValue& values = *line.Find("values");
        ASSERT_EQ(results.members.size(), example.results.size());
        for (std::size_t k = 0; k < example.results.size(); ++k) {
            const auto& expected = example.results[k];
            EXPECT_EQ(results.members[k].first, expected.name);
            EXPECT_EQ(results.members[k].second.text, expected.text);
            // A message or an empty field has no value; a number's value is the double behind
            // its text.
            const bool isNumber = IsResultNumber(expected.text);
            const JsonValue* value = values.Find(expected.name);
            ASSERT_EQ(value != nullptr, isNumber) << expected.name;
            if (value) {
                // The value is the double behind the text: formatted, it gives the text again.
                EXPECT_EQ(ResultText(ReadDouble(value->text)), expected.text) << value->text;
            }
        }
    }
}

// The values are the doubles themselves, to the last bit, not their six-digit texts.
TEST(CliJson, ValuesAreShortestRoundTripForms)
{
    struct Case
    {
        std::vector<std::string> args;
        std::map<std::string, std::string> values;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {{"system3", "0.1", "0.2", "0.3", "1", "0.4", "0.5", "0.6", "2", "0.7", "0.8", "0.9", "3"},
            {{"Det", "1.734723475976807e-17"}, {"X", "0.6"}, {"Y", "2.8"}, {"Z", "1.6"}}},
        {{"quadratic", "0", "2", "1"},  {{"X1", "nan"}, {"X2", "-inf"}}},
        {{"quadratic", "-1", "2", "0"}, {{"X1", "-0"}, {"X2", "2"}}},
        {{"quadratic", "1", "1", "-1"}, {{"X1", "0.6180339887498949"}, {"X2", "-1.618033988749895"}}},
        {{"root", "8", "3"},            {{"K", "2"}}},
        {{"power", "10", "400"},        {{"K", "inf"}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--json"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(Joined(args));
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, kSolved);
        const std::vector<JsonValue> lines = ReadJsonLines(run.out);
        ASSERT_EQ(lines.size(), 1u);
        const JsonValue& values = *lines[0].Find("values");
        std::map<std::string, std::string> got;
        for (const auto& [name, value] : values.members) {
            got[name] = value.text;
        }
        EXPECT_EQ(got, c.values);
    }
}

// Every worked example's values are the very doubles of the arithmetic, written shortest.
TEST(CliJson, ValuesAreTheDoublesOfTheArithmetic)
{
    std::string input;
    for (const auto& example : AllExamples()) {
        input += Joined(Words(example)) + "\n";
    }
    const CliRun run = RunCli({"--json", "--batch"}, input);
    const std::vector<JsonValue> lines = ReadJsonLines(run.out);
    ASSERT_EQ(lines.size(), AllExamples().size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(Joined(Words(AllExamples()[i])));
        std::vector<std::pair<std::string, std::string>> expected;
        const Working working = Solved(AllExamples()[i]);
        for (const WorkedValue& result : working.Results()) {
            if (result.hasValue) {
                expected.emplace_back(result.name, Shortest(result.value));
            }
        }
        std::vector<std::pair<std::string, std::string>> got;
        for (const auto& [name, value] : lines[i].Find("values")->members) {
            got.emplace_back(name, value.text);
        }
        EXPECT_EQ(got, expected);
    }
}

TEST(CliJson, TheLineOfTheIssueExample)
{
    const CliRun run = RunCli({"--json", "quadratic", "1", "-3", "2"});
    EXPECT_EQ(run.out, R"({"line": 1, "exercise": "quadratic", "operands": ["1", "-3", "2"], )"
                       R"("results": {"X1": "2", "X2": "1"}, "values": {"X1": "2", "X2": "1"}})"
                       "\n");
    EXPECT_EQ(run.status, kSolved);
}

struct CliCase
{
    std::vector<std::string> args;
    std::string out;
    std::string err;
    int status;
};

void ExpectRuns(const std::vector<CliCase>& cases)
{
    for (const CliCase& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.status, c.status);
    }
}

// A leading "-" is the "--" button, "+" the "+" button, and the rest is the field's text.
TEST(CliOperands, SignsAndMagnitudesAsTheFieldsReadThem)
{
    // clang-format off
    ExpectRuns({
        {{"quadratic", "+1", "-3", "+2"},          "X1 = 2\tX2 = 1\n", "", kSolved},
        {{"quadratic", "1e0", "-30e-1", "2d0"},    "X1 = 2\tX2 = 1\n", "", kSolved},
        {{"quadratic", "1.", "-3.000", "20E-1"},   "X1 = 2\tX2 = 1\n", "", kSolved},
        {{"quadratic", "-0", "-0", "-5"},          "X1 = -1.#IND\tX2 = -1.#IND\n", "", kSolved},
        {{"quadratic", "9999999", "0", "-1"},      "X1 = 0.000316228\tX2 = -0.000316228\n", "", kSolved},
        {{"power", "-+2", "3"},                    "K = -8\n", "", kSolved}, // the field reads "+2"
        {{"power", "999999", "-999999"},           "K = 0\n", "", kSolved},
        {{"power", "-0", "-2"},                    "K = 1.#INF\n", "", kSolved}, // -0 is +0
        {{"root", "+8", "3"},                      "K = 2\n", "", kSolved},    // M's text "+8" reads as 8
        {{"root", "8", "+3"},                      "K = 2\n", "", kSolved},
        {{"root", "0", "-3"},                      "K = 1.#INF\n", "", kSolved},
        // A message result is a solved exercise.
        {{"system3", "1", "2", "3", "1", "4", "5", "6", "2", "7", "8", "9", "3"},
            "Det = Определитель равен нулю!\tX = \tY = \tZ = \n", "", kSolved},
    });
    // clang-format on
}

TEST(CliOperands, EveryFailingOperandIsReportedAndNothingComputed)
{
    const std::string between6 = "Please enter a number between 0 and 999999.";
    const std::string between7 = "Please enter a number between 0 and 9999999.";
    const std::string nan = "Please enter a number.";
    // clang-format off
    ExpectRuns({
        {{"quadratic", "10000000", "1", "1"},   "", "talvane-cli: A: " + between7 + "\n", kRefused},
        {{"quadratic", "1", "x", "1"},          "", "talvane-cli: B: " + nan + "\n", kRefused},
        {{"quadratic", "x", "99999999", "-"},   "", "talvane-cli: A: " + nan + "; B: " + between7 + "; C: " + nan + "\n", kRefused},
        {{"power", "1000000", "2"},             "", "talvane-cli: A: " + between6 + "\n", kRefused},
        {{"power", "2", "--5"},                 "", "talvane-cli: n: " + between6 + "\n", kRefused}, // the field reads "-5"
        {{"power", "-1e400", "2"},              "", "talvane-cli: A: " + between6 + "\n", kRefused},
        {{"power", "+", ""},                    "", "talvane-cli: A: " + nan + "; n: " + nan + "\n", kRefused},
        {{"power", "1,5", "1 5"},               "", "talvane-cli: A: " + nan + "; n: " + nan + "\n", kRefused},
        {{"power", "1e-400", "0x1A"},           "", "talvane-cli: A: " + nan + "; n: " + nan + "\n", kRefused},
        {{"power", "-.0", "999999.5"},          "", "talvane-cli: A: " + nan + "; n: " + between6 + "\n", kRefused},
        {{"root", "-8", "3"},                   "", "talvane-cli: M: " + between6 + "\n", kRefused},
        {{"root", "8", "-x"},                   "", "talvane-cli: N: " + nan + "\n", kRefused},
        {{"system3", "x", "0", "0", "1", "0", "1", "0", "1", "0", "0", "1", "-1000000"},
            "", "talvane-cli: a11: " + nan + "; k3: " + between6 + "\n", kRefused},
    });
    // clang-format on
}

// Every operand of every exercise, by its description: not a number, and just past its bound.
TEST(CliOperands, EachOperandIsReadWithItsOwnBound)
{
    for (const Exercise* exercise : Exercises()) {
        SCOPED_TRACE(exercise->name);
        std::vector<std::string> notNumbers = {std::string(exercise->name)};
        std::vector<std::string> tooLarge = notNumbers;
        std::string notNumbersError;
        std::string tooLargeError;
        for (const OperandSpec& operand : exercise->operands) {
            const std::string separator = notNumbersError.empty() ? "" : "; ";
            notNumbers.push_back("x");
            notNumbersError += separator + std::string(operand.name) + ": Please enter a number.";
            // The next double above the bound is out of range, and the bound itself is not.
            tooLarge.push_back(FormatMagnitude(operand.max) + ".0000001");
            tooLargeError += separator + std::string(operand.name) +
                             ": Please enter a number between 0 and " +
                             FormatMagnitude(operand.max) + ".";
        }
        ExpectRuns({
            {notNumbers, "", "talvane-cli: " + notNumbersError + "\n", kRefused},
            {tooLarge, "", "talvane-cli: " + tooLargeError + "\n", kRefused},
        });
        std::vector<std::string> atTheBounds = {std::string(exercise->name)};
        for (const OperandSpec& operand : exercise->operands) {
            std::string text = operand.hasSign ? "-" : "";
            atTheBounds.push_back(text += FormatMagnitude(operand.max));
        }
        EXPECT_EQ(RunCli(atTheBounds).status, kSolved);
    }
}

// On the command line a word that names no exercise, or the wrong number of operands, is a fault
// of the call; in a batch the same line is one refused exercise (see CliBatch).
TEST(CliOperands, WrongCountsAndUnknownExercisesAreUsageErrors)
{
    // clang-format off
    ExpectRuns({
        {{"quadratic", "1", "2"},      "", "talvane-cli: quadratic: нужно 3 операнда (A B C), а не 2\n", kUsageError},
        {{"power"},                    "", "talvane-cli: power: нужно 2 операнда (A n), а не 0\n", kUsageError},
        {{"root", "1", "2", "3"},      "", "talvane-cli: root: нужно 2 операнда (M N), а не 3\n", kUsageError},
        {{"system3", "1"},             "", "talvane-cli: system3: нужно 12 операндов (a11 a12 a13 k1 a21 a22 a23 k2 a31 a32 a33 k3), а не 1\n", kUsageError},
        {{"cube", "3"},                "", "talvane-cli: неизвестное упражнение \"cube\"" + ExpectedExercises() + "\n", kUsageError},
        {{"Quadratic", "1", "2", "3"}, "", "talvane-cli: неизвестное упражнение \"Quadratic\"" + ExpectedExercises() + "\n", kUsageError},
    });
    // clang-format on
    // Every exercise names its operands in the order they are typed, whatever the count given;
    // more words than any exercise takes are still counted.
    const Exercise* longest = nullptr;
    for (const Exercise* exercise : Exercises()) {
        SCOPED_TRACE(exercise->name);
        if (!longest || exercise->operands.size() > longest->operands.size()) {
            longest = exercise;
        }
        std::string operands;
        for (const OperandSpec& operand : exercise->operands) {
            operands += operands.empty() ? "" : " ";
            operands += operand.name;
        }
        for (const std::size_t count : {std::size_t{0}, exercise->operands.size() - 1,
                                        exercise->operands.size() + 1, std::size_t{30}}) {
            std::vector<std::string> words = {std::string(exercise->name)};
            words.resize(count + 1, "1");
            ExpectRuns({{words, "",
                         "talvane-cli: " + std::string(exercise->name) + ": нужно " +
                             std::to_string(exercise->operands.size()) + " " +
                             (exercise->operands.size() <= 4 ? "операнда" : "операндов") + " (" +
                             operands + "), а не " + std::to_string(count) + "\n",
                         kUsageError}});
        }
    }
    std::vector<std::string> many = {std::string(longest->name)};
    many.resize(longest->operands.size() + 50, "1");
    const CliRun run = RunCli(many);
    EXPECT_NE(run.err.find("а не " + std::to_string(many.size() - 1) + "\n"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.status, kUsageError);
}

// A script that asked for JSON gets an object for a refused exercise too, on standard output, with
// the exit status of the refusal.
TEST(CliJson, ARefusedExerciseIsAnObjectToo)
{
    // clang-format off
    ExpectRuns({
        {{"--json", "power", "x", "2"},      "{\"line\": 1, \"error\": \"A: Please enter a number.\"}\n", "", kRefused},
        {{"--json", "root", "-8", "3"},      "{\"line\": 1, \"error\": \"M: Please enter a number between 0 and 999999.\"}\n", "", kRefused},
        {{"--json", "power", "2"},           "{\"line\": 1, \"error\": \"power: нужно 2 операнда (A n), а не 1\"}\n", "", kUsageError},
        {{"--json", "cube\x1b", "1"},        "{\"line\": 1, \"error\": \"неизвестное упражнение \\\"cube\\u001b\\\"" + ExpectedExercises() + "\"}\n", "", kUsageError},
        {{"--json", "--explain", "root", "8", "x"}, "{\"line\": 1, \"error\": \"N: Please enter a number.\"}\n", "", kRefused},
        // What is not an exercise at all stays a message on standard error.
        {{"--json"},                         "", "talvane-cli: не задано упражнение (см. talvane-cli --help)\n", kUsageError},
    });
    // clang-format on
}

TEST(CliUsage, OptionsHelpAndVersion)
{
    // clang-format off
    ExpectRuns({
        {{},                              "", "talvane-cli: не задано упражнение (см. talvane-cli --help)\n", kUsageError},
        {{"--json"},                      "", "talvane-cli: не задано упражнение (см. talvane-cli --help)\n", kUsageError},
        {{"--bogus", "power", "2", "2"},  "", "talvane-cli: неизвестный параметр --bogus (см. talvane-cli --help)\n", kUsageError},
        {{"-3"},                          "", "talvane-cli: неизвестный параметр -3 (см. talvane-cli --help)\n", kUsageError},
        {{"--batch", "a", "b"},           "", "talvane-cli: --batch принимает один файл, а не 2 (см. talvane-cli --help)\n", kUsageError},
        {{"--batch", "/nonexistent/exercises"}, "", "talvane-cli: cannot read /nonexistent/exercises: No such file or directory\n", kUsageError},
        {{"--version"},                   "talvane-cli 3.0.0.1\n", "", kSolved},
        // After the exercise every word is an operand, options included.
        {{"power", "2", "--json"},        "", "talvane-cli: n: Please enter a number.\n", kRefused},
        {{"--", "power", "2", "3"},       "K = 8\n", "", kSolved},
    });
    // clang-format on
    const CliRun help = RunCli({"--help"});
    EXPECT_EQ(help.status, kSolved);
    EXPECT_EQ(help.err, "");
    for (const char* word : {"Использование", "--batch", "--json", "--explain", "--exercises",
                             "--version", "quadratic A B C", "Код возврата", "1048576"}) {
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
    }
    // Every exercise in the order of the messages, with what it finds and its working's names.
    std::size_t at = 0;
    for (const Exercise* exercise : ListedExercises()) {
        SCOPED_TRACE(exercise->name);
        at = help.out.find("\n  " + std::string(exercise->name) + " " +
                               std::string(exercise->operands.front().name) + " ",
                           at);
        ASSERT_NE(at, std::string::npos);
        const std::size_t summary = help.out.find(exercise->summary, at);
        EXPECT_NE(summary, std::string::npos);
        std::string steps;
        for (const std::string_view step : exercise->stepNames) {
            steps += (steps.empty() ? "--explain: " : ", ") + std::string(step);
        }
        if (!steps.empty()) {
            EXPECT_EQ(help.out.find(steps + "\n", summary), help.out.find('\n', summary) + 1 + 29)
                << steps;
        }
    }
    // Every line fits a terminal of 80 columns.
    for (std::size_t start = 0, end; (end = help.out.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const std::string line = help.out.substr(start, end - start);
        const auto characters = std::count_if(line.begin(), line.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        });
        EXPECT_LE(characters, 79) << line;
    }
    const CliRun directory = RunCli({"--batch", testing::TempDir()});
    EXPECT_EQ(directory.status, kUsageError);
    EXPECT_NE(directory.err.find("cannot read"), std::string::npos) << directory.err;
}

// --exercises, for scripts: each exercise in the help's order, with its operands in typing order
// and the values each takes.
TEST(CliUsage, ExercisesListsEachWithItsOperandsAndBounds)
{
    const CliRun run = RunCli({"--exercises"});
    EXPECT_EQ(run.status, kSolved);
    EXPECT_EQ(run.err, "");
    std::string expected;
    for (const Exercise* exercise : ListedExercises()) {
        expected += exercise->name;
        for (const OperandSpec& operand : exercise->operands) {
            const std::string max = FormatMagnitude(operand.max);
            // Appended piece by piece: GCC 12 takes "-" + max for an overlapping copy.
            expected += ' ';
            expected += operand.name;
            expected += ':';
            if (operand.hasSign) {
                expected += '-';
                expected += max;
            } else {
                expected += '0';
            }
            expected += "..";
            expected += max;
        }
        expected += "\n";
    }
    EXPECT_EQ(run.out, expected);
    // The root's M has no sign pair: no negative value reaches it.
    EXPECT_NE(run.out.find("\nroot M:0..999999 N:-999999..999999\n"), std::string::npos);
}

// Every control byte that a line's words can hold leaves as a JSON escape that reads back as
// that byte: in an exercise word, which the message quotes, and in an operand, which a solved
// line echoes (only a tab, which a field takes around its number) and a refused one does not.
TEST(CliJson, EveryControlByteIsEscaped)
{
    std::vector<unsigned char> bytes;
    for (unsigned char c = 0; c < 0x20; ++c) {
        bytes.push_back(c);
    }
    bytes.push_back(0x7F);
    for (const unsigned char byte : bytes) {
        const std::string c(1, static_cast<char>(byte));
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02x", byte);
        SCOPED_TRACE(std::string("byte 0x") + hex);
        // What the byte may be written as: \u00XX in either case, or its short escape.
        std::vector<std::string> escapes = {std::string("\\u00") + hex};
        std::transform(hex, hex + 2, hex,
                       [](char h) { return static_cast<char>(std::toupper(h)); });
        escapes.push_back(std::string("\\u00") + hex);
        const std::string_view shortFor = "\b\f\n\r\t";
        if (const std::size_t k = shortFor.find(static_cast<char>(byte)); k != std::string::npos) {
            escapes.push_back(std::string("\\") + "bfnrt"[k]);
        }
        struct Route
        {
            std::vector<std::string> args;
            std::string input;
        };
        const std::string word = "cube" + c + "x";
        const std::string operand = c + "3";
        std::vector<Route> words;
        std::vector<Route> operands;
        // In a batch a line end ends the line and a tab a word; an argument cannot hold a NUL.
        if (byte != '\n' && byte != '\t') {
            words.push_back({{"--json", "--batch"}, word + " 1\n"});
            operands.push_back({{"--json", "--batch"}, "power 2 " + operand + "\n"});
        }
        if (byte != 0) {
            words.push_back({{"--json", word, "1"}, ""});
            operands.push_back({{"--json", "power", "2", operand}, ""});
        }
        for (const Route& route : words) {
            SCOPED_TRACE(Joined(route.args));
            const CliRun run = RunCli(route.args, route.input);
            const std::vector<JsonValue> lines = ReadJsonLines(run.out);
            ASSERT_EQ(lines.size(), 1u) << run.out;
            EXPECT_EQ(lines[0].Find("error")->text,
                      "неизвестное упражнение \"" + word + "\"" + ExpectedExercises());
            EXPECT_TRUE(std::any_of(escapes.begin(), escapes.end(), [&](const std::string& e) {
                return run.out.find("cube" + e + "x") != std::string::npos;
            })) << run.out;
        }
        for (const Route& route : operands) {
            SCOPED_TRACE(Joined(route.args));
            const CliRun run = RunCli(route.args, route.input);
            const std::vector<JsonValue> lines = ReadJsonLines(run.out);
            ASSERT_EQ(lines.size(), 1u) << run.out;
            if (byte == '\t') {
                ASSERT_NE(lines[0].Find("operands"), nullptr) << run.out;
                EXPECT_EQ(lines[0].Find("operands")->items.at(1).text, operand);
                EXPECT_EQ(lines[0].Find("results")->Find("K")->text, "8");
                EXPECT_TRUE(std::any_of(escapes.begin(), escapes.end(), [&](const std::string& e) {
                    return run.out.find("\"" + e + "3\"]") != std::string::npos;
                })) << run.out;
            } else {
                EXPECT_EQ(lines[0].Keys(), (std::vector<std::string>{"line", "error"})) << run.out;
            }
        }
    }
}

// JSON may carry C1 and bidirectional controls as they are, but its lines are read on terminals
// too: each such character of an echoed word leaves as its \u escape and reads back as itself,
// while its printable neighbours pass unchanged.
TEST(CliJson, C1AndBidirectionalControlsAreEscaped)
{
    struct Case
    {
        const char* utf8;
        const char* written; // nullptr: written as it is
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"\xc2\x80",     "\\u0080"},  // the first C1 control
        {"\xc2\x9b",     "\\u009b"},  // CSI
        {"\xc2\x9f",     "\\u009f"},  // the last
        {"\xe2\x80\xaa", "\\u202a"},  // left-to-right embedding
        {"\xe2\x80\xae", "\\u202e"},  // right-to-left override
        {"\xe2\x81\xa6", "\\u2066"},  // left-to-right isolate
        {"\xe2\x81\xa9", "\\u2069"},  // pop directional isolate
        {"\xc2\xa0",     nullptr},     // no-break space
        {"\xe2\x80\xa9", nullptr},     // U+2029, below the embeddings
        {"\xe2\x81\xaa", nullptr},     // U+206A, above the isolates
        {"ж",          nullptr},
    };
    // clang-format on
    for (const auto& [utf8, written] : cases) {
        const std::string word = std::string("cube") + utf8 + "x";
        SCOPED_TRACE(written ? written : utf8);
        for (const CliRun& run :
             {RunCli({"--json", "--batch"}, word + " 1\n"), RunCli({"--json", word, "1"})}) {
            const std::vector<JsonValue> lines = ReadJsonLines(run.out);
            ASSERT_EQ(lines.size(), 1u) << run.out;
            EXPECT_EQ(lines[0].Find("error")->text,
                      "неизвестное упражнение \"" + word + "\"" + ExpectedExercises());
            const std::string shown = std::string("cube") + (written ? written : utf8) + "x";
            EXPECT_NE(run.out.find(shown), std::string::npos) << run.out;
        }
    }
}

// Good, refused, blank and comment lines: each line answers in its place, with its physical
// line number, and the batch goes on.
constexpr std::string_view kMixedBatch = "# exercises for today\n"
                                         "quadratic 1 -3 2\n"
                                         "\n"
                                         "   \t \n"
                                         "  # an indented comment\n"
                                         "power x 2\r\n"
                                         "\t root  16\t-4   \r\n"
                                         "cube 1\n"
                                         "system3 1 2 3 1 4 5 6 2 7 8 9 3\n"
                                         "quadratic 1 2\n"
                                         "power 2 10"; // no line end at the very end

TEST(CliBatch, MixedLinesFromStandardInputAndFromAFile)
{
    const std::string expected = "X1 = 2\tX2 = 1\n"
                                 "строка 6: A: Please enter a number.\n"
                                 "K = 0.5\n"
                                 "строка 8: неизвестное упражнение \"cube\"" +
                                 ExpectedExercises() +
                                 "\n"
                                 "Det = Определитель равен нулю!\tX = \tY = \tZ = \n"
                                 "строка 10: quadratic: нужно 3 операнда (A B C), а не 2\n"
                                 "K = 1024\n";
    const std::string file = WriteTempFile("mixed.txt", kMixedBatch);
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--batch"}, {"--batch", "-"}, {"--batch", file}}) {
        SCOPED_TRACE(Joined(args));
        const CliRun run = RunCli(args, args.size() == 2 && args[1] == file ? "" : kMixedBatch);
        EXPECT_EQ(run.out, expected);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.status, kRefused);
    }
}

// A folder and a file whose names are not ASCII, given in UTF-8 as a shell (or, on Windows, the
// wide command line) gives them: the file is read, and a missing one is named as it was given.
TEST(CliBatch, ReadsAFileWhosePathIsNotAscii)
{
    const std::string path = WriteTempFile("Иван/задачи № 1.txt", "power 2 10\nroot 8 3\n");
    const CliRun run = RunCli({"--batch", path});
    EXPECT_EQ(run.out, "K = 1024\nK = 2\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, kSolved);

    const std::string missing = path.substr(0, path.rfind('/')) + "/задачи № 2.txt";
    const CliRun absent = RunCli({"--batch", missing});
    EXPECT_EQ(absent.out, "");
    EXPECT_EQ(absent.err, "talvane-cli: cannot read " + missing + ": No such file or directory\n");
    EXPECT_EQ(absent.status, kUsageError);
}

TEST(CliBatch, MixedLinesAsJson)
{
    const CliRun run = RunCli({"--batch", "--json"}, kMixedBatch);
    EXPECT_EQ(run.status, kRefused);
    const std::vector<JsonValue> lines = ReadJsonLines(run.out);
    ASSERT_EQ(lines.size(), 7u);
    const std::vector<std::string> numbers = {"2", "6", "7", "8", "9", "10", "11"};
    const std::vector<bool> refused = {false, true, false, true, false, true, false};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].Find("line")->text, numbers[i]);
        EXPECT_EQ(lines[i].Find("error") != nullptr, refused[i]);
    }
    EXPECT_EQ(lines[1].Keys(), (std::vector<std::string>{"line", "error"}));
    EXPECT_EQ(lines[1].Find("error")->text, "A: Please enter a number.");
    EXPECT_EQ(lines[3].Find("error")->text,
              "неизвестное упражнение \"cube\"" + ExpectedExercises());
    EXPECT_EQ(lines[4].Find("results")->Find("Det")->text, "Определитель равен нулю!");
    EXPECT_TRUE(lines[4].Find("values")->members.empty());
}

TEST(CliBatch, EmptyAndAllGoodBatchesAreSolved)
{
    EXPECT_EQ(RunCli({"--batch"}, "").status, kSolved);
    EXPECT_EQ(RunCli({"--batch"}, "# nothing\n\n").out, "");
    const CliRun run = RunCli({"--batch"}, "power 2 3\r\npower 3 2\r\n");
    EXPECT_EQ(run.out, "K = 8\nK = 9\n");
    EXPECT_EQ(run.status, kSolved);
}

TEST(CliBatch, WordsThatAreNotTextStayValidJson)
{
    // A quote, a backslash and a control character, then a byte that is not UTF-8.
    const CliRun run = RunCli({"--batch", "--json"}, "a\"\\\x01"
                                                     "b 1\ncube\xff 1\n");
    const std::vector<JsonValue> lines = ReadJsonLines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Find("error")->text, "неизвестное упражнение \"a\"\\\x01"
                                            "b\"" +
                                                ExpectedExercises());
    EXPECT_EQ(lines[1].Find("error")->text,
              "неизвестное упражнение \"cube\uFFFD\"" + ExpectedExercises());
    EXPECT_NE(run.out.find(R"(a\"\\\u0001b)"), std::string::npos) << run.out;
}

// The working after the result line, as the "Ход решения" window shows it: the exercise with
// each operand as the command line read it (its sign, and its magnitude as a field shows it), then
// each value with its formula and the numbers put in.
TEST(CliExplain, TheWorkingOfTheOperandsAsRead)
{
    // clang-format off
    ExpectRuns({
        // b·b − (c·a)·4 is exactly zero here; the result line has the field's "-1", the working
        // the formula's "−1".
        {{"--explain", "quadratic", "0.1", "0.2", "0.1"},
            "X1 = -1\tX2 = -1\n"
            "  Уравнение: 0.1·x² + 0.2·x + 0.1 = 0\n"
            "  D = B² − 4·A·C = 0.2² − 4·0.1·0.1 = 0\n"
            "  √D = √0 = 0\n"
            "  X1 = (−B + √D) / (2·A) = (−0.2 + 0) / (2·0.1) = −1\n"
            "  X2 = (−B − √D) / (2·A) = (−0.2 − 0) / (2·0.1) = −1\n", "", kSolved},
        // An operand's magnitude as its field shows it, whatever form it was typed in.
        {{"--explain", "quadratic", "1e0", "-30e-1", "+2d0"},
            "X1 = 2\tX2 = 1\n"
            "  Уравнение: 1·x² − 3·x + 2 = 0\n"
            "  D = B² − 4·A·C = (−3)² − 4·1·2 = 1\n"
            "  √D = √1 = 1\n"
            "  X1 = (−B + √D) / (2·A) = (−(−3) + 1) / (2·1) = 2\n"
            "  X2 = (−B − √D) / (2·A) = (−(−3) − 1) / (2·1) = 1\n", "", kSolved},
        // "-" is the "--" button and the field reads "+2".
        {{"--explain", "power", "-+2", "3"},
            "K = -8\n"
            "  Степень: (−2)^3\n"
            "  K = A^n = (−2)^3 = −8\n", "", kSolved},
        // The root's M has no sign pair: its whole text "+8" is the field's.
        {{"--explain", "root", "+8", "3"},
            "K = 2\n"
            "  Корень степени 3 из 8\n"
            "  1/N = 1/3 = 0.333333\n"
            "  K = M^(1/N) = 8^(0.333333) = 2\n", "", kSolved},
        // "--" on a zero is written, though the arithmetic's -0 is +0.
        {{"--explain", "root", "5", "-0"},
            "K = 1.#INF\n"
            "  Корень степени −0 из 5\n"
            "  1/N = 1/(−0) = 1.#INF\n"
            "  K = M^(1/N) = 5^(1.#INF) = 1.#INF\n"
            "  Корня степени 0 не бывает: показатель 1/0 бесконечен, и M > 1 в бесконечной степени даёт бесконечность.\n",
            "", kSolved},
        // Refused, there is no working either.
        {{"--explain", "root", "-8", "3"}, "",
            "talvane-cli: M: Please enter a number between 0 and 999999.\n", kRefused},
    });
    // clang-format on
}

// With --json the steps stay machine-readable, each as its result text and the very double
// written shortest, and the working comes as its lines.
TEST(CliExplain, JsonHasTheStepsAndTheWorkingsLines)
{
    // clang-format off
    ExpectRuns({
        {{"--json", "--explain", "root", "8", "3"},
            R"({"line": 1, "exercise": "root", "operands": ["8", "3"], "results": {"K": "2"}, )"
            R"("values": {"K": "2"}, "explain": {"1/N": {"text": "0.333333", "value": "0.3333333333333333"}}, )"
            R"("working": ["Корень степени 3 из 8", "1/N = 1/3 = 0.333333", "K = M^(1/N) = 8^(0.333333) = 2"]})"
            "\n", "", kSolved},
        // A message in place of the results comes after D alone.
        {{"--json", "--explain", "quadratic", "1", "2", "5"},
            R"({"line": 1, "exercise": "quadratic", "operands": ["1", "2", "5"], )"
            R"("results": {"X1": "Дискриминант меньше нуля!", "X2": "Дискриминант меньше нуля!"}, )"
            R"("values": {}, "explain": {"D": {"text": "-16", "value": "-16"}}, )"
            R"("working": ["Уравнение: 1·x² + 2·x + 5 = 0", "D = B² − 4·A·C = 2² − 4·1·5 = −16", )"
            R"("Дискриминант меньше нуля!", "X1,2 = −B/(2·A) ± i·√(−D)/(2·A) = −1 ± 2·i"]})"
            "\n", "", kSolved},
        // No steps, but a working.
        {{"--json", "--explain", "power", "2", "10"},
            R"({"line": 1, "exercise": "power", "operands": ["2", "10"], "results": {"K": "1024"}, )"
            R"("values": {"K": "1024"}, "explain": {}, "working": ["Степень: 2^10", "K = A^n = 2^10 = 1024"]})"
            "\n", "", kSolved},
    });
    // clang-format on
    // The determinants to the last bit, where their six-digit texts are far from them.
    const CliRun run = RunCli({"--json", "--explain", "system3", "0.1", "0.2", "0.3", "1", "0.4",
                               "0.5", "0.6", "2", "0.7", "0.8", "0.9", "3"});
    const std::vector<JsonValue> lines = ReadJsonLines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    std::vector<std::string> steps;
    for (const auto& [name, step] : lines[0].Find("explain")->members) {
        steps.push_back(name + " " + step.Find("text")->text + " " + step.Find("value")->text);
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"D 1.73472e-017 1.734723475976807e-17",
                                               "Dx 1.04083e-017 1.0408340855860843e-17",
                                               "Dy 4.85723e-017 4.85722573273506e-17",
                                               "Dz 2.77556e-017 2.7755575615628914e-17"}));
}

// The table of workings that the working's own tests read through WorkingLines, through the
// program: the same lines after the result line that the exercise gives without --explain.
class CliWorking : public testing::TestWithParam<talvane::workings::WorkingCase>
{
protected:
    std::vector<std::string> Args(std::vector<std::string> options) const
    {
        options.emplace_back(GetParam().exercise);
        options.insert(options.end(), GetParam().operands.begin(), GetParam().operands.end());
        return options;
    }
};

TEST_P(CliWorking, ExplainShowsTheLinesOfTheWorkingWindow)
{
    const CliRun plain = RunCli(Args({}));
    ASSERT_EQ(plain.status, kSolved) << plain.err;
    const CliRun explained = RunCli(Args({"--explain"}));
    EXPECT_EQ(explained.out, plain.out + Indented(GetParam().lines));
    EXPECT_EQ(explained.err, "");
    EXPECT_EQ(explained.status, kSolved);

    const CliRun json = RunCli(Args({"--json", "--explain"}));
    const std::vector<JsonValue> lines = ReadJsonLines(json.out);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_NE(lines[0].Find("working"), nullptr) << json.out;
    EXPECT_EQ(Strings(*lines[0].Find("working")), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Workings, CliWorking, testing::ValuesIn(talvane::workings::kWorkings));

// The same table as one batch: each line's working is its own, not what the line before left.
TEST(CliWorkingBatch, EachLineHasItsOwnWorking)
{
    std::string input;
    std::string plain;
    for (const auto& c : talvane::workings::kWorkings) {
        std::vector<std::string> words = {std::string(c.exercise)};
        words.insert(words.end(), c.operands.begin(), c.operands.end());
        input += Joined(words) + "\n";
        plain += RunCli(words).out + Indented(c.lines);
    }
    const CliRun run = RunCli({"--explain", "--batch"}, input);
    EXPECT_EQ(run.out, plain);
    EXPECT_EQ(run.status, kSolved);
    const std::vector<JsonValue> lines =
        ReadJsonLines(RunCli({"--json", "--explain", "--batch"}, input).out);
    ASSERT_EQ(lines.size(), std::size(talvane::workings::kWorkings));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(Strings(*lines[i].Find("working")), talvane::workings::kWorkings[i].lines) << i;
    }
}

// Every worked example's working, plain and as JSON, is what the working's producer tells of the
// registry's arithmetic on the operands as typed; the steps keep their names, result texts and
// the very doubles written shortest.
TEST(CliExplain, EveryExampleShowsTheWorkingOfItsArithmetic)
{
    std::string input;
    std::string plain;
    for (const auto& example : AllExamples()) {
        input += Joined(Words(example)) + "\n";
        const Working working = Solved(example);
        plain += PlainLine(example) +
                 Indented(WorkingLines(Described(example), Typed(example), working));
    }
    EXPECT_EQ(RunCli({"--explain", "--batch"}, input).out, plain);

    const CliRun run = RunCli({"--explain", "--json", "--batch"}, input);
    EXPECT_EQ(run.status, kSolved);
    const std::vector<JsonValue> lines = ReadJsonLines(run.out);
    ASSERT_EQ(lines.size(), AllExamples().size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(Joined(Words(AllExamples()[i])));
        EXPECT_EQ(lines[i].Keys(),
                  (std::vector<std::string>{"line", "exercise", "operands", "results", "values",
                                            "explain", "working"}));
        const JsonValue& explain = *lines[i].Find("explain");
        const Working working = Solved(AllExamples()[i]);
        ASSERT_EQ(explain.members.size(), working.Steps().size());
        for (std::size_t k = 0; k < explain.members.size(); ++k) {
            const WorkedValue& step = working.Steps()[k];
            const auto& [name, value] = explain.members[k];
            EXPECT_EQ(name, step.name);
            EXPECT_EQ(value.Keys(), (std::vector<std::string>{"text", "value"}));
            EXPECT_EQ(value.Find("text")->text, ResultText(step.value)) << name;
            EXPECT_EQ(value.Find("value")->text, Shortest(step.value)) << name;
        }
        EXPECT_EQ(Strings(*lines[i].Find("working")),
                  WorkingLines(Described(AllExamples()[i]), Typed(AllExamples()[i]), working));
    }
}

// The longest line a batch takes, as the manual page states it: 1 MiB, not counting the line end.
constexpr std::size_t kMaxLineLength = 1 << 20;

// "power 2 3" padded with trailing blanks to `length` bytes.
std::string PowerLine(std::size_t length)
{
    std::string line = "power 2 3";
    line.resize(length, ' ');
    return line;
}

struct BatchCase
{
    std::string what;
    std::string input;
    std::string out;
    int status;
};

void ExpectBatches(const std::vector<BatchCase>& cases,
                   const std::vector<std::string>& args = {"--batch"})
{
    for (const BatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CliRun run = RunCli(args, c.input);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.status, c.status);
    }
}

// A line longer than the bound is refused in its place and skipped to its line end, however it
// reaches the bound: through the line end, a carriage return, the end of the input or many times
// over; the lines after it are solved with their own numbers.
TEST(CliHostileInput, LinesBeyondTheBoundAreRefusedAndSkipped)
{
    const std::string longest = PowerLine(kMaxLineLength);
    const std::string tooLong = PowerLine(kMaxLineLength + 1);
    ExpectBatches({
        {"the longest line", longest + "\npower 2 4\n", "K = 8\nK = 16\n", kSolved},
        {"the longest line with CRLF", longest + "\r\npower 2 4\r\n", "K = 8\nK = 16\n", kSolved},
        {"the longest line, last", "power 2 4\n" + longest, "K = 16\nK = 8\n", kSolved},
        {"one byte more", tooLong + "\npower 2 4\n", "строка 1: слишком длинная строка\nK = 16\n",
         kRefused},
        {"one byte more with CRLF", tooLong + "\r\npower 2 4\n",
         "строка 1: слишком длинная строка\nK = 16\n", kRefused},
        {"one byte more, last", "power 2 4\n" + tooLong,
         "K = 16\nстрока 2: слишком длинная строка\n", kRefused},
        {"many times the bound",
         "power 2 4\n" + PowerLine(5 * kMaxLineLength + 7) + "\npower 2 5\n" +
             std::string(3 * kMaxLineLength, '#') + "\npower 2 6",
         "K = 16\nстрока 2: слишком длинная строка\nK = 32\nстрока 4: слишком длинная строка\nK = "
         "64\n",
         kRefused},
        {"bytes of zero", std::string(2 * kMaxLineLength, '\0') + "\npower 2 4\n",
         "строка 1: слишком длинная строка\nK = 16\n", kRefused},
    });
    const CliRun json = RunCli({"--batch", "--json"}, tooLong + "\n");
    EXPECT_EQ(json.out, "{\"line\": 1, \"error\": \"слишком длинная строка\"}\n");
    EXPECT_EQ(json.status, kRefused);
}

// A UTF-8 byte-order mark, as editors on Windows begin a file, is not part of the first line;
// anywhere else it is a character of its line.
TEST(CliHostileInput, AByteOrderMarkAtTheStartIsSkipped)
{
    const std::string bom = "\xEF\xBB\xBF";
    const std::string unknown = ExpectedExercises() + "\n";
    ExpectBatches({
        {"before an exercise", bom + "power 2 3\n", "K = 8\n", kSolved},
        {"before a comment", bom + "# exercises\r\npower 2 3", "K = 8\n", kSolved},
        {"alone", bom, "", kSolved},
        {"on line 2", "power 2 3\n" + bom + "power 2 3\n",
         "K = 8\nстрока 2: неизвестное упражнение \"" + bom + "power\"" + unknown, kRefused},
        {"half of one", "\xEF\xBBpower 2 3\n",
         "строка 1: неизвестное упражнение \"\\xef\\xbbpower\"" + unknown, kRefused},
    });
    const std::string file = WriteTempFile("bom.txt", bom + "power 2 3\n");
    const CliRun run = RunCli({"--batch", file});
    EXPECT_EQ(run.out, "K = 8\n");
    EXPECT_EQ(run.status, kSolved);
}

// A word of the input quoted by a plain-text message reaches the user's terminal: no byte of it
// may act as a control sequence, and a megabyte word is not repeated whole.
TEST(CliHostileInput, PlainMessagesEscapeControlBytesAndCutLongWords)
{
    const std::string unknown = ExpectedExercises() + "\n";
    const std::string forty(40, 'x');
    std::string cyrillic;
    for (int i = 0; i < 50; ++i) {
        cyrillic += "ж";
    }
    std::string fortyCyrillic;
    for (int i = 0; i < 40; ++i) {
        fortyCyrillic += "ж";
    }
    // clang-format off
    // Whether the word can be an argument everywhere: Windows hands a program its arguments as
    // UTF-16 text of at most 32,767 characters, so a word that is not UTF-8, or is longer, can
    // reach talvane-cli there only through its input.
    struct Word
    {
        std::string word;
        std::string shown;
        bool argument = true;
    };
    const std::vector<Word> words = {
        {"\x1b]0;TITLE\x07\x1b[2J",  "\\x1b]0;TITLE\\x07\\x1b[2J"},         // retitles and clears a terminal
        {"a\rb\x7f" "c",             "a\\x0db\\x7fc"},
        {"\xc2\x9b" "2J",            "\\u009b2J"},                          // CSI as one C1 character
        {"\xc2\x80\xc2\x85\xc2\x9f", "\\u0080\\u0085\\u009f"},          // the C1 range's ends, and NEL
        {"\xc2\xa0" "a",             "\xc2\xa0" "a"},                       // no-break space: printable
        {"cube\xe2\x80\xae" "x",     "cube\\u202ex"},                       // right-to-left override
        {"\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad",
                                     "\\u202a\\u202b\\u202c\\u202d"},     // embeddings, pop, LRO
        {"\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9",
                                     "\\u2066\\u2067\\u2068\\u2069"},     // isolates and their end
        {"\xe2\x80\xa9\xe2\x81\xaa", "\xe2\x80\xa9\xe2\x81\xaa"},       // their neighbours U+2029, U+206A
        {"cube\xff\xfe",             "cube\\xff\\xfe",            false},  // not UTF-8
        {"\xed\xa0\x80",             "\\xed\\xa0\\x80",           false},  // a surrogate
        {"кубик",                    "кубик"},
        {forty,                      forty},
        {forty + "y",                forty + "…"},
        {cyrillic,                   fortyCyrillic + "…"},                  // characters, not bytes
        {std::string(100000, 'z'),   std::string(40, 'z') + "…", false},
    };
    // clang-format on
    for (const auto& [word, shown, argument] : words) {
        SCOPED_TRACE(shown);
        const CliRun batch = RunCli({"--batch"}, word + " 1\n");
        EXPECT_EQ(batch.out, "строка 1: неизвестное упражнение \"" + shown + "\"" + unknown);
        EXPECT_EQ(batch.status, kRefused);
#ifdef _WIN32
        if (!argument)
            continue;
#endif
        const CliRun one = RunCli({word, "1"});
        EXPECT_EQ(one.err, "talvane-cli: неизвестное упражнение \"" + shown + "\"" + unknown);
        EXPECT_EQ(one.status, kUsageError);
    }
    const CliRun option = RunCli({"--\x1b[2J" + forty});
    EXPECT_EQ(option.err, "talvane-cli: неизвестный параметр --\\x1b[2J" + std::string(34, 'x') +
                              "… (см. talvane-cli --help)\n");
    const CliRun file = RunCli({"--batch", "/nonexistent/\x1b[2J"});
#ifdef _WIN32
    // The reason is the system's own, and Windows refuses such a name as an invalid argument.
    EXPECT_EQ(file.err, "talvane-cli: cannot read /nonexistent/\\x1b[2J: Invalid argument\n");
#else
    EXPECT_EQ(file.err,
              "talvane-cli: cannot read /nonexistent/\\x1b[2J: No such file or directory\n");
#endif

    // JSON quotes the same cut word, escaped its own way.
    const CliRun json = RunCli({"--batch", "--json"}, "\x1b" + forty + " 1\n");
    EXPECT_NE(json.out.find("\\u001b"), std::string::npos) << json.out;
    const std::vector<JsonValue> lines = ReadJsonLines(json.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Find("error")->text, "неизвестное упражнение \"\x1b" + std::string(39, 'x') +
                                                "…\"" + unknown.substr(0, unknown.size() - 1));
}

} // namespace

// Every byte reaches the program as it was written and the results leave it as written, on
// every system: Windows' C library would otherwise take a Ctrl+Z for the end of the input,
// write each "\n" as "\r\n" and hand the program its arguments in the ANSI code page.
TEST(CliStreams, BytesAndArgumentsPassUnchanged)
{
    const CliRun batch = RunCli({"--batch"}, "power 2 3\n\x1a\npower 3 2\n");
    EXPECT_TRUE(batch.out.starts_with("K = 8\nстрока 2: ")) << batch.out;
    EXPECT_TRUE(batch.out.ends_with("\nK = 9\n")) << batch.out;
    EXPECT_EQ(batch.status, kRefused);

    const std::string file = WriteTempFile("ctrl-z", "power 2 3\r\n\x1a\r\npower 3 2\r\n");
    EXPECT_EQ(RunCli({"--batch", file}).out, batch.out);

    const CliRun russian = RunCli({"квадрат", "1", "2", "3"});
    EXPECT_NE(russian.err.find("\"квадрат\""), std::string::npos) << russian.err;
    EXPECT_EQ(russian.status, kUsageError);
}
