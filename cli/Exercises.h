#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The five exercises of the command line: reading an exercise's words, solving it with the
// calculators' own arithmetic, and writing its results as the dialogs show them.

// The most words an exercise takes: system4 and its twenty operands.
constexpr std::size_t kMaxWords = 21;

// One named value of a solution: a result field, or an intermediate value of --explain.
struct NamedValue
{
    std::string_view name;
    std::string text; // what the dialog shows: a result text, a message, or empty
    bool hasValue;    // false for a message and for an empty field
    double value;     // the double behind the text
};

// The results of one exercise in the order of its result fields, and what led to them. Kept and
// reused from one line to the next, so that its texts allocate only once.
struct Solution
{
    std::array<NamedValue, 5> results;
    std::size_t resultCount = 0;
    std::array<NamedValue, 15> steps;
    std::size_t stepCount = 0;
};

// The words of one exercise: its name, then its operand texts. A line may have more words than
// any exercise takes; only the first kMaxWords are kept, but all are counted.
struct Words
{
    std::array<std::string_view, kMaxWords> items;
    std::size_t count = 0;

    void Add(std::string_view word)
    {
        if (count < kMaxWords) {
            items[count] = word;
        }
        ++count;
    }
    std::span<const std::string_view> Kept() const
    {
        return {items.data(), count < kMaxWords ? count : kMaxWords};
    }
};

// Splits a line at blanks and tabs.
void SplitWords(std::string_view line, Words& words);

// True for a line that holds no exercise: blank, or a comment whose first non-blank is "#".
bool IsSkippedLine(std::string_view line);

// What became of one exercise.
enum class Outcome
{
    Solved,
    OperandRefused, // an operand is not a number, or out of its calculator's bounds
    NotAnExercise,  // an unknown exercise, or the wrong number of operands
};

// Solves one exercise: words[0] names it, the others are its operand texts. An operand is an
// optional sign "-" or "+" followed by a magnitude read as a dialog's field reads it, with that
// calculator's bounds (M of the root takes no sign). A refused exercise has every reason in error,
// in operand order; nothing is computed then. An unknown name is quoted in error cut to a few
// dozen characters, and unescaped. With explain, the intermediate values are recorded too.
Outcome SolveExercise(const Words& words, bool explain, Solution& solution, std::string& error);

// "NAME = text" pairs separated by tabs, and a line end. With explain, a second line indented by
// two blanks gives each intermediate value as "NAME = text (shortest)"; none for power.
void AppendPlain(std::string& out, const Solution& solution, bool explain);

// One JSON object and a line end: the line number, the exercise, its operand texts, the result
// texts, the values as shortest round-trip texts and, with explain, the intermediate values.
void AppendJson(std::string& out, long line, const Words& words, const Solution& solution,
                bool explain);

// {"line": N, "error": "..."} and a line end.
void AppendJsonError(std::string& out, long line, std::string_view error);

// The shortest text that reads back as the same double; "inf", "-inf" and "nan" for the others.
void AppendShortest(std::string& out, double value);
