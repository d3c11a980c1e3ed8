#pragma once

#include "calculators/Exercise.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The exact answer of an exercise, beside the six digits: computed on rationals from the texts
// the user typed ("0.1" is 1/10), in fractions, radicals and complex numbers, with what the
// double arithmetic changed. GMP stays inside the module (calculators/Exact.cpp,
// calculators/ExactNumber.h): a source that includes gmpxx.h under mingw gets the C runtime's
// sqrt for std::sqrt, which the calculators' arithmetic must not. The "Точно" section of the
// working window, the clipboard and the command line's --exact and JSON take their lines from here.

// One operand as its field held it when the calculator read it: its text, whether "--" was
// pressed, and the magnitude that the calculator's member held after the read. Where the two
// disagree, the value did not come from the text.
struct ExactOperand
{
    std::string_view text;
    bool minus;
    double magnitude;
};

// One exact value: its name as the working names it, its text, and the double nearest to it
// where it is a real number that a double can hold.
struct ExactValue
{
    std::string name;
    std::string text;
    std::optional<double> approximation;
};

struct ExactWorking
{
    std::vector<ExactValue> values;
    // What the values do not say: why there is no exact answer, a linear equation, a singular
    // system's solutions, what rounding changed.
    std::vector<std::string> notes;
    // The values whose double, in the working or in a result field, shows other digits.
    std::vector<std::string> changedByRounding;
};

// The exact working of an exercise whose double working is given: every operand taken from its
// text, then the exercise's hook, then each value compared with the double of the same name.
ExactWorking SolveExact(const Exercise& exercise, std::span<const ExactOperand> operands,
                        const Working& working);

// One line per value ("X1 = (3 + √5)/2"), then the notes.
std::vector<std::string> ExactLines(const ExactWorking& exact);

// The exact results in one line for the clipboard: "Точно: X1 = (3 + √5)/2; X2 = (3 − √5)/2",
// the values that are steps of the working left out; where there is no value, the first note.
// Empty where the exercise has no exact working.
std::string ExactAnswerLine(const Exercise& exercise, const ExactWorking& exact);

// The heading of the exact section in the working.
inline constexpr std::string_view kExactHeading = "Точно";
