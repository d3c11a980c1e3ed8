#pragma once

#include "calculators/Exact.h"
#include "calculators/Exercise.h"
#include "calculators/WorkingText.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The calculators' exercises on the command line: reading an exercise's words by its
// description in the registry, solving it with the calculator's own arithmetic, and writing its
// results as the dialogs show them.

// The exercises in the order the command line lists them, in its help and its messages.
std::span<const Exercise* const> ListedExercises();

// The most words that one exercise takes: its name and the operands of the longest.
std::size_t MaxWords();

// The words of one exercise: its name, then its operand texts. A line may have more words than
// any exercise takes; only the first MaxWords() are kept, but all are counted.
struct Words
{
    std::vector<std::string_view> items;
    std::size_t count = 0;
    std::size_t limit = MaxWords();

    void Clear()
    {
        items.clear();
        count = 0;
    }
    void Add(std::string_view word)
    {
        if (items.size() < limit) {
            items.push_back(word);
        }
        ++count;
    }
    std::span<const std::string_view> Kept() const { return items; }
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

// One solved exercise: its working and, beside each value, the text a dialog shows for it. Kept
// and reused from one line to the next, so that its buffers allocate only once.
struct Solution
{
    std::vector<TypedOperand> typed; // each magnitude and whether "-" came before it
    std::vector<double> operands;    // signed, in typing order
    Working working;
    std::array<std::string, std::tuple_size_v<decltype(Working::results)>> resultTexts;
    std::array<std::string, std::tuple_size_v<decltype(Working::steps)>> stepTexts;
    // With explain: the working as the "Ход решения" window shows it (WorkingLines).
    std::vector<std::string> workingLines;
    // With exact: the exact values and notes, from the operands' texts.
    bool hasExact = false;
    ExactWorking exact;
};

// Solves one exercise: words[0] names it, the others are its operand texts. An operand is an
// optional sign "-" or "+" followed by a magnitude read as a dialog's field reads it, with that
// calculator's bounds (an operand without a sign pair takes its whole text as the magnitude). A
// refused exercise has every reason in error, in operand order; nothing is computed then. An
// unknown name is quoted in error cut to a few dozen characters, and unescaped. With explain,
// the texts of the steps and the lines of the working are written too; with exact, the exact
// working from the operands' texts.
Outcome SolveExercise(const Words& words, bool explain, Solution& solution, std::string& error,
                      bool exact = false);

// "NAME = text" pairs separated by tabs, and a line end; with the exact working, its values as
// more pairs after the six-digit ones. With explain, the lines of the working follow, each
// indented by two blanks, and then the exact working's notes, indented alike.
void AppendPlain(std::string& out, const Solution& solution, bool explain);

// One JSON object and a line end: the line number, the exercise, its operand texts, the result
// texts, the values as shortest round-trip texts and, with explain, the steps ("explain": each
// as its text and its shortest round-trip text) and the lines of the working ("working"); with
// the exact working, "exact": {"values": {NAME: text}, "notes": [...]}.
void AppendJson(std::string& out, long line, const Words& words, const Solution& solution,
                bool explain);

// {"line": N, "error": "..."} and a line end.
void AppendJsonError(std::string& out, long line, std::string_view error);

// The shortest text that reads back as the same double; "inf", "-inf" and "nan" for the others.
void AppendShortest(std::string& out, double value);
