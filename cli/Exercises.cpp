/*
 * Takes an exercise from typed words to printed answer. SplitWords cuts a line into words;
 * SolveExercise finds the exercise by the first word, checks the operand count, reads the operands
 * and runs the exercise's solve, filling a Solution with values and their texts. AppendPlain and
 * AppendJson then only write out that Solution, so they need one for which SolveExercise returned
 * Solved, with the same explain flag. A refusal leaves its reason in error instead.
 */
#include "cli/Exercises.h"

#include "cli/Json.h"
#include "cli/Text.h"
#include "numbers/MagnitudeParse.h"
#include "numbers/Messages.h"
#include "numbers/NumberFormat.h"
#include "numbers/ResultText.h"
#include "numbers/SignedValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

// Only space and tab separate words; any other byte, a carriage return included, belongs to a
// word.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A message with its %1 and %2 filled in, as the dialogs' message box gets it.
std::string FillBounds(std::string_view message, std::string_view lower, std::string_view upper)
{
    std::string out;
    for (std::size_t i = 0; i < message.size(); ++i) {
        // Only "%1" and "%2" are markers; a '%' before anything else, or at the very end, is
        // copied as it is. The ++i below steps onto the digit and the loop then steps past it, so
        // "%1..%2" with bounds 0 and 9 gives "0..9".
        if (message[i] == '%' && i + 1 < message.size() &&
            (message[i + 1] == '1' || message[i + 1] == '2')) {
            out += message[++i] == '1' ? lower : upper;
        } else {
            out += message[i];
        }
    }
    return out;
}

// "операнд", "операнда" or "операндов", as Russian counts them.
const char* OperandsWord(std::size_t count)
{
    // The last digit picks the form, except that 11 to 14 take the last one: 1 and 21 give
    // "операнд", 3 and 22 "операнда", while 5, 11 and 12 give "операндов".
    const std::size_t last = count % 10;
    const std::size_t lastTwo = count % 100;
    if (last == 1 && lastTwo != 11)
        return "операнд";
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return "операнда";
    return "операндов";
}

void AppendCount(std::string& out, std::size_t count)
{
    // 24 bytes hold the 20 digits of the largest 64-bit count, so to_chars can't run out of room.
    // It writes no terminating zero; the returned ptr marks where the digits end.
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, count).ptr);
}

// Reads the operands as typed and into signed values; on any failure appends every reason to
// error.
bool ReadOperands(const Exercise& exercise, std::span<const std::string_view> texts,
                  std::vector<TypedOperand>& typed, std::vector<double>& values, std::string& error)
{
    // Both lists get one entry per text up front, and a refused operand keeps its zero entry, so
    // positions still match the exercise's operands. The caller must pass no more texts than the
    // exercise has operands, because spec is looked up by position.
    typed.assign(texts.size(), TypedOperand{0.0, false});
    values.assign(texts.size(), 0.0);
    bool ok = true;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const OperandSpec& spec = exercise.operands[i];
        std::string_view text = texts[i];
        int signIndex = 0;
        // At most one sign is taken off, and only where the operand allows one. For "-5" the text
        // becomes "5" with signIndex 1; for "--5" the second minus stays in the text given to
        // ParseMagnitude.
        if (spec.hasSign && !text.empty() && (text.front() == '-' || text.front() == '+')) {
            signIndex = text.front() == '-' ? 1 : 0;
            text.remove_prefix(1);
        }
        const std::optional<double> magnitude = ParseMagnitude(text);
        // The null check comes first because a failed parse has nothing to dereference. A NaN
        // would fail both comparisons and be refused as out of range.
        const bool inRange = magnitude && *magnitude >= 0.0 && *magnitude <= spec.max;
        if (!inRange) {
            if (!ok) {
                error += "; ";
            }
            ok = false;
            error += spec.name;
            error += ": ";
            if (!magnitude) {
                error += kNotANumber;
            } else {
                error +=
                    FillBounds(kNumberOutOfRange, FormatMagnitude(0.0), FormatMagnitude(spec.max));
            }
            // Goes on to the next operand rather than returning, so one message names all the
            // refused operands, separated by "; ".
            continue;
        }
        // Magnitude and sign stay apart in typed, from which the working's text is made; values
        // holds the two combined for the arithmetic.
        typed[i] = {*magnitude, signIndex == 1};
        values[i] = SignedValue(*magnitude, signIndex);
    }
    return ok;
}

// "a, b или c".
void AppendNamesList(std::string& out)
{
    const std::span<const Exercise* const> listed = ListedExercises();
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (i > 0) {
            out += i + 1 == listed.size() ? " или " : ", ";
        }
        out += listed[i]->name;
    }
}

} // namespace

std::span<const Exercise* const> ListedExercises()
{
    // Built on the first call and not changed afterwards, so the returned span stays valid. The
    // stable sort keeps exercises with equal helpOrder in the order Exercises() gives them.
    static const std::vector<const Exercise*> listed = [] {
        std::vector<const Exercise*> exercises(Exercises().begin(), Exercises().end());
        std::stable_sort(
            exercises.begin(), exercises.end(),
            [](const Exercise* a, const Exercise* b) { return a->helpOrder < b->helpOrder; });
        return exercises;
    }();
    return listed;
}

std::size_t MaxWords()
{
    static const std::size_t words = [] {
        std::size_t operands = 0;
        for (const Exercise* exercise : Exercises()) {
            operands = std::max(operands, exercise->operands.size());
        }
        // The extra one is the exercise's name: if the largest exercise took 6 operands, this
        // would be 7.
        return 1 + operands;
    }();
    return words;
}

void SplitWords(std::string_view line, Words& words)
{
    words.Clear();
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (true) {
        // Skipping the whole run of blanks first means no empty word is ever added: "  a   b "
        // gives "a" and "b", and a blank line gives none.
        while (i < n && IsBlank(line[i])) {
            ++i;
        }
        if (i == n) {
            return;
        }
        const std::size_t start = i;
        while (i < n && !IsBlank(line[i])) {
            ++i;
        }
        words.Add(line.substr(start, i - start));
    }
}

bool IsSkippedLine(std::string_view line)
{
    for (const char c : line) {
        if (!IsBlank(c)) {
            // The first character that isn't blank decides, so an indented '#' still marks a
            // comment, while one after a word is ordinary text. A line that is empty or all blanks
            // falls through to true.
            return c == '#';
        }
    }
    return true;
}

Outcome SolveExercise(const Words& words, bool explain, Solution& solution, std::string& error,
                      bool exact)
{
    // A batch passes the same solution and error for each line, so the previous line's working,
    // exact flag and message have to go first.
    solution.working.Clear();
    solution.hasExact = false;
    error.clear();

    const std::span<const std::string_view> kept = words.Kept();
    const Exercise* exercise = kept.empty() ? nullptr : FindExercise(kept[0]);
    if (!exercise) {
        error += "неизвестное упражнение \"";
        AppendEchoedWord(error, kept.empty() ? std::string_view{} : kept[0]);
        error += "\" (ожидается ";
        AppendNamesList(error);
        error += ')';
        return Outcome::NotAnExercise;
    }
    // The name takes one word, so an exercise with two operands needs a count of 3. This has to
    // come before ReadOperands, which looks up each operand's description by position.
    if (words.count - 1 != exercise->operands.size()) {
        error += exercise->name;
        error += ": нужно ";
        AppendCount(error, exercise->operands.size());
        error += ' ';
        error += OperandsWord(exercise->operands.size());
        error += " (";
        for (std::size_t i = 0; i < exercise->operands.size(); ++i) {
            if (i > 0) {
                error += ' ';
            }
            error += exercise->operands[i].name;
        }
        error += "), а не ";
        AppendCount(error, words.count - 1);
        return Outcome::NotAnExercise;
    }
    if (!ReadOperands(*exercise, kept.subspan(1), solution.typed, solution.operands, error)) {
        return Outcome::OperandRefused;
    }
    exercise->solve(solution.operands, solution.working);
    const std::span<const WorkedValue> results = solution.working.Results();
    // Each text is stored at its result's own index, and the Append functions pair names with
    // texts by that index. A result without a value carries its message as its text.
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i].hasValue) {
            solution.resultTexts[i] = ResultText(results[i].value);
        } else {
            solution.resultTexts[i] = results[i].message;
        }
    }
    if (explain) {
        const std::span<const WorkedValue> steps = solution.working.Steps();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            solution.stepTexts[i] = ResultText(steps[i].value);
        }
        // The working of the very values solve gave, told as the dialogs' window tells it.
        solution.workingLines = WorkingLines(*exercise, solution.typed, solution.working);
    }
    if (exact) {
        // The texts without the sign that ReadOperands took off them.
        std::vector<ExactOperand> operands;
        // kept[0] is the name, so operand i is word i + 1. The sign test must stay the same as in
        // ReadOperands, since the minus is passed separately: "-3" becomes the text "3", minus
        // true and magnitude 3.
        for (std::size_t i = 0; i + 1 < kept.size() && i < solution.typed.size(); ++i) {
            std::string_view text = kept[i + 1];
            if (exercise->operands[i].hasSign && !text.empty() &&
                (text.front() == '-' || text.front() == '+'))
                text.remove_prefix(1);
            operands.push_back({text, solution.typed[i].minus, solution.typed[i].magnitude});
        }
        solution.exact = SolveExact(*exercise, operands, solution.working);
        solution.hasExact = true;
    }
    return Outcome::Solved;
}

void AppendShortest(std::string& out, double value)
{
    if (std::isnan(value)) {
        out += "nan";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-inf" : "inf";
        return;
    }
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // at most 24 characters, so 32 are enough. Infinities and NaN are handled above to give them
    // fixed spellings; a NaN's sign is dropped.
    char digits[32];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// All the values share one line, separated by tabs, as in "x = 2", tab, "y = 3". The working and
// the exact notes follow on lines indented by two spaces, which sets them apart from the answer
// line.
void AppendPlain(std::string& out, const Solution& solution, bool explain)
{
    const std::span<const WorkedValue> results = solution.working.Results();
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (i > 0) {
            out += '\t';
        }
        out += results[i].name;
        out += " = ";
        out += solution.resultTexts[i];
    }
    if (solution.hasExact) {
        for (const ExactValue& value : solution.exact.values) {
            out += '\t';
            AppendPlainText(out, value.name + " = " + value.text);
        }
    }
    out += '\n';
    // The working holds only numbers the program formatted and its own words; it goes to the
    // terminal escaped all the same, as everything the program writes there.
    const auto appendIndented = [&out](const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            out += "  ";
            AppendPlainText(out, line);
            out += '\n';
        }
    };
    if (explain) {
        appendIndented(solution.workingLines);
    }
    if (solution.hasExact) {
        appendIndented(solution.exact.notes);
    }
}

// Writes one object and ends it with a line break. The line number must not be negative, since it
// is converted to an unsigned count.
void AppendJson(std::string& out, long line, const Words& words, const Solution& solution,
                bool explain)
{
    const std::span<const std::string_view> kept = words.Kept();
    out += "{\"line\": ";
    AppendCount(out, static_cast<std::size_t>(line));
    out += ", \"exercise\": ";
    AppendJsonString(out, kept[0]);
    out += ", \"operands\": [";
    for (std::size_t i = 1; i < kept.size(); ++i) {
        if (i > 1) {
            out += ", ";
        }
        AppendJsonString(out, kept[i]);
    }
    out += "], \"results\": {";
    const std::span<const WorkedValue> results = solution.working.Results();
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (i > 0) {
            out += ", ";
        }
        AppendJsonString(out, results[i].name);
        out += ": ";
        AppendJsonString(out, solution.resultTexts[i]);
    }
    out += "}, \"values\": {";
    // The index can't decide the comma here, because results without a value are skipped: if the
    // first one is skipped, the second must still start without a comma.
    bool first = true;
    for (const WorkedValue& result : results) {
        if (!result.hasValue) {
            continue;
        }
        if (!first) {
            out += ", ";
        }
        first = false;
        AppendJsonString(out, result.name);
        // Values are written as quoted strings because JSON numbers have no form for "nan" or
        // "inf".
        out += ": \"";
        AppendShortest(out, result.value);
        out += '"';
    }
    out += '}';
    if (explain) {
        out += ", \"explain\": {";
        const std::span<const WorkedValue> steps = solution.working.Steps();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (i > 0) {
                out += ", ";
            }
            AppendJsonString(out, steps[i].name);
            out += ": {\"text\": ";
            AppendJsonString(out, solution.stepTexts[i]);
            out += ", \"value\": \"";
            AppendShortest(out, steps[i].value);
            out += "\"}";
        }
        out += "}, \"working\": [";
        for (std::size_t i = 0; i < solution.workingLines.size(); ++i) {
            if (i > 0) {
                out += ", ";
            }
            AppendJsonString(out, solution.workingLines[i]);
        }
        out += ']';
    }
    // Depends on the solution's own flag rather than on a parameter, so the key is present only
    // when an exact solve was run for this exercise.
    if (solution.hasExact) {
        out += ", \"exact\": {\"values\": {";
        for (std::size_t i = 0; i < solution.exact.values.size(); ++i) {
            if (i > 0) {
                out += ", ";
            }
            AppendJsonString(out, solution.exact.values[i].name);
            out += ": ";
            AppendJsonString(out, solution.exact.values[i].text);
        }
        out += "}, \"notes\": [";
        for (std::size_t i = 0; i < solution.exact.notes.size(); ++i) {
            if (i > 0) {
                out += ", ";
            }
            AppendJsonString(out, solution.exact.notes[i]);
        }
        out += "]}";
    }
    out += "}\n";
}

// Shares the "line" key with AppendJson; a reader tells a refusal by "error" standing in place of
// "exercise" and "results".
void AppendJsonError(std::string& out, long line, std::string_view error)
{
    out += "{\"line\": ";
    AppendCount(out, static_cast<std::size_t>(line));
    out += ", \"error\": ";
    AppendJsonString(out, error);
    out += "}\n";
}
