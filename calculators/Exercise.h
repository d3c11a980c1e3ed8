#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// An exercise as every front end sees it, without any window: its operands in the order they are
// typed, its results in the order the dialog shows them, and its arithmetic with the working it
// reports. The dialogs, the command line, its help, the tests, the fuzzers and the benchmarks
// all walk the registry of these descriptions (Exercises()), so a calculator is described once.

// The exact working (calculators/Exact.h), which only the exact module needs to see whole.
struct ExactInput;
struct ExactWorking;

// One operand: an optional sign, then a magnitude from 0 to max.
struct OperandSpec
{
    std::string_view name; // "A", "n", "a11", "k1"
    bool hasSign;          // false for the root's M, whose whole text is its magnitude
    double max;
};

// A value the working shows, or a result: its name, how it is found in the working's words, and
// the double the arithmetic actually used, or a message (or nothing) in its place.
struct WorkedValue
{
    std::string_view name;    // "D", "√D", "X1", "Dx"
    std::string_view formula; // "B² − 4·A·C"; empty where the name says it all
    bool hasValue;            // false for a message and for a field left empty
    double value;
    std::string_view message; // instead of a value: the calculator's message, or empty
};

// What one exercise gave: the steps in the order they were computed, then the results in the
// order of the result fields on screen. Fixed in size, so that solving allocates nothing.
struct Working
{
    std::array<WorkedValue, 8> steps{};
    std::size_t stepCount = 0;
    std::array<WorkedValue, 5> results{};
    std::size_t resultCount = 0;

    std::span<const WorkedValue> Steps() const { return {steps.data(), stepCount}; }
    std::span<const WorkedValue> Results() const { return {results.data(), resultCount}; }

    // The result of that name; one with neither a value nor a message where there is none.
    const WorkedValue& Result(std::string_view name) const
    {
        static constexpr WorkedValue kNone{};
        for (const WorkedValue& result : Results()) {
            if (result.name == name)
                return result;
        }
        return kNone;
    }

    void Clear() { stepCount = resultCount = 0; }
    void AddStep(std::string_view name, std::string_view formula, double value)
    {
        steps[stepCount++] = {name, formula, true, value, {}};
    }
    void AddResult(std::string_view name, std::string_view formula, double value)
    {
        results[resultCount++] = {name, formula, true, value, {}};
    }
    // A result field that shows a message, or nothing, instead of a number.
    void AddResultMessage(std::string_view name, std::string_view message)
    {
        results[resultCount++] = {name, {}, false, 0.0, message};
    }
};

struct Exercise
{
    std::string_view name;  // the command line's word: "quadratic", "root"
    std::string_view title; // as the program's menu names it
    // What a sentence calls it, in lower case: "квадратное уравнение", for the journal's rows.
    std::string_view spoken = {};
    // In the order they are typed on the command line and written in the working: a system row by
    // row, each row's coefficients, then its constant. (The dialogs' tab orders are their own.)
    std::span<const OperandSpec> operands;
    // The signed operands in typing order, one for each of operands; fills working anew.
    void (*solve)(std::span<const double> operands, Working& working);
    // The working's words that belong to this exercise alone (calculators/WorkingText.h): the
    // exercise as typed, one line each, from the operands' texts with their signs as typed
    // ("−3", and "−0" for "--" on a zero); and what the working says after its values, from the
    // signed operands and what solve gave. Either may be left out.
    void (*statement)(std::span<const std::string> operands,
                      std::vector<std::string>& lines) = nullptr;
    void (*explain)(std::span<const double> operands, const Working& working,
                    std::vector<std::string>& lines) = nullptr;
    // For the command line's help, in Russian: what the exercise finds, naming its results
    // ("корни X1, X2 уравнения A·x² + B·x + C = 0").
    std::string_view summary = {};
    // The names of the steps solve reports, in their order, when it gets to the results; a
    // message in place of the results comes after fewer of them. Empty where there are none.
    std::span<const std::string_view> stepNames = {};
    // Where the command line lists the exercise, in its help and its messages: 1 for the first.
    int helpOrder = 0;
    // The texts its result fields may show in place of numbers ("Дискриминант меньше нуля!");
    // empty where there are none.
    std::span<const std::string_view> messages = {};
    // The exact answer from the operands as rationals and the double working (calculators/
    // Exact.h): its values and notes added to out. Left out, the exercise has none.
    void (*exact)(const ExactInput& input, ExactWorking& out) = nullptr;
};

// Every exercise, in the order of the program's menu.
std::span<const Exercise* const> Exercises();

// The exercise of that name, or null.
const Exercise* FindExercise(std::string_view name);

// The operand of that name, or null.
const OperandSpec* FindOperand(const Exercise& exercise, std::string_view name);
