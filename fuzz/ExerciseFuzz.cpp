// Every exercise of the registry on any operands: the first line names the exercise as the
// command line does ("power"), the rest are its operands, raw or from the form's fields and sign
// pairs (FuzzSupport.h). A seed so keeps its exercise whatever calculators come before it in the
// registry; an input whose first line names none is passed over. Checked alike for every
// exercise:
// - its result fields are always the same ones, in the same order;
// - either every result is a number, whose text is a result text (a not-a-number is -1.#IND),
//   or none is: a calculator's message stands in their place, and the other fields are empty;
// - its steps are the ones its description names, every one of them with numbers and fewer
//   before a message, each a value;
// - solving the same operands again, into a working that another exercise has just filled, gives
//   the same working bit for bit;
// - from the form's fields, the command line given them as its words solves to the same working
//   and the same texts, or refuses exactly the fields the dialog refuses (not a number, out of
//   the bounds) with the dialog's messages.
// The arithmetic of each calculator against a second writing of its formula is the arithmetic
// tests' (tests/calculators), over operand sweeps.

#include "FuzzSupport.h"

#include "calculators/Exercise.h"
#include "cli/Exercises.h"
#include "numbers/Messages.h"
#include "numbers/NumberFormat.h"
#include "numbers/ResultText.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool SameValue(const WorkedValue& a, const WorkedValue& b)
{
    return a.name == b.name && a.formula == b.formula && a.hasValue == b.hasValue &&
           fuzz::Bits(a.value) == fuzz::Bits(b.value) && a.message == b.message;
}

bool SameValues(std::span<const WorkedValue> a, std::span<const WorkedValue> b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!SameValue(a[i], b[i])) {
            return false;
        }
    }
    return true;
}

bool SameWorking(const Working& a, const Working& b)
{
    return SameValues(a.Steps(), b.Steps()) && SameValues(a.Results(), b.Results());
}

std::vector<std::string_view> ResultNames(const Working& working)
{
    std::vector<std::string_view> names;
    for (const WorkedValue& result : working.Results()) {
        names.push_back(result.name);
    }
    return names;
}

// The result fields of each exercise, from a solve of operands that are all 1.
const std::vector<std::string_view>& ResultFields(const Exercise& exercise)
{
    static std::map<const Exercise*, std::vector<std::string_view>> fields;
    auto found = fields.find(&exercise);
    if (found == fields.end()) {
        Working working;
        exercise.solve(std::vector<double>(exercise.operands.size(), 1.0), working);
        found = fields.emplace(&exercise, ResultNames(working)).first;
    }
    return found->second;
}

// A result text: at most 13 characters of the formatter's ("-1.23457e-308", "1.#INF").
bool IsResultText(std::string_view text)
{
    return !text.empty() && text.size() <= 13 &&
           text.find_first_not_of("0123456789.+-e#INFD") == std::string_view::npos;
}

template<typename What>
void CheckWorking(const Exercise& exercise, const Working& working, const What& what)
{
    const std::span<const WorkedValue> results = working.Results();
    FUZZ_CHECK(ResultNames(working) == ResultFields(exercise), what() + ": other result fields");
    const bool numbers = results.empty() || results.front().hasValue;
    bool message = false;
    for (const WorkedValue& result : results) {
        const std::string field = what() + ": " + std::string(result.name);
        FUZZ_CHECK(result.hasValue == numbers, field + ": numbers and messages mixed");
        if (result.hasValue) {
            FUZZ_CHECK(result.message.empty(), field + ": a number with a message");
            const std::string text = ResultText(result.value);
            FUZZ_CHECK(IsResultText(text), field + ": the text \"" + text + "\"");
            FUZZ_CHECK(std::isnan(result.value) == (text == "-1.#IND"),
                       field + ": " + fuzz::Describe(result.value) + " shows as " + text);
        } else {
            FUZZ_CHECK(fuzz::Bits(result.value) == 0, field + ": a message with a value");
            FUZZ_CHECK(result.message.empty() || result.message == kNegativeDiscriminant ||
                           result.message == kZeroDeterminant,
                       field + ": the message \"" + std::string(result.message) + "\"");
            message = message || !result.message.empty();
        }
    }
    FUZZ_CHECK(numbers || message, what() + ": empty fields and no message");

    const std::span<const WorkedValue> steps = working.Steps();
    const std::span<const std::string_view> named = exercise.stepNames;
    FUZZ_CHECK(numbers ? steps.size() == named.size() : steps.size() < named.size(),
               what() + ": " + std::to_string(steps.size()) + " steps of " +
                   std::to_string(named.size()));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        FUZZ_CHECK(steps[i].name == named[i] && steps[i].hasValue && steps[i].message.empty(),
                   what() + ": step " + std::to_string(i) + " " + std::string(steps[i].name));
    }
}

// A message with its %1 and %2 filled in, as the dialogs' message box gets it.
std::string Filled(std::string message, const std::string& lower, const std::string& upper)
{
    message.replace(message.find("%1"), 2, lower);
    message.replace(message.find("%2"), 2, upper);
    return message;
}

// The form's fields as the command line's words: each sign pair's pressed button as "-" or
// "+" before the field's text ("+" for neither, which counts the same), a field without a
// sign pair as its text alone.
template<typename What>
void CheckCommandLine(const Exercise& exercise, const fuzz::Operands& operands,
                      const Working& working, const What& what)
{
    std::vector<std::string> texts;
    std::string refusal;
    for (std::size_t k = 0; k < exercise.operands.size(); ++k) {
        const OperandSpec& spec = exercise.operands[k];
        const std::string_view text = operands.text[k];
        texts.push_back(spec.hasSign ? (operands.sign[k] == 1 ? "-" : "+") + std::string(text)
                                     : std::string(text));
        const std::optional<double> magnitude = ParseMagnitude(text);
        if (magnitude && *magnitude >= 0.0 && *magnitude <= spec.max) {
            continue;
        }
        refusal +=
            (refusal.empty() ? "" : "; ") + std::string(spec.name) + ": " +
            (magnitude ? Filled(kNumberOutOfRange, FormatMagnitude(0.0), FormatMagnitude(spec.max))
                       : std::string(kNotANumber));
    }
    Words words;
    words.Add(exercise.name);
    for (const std::string& text : texts) {
        words.Add(text);
    }
    static Solution solution;
    std::string error;
    const Outcome outcome = SolveExercise(words, true, solution, error);
    if (!refusal.empty()) {
        FUZZ_CHECK(outcome == Outcome::OperandRefused && error == refusal,
                   what() + ": the command line says \"" + error + "\", the dialog \"" + refusal +
                       "\"");
        return;
    }
    FUZZ_CHECK(outcome == Outcome::Solved, what() + ": the command line refuses: " + error);
    FUZZ_CHECK(SameWorking(solution.working, working), what() + ": another working on the line");
    for (std::size_t i = 0; i < working.Results().size(); ++i) {
        const WorkedValue& result = working.Results()[i];
        const std::string text =
            result.hasValue ? ResultText(result.value) : std::string(result.message);
        FUZZ_CHECK(solution.resultTexts[i] == text,
                   what() + ": " + std::string(result.name) + " shows " + solution.resultTexts[i]);
    }
    for (std::size_t i = 0; i < working.Steps().size(); ++i) {
        FUZZ_CHECK(solution.stepTexts[i] == ResultText(working.Steps()[i].value),
                   what() + ": step " + std::string(working.Steps()[i].name));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    if (newline == std::string_view::npos) {
        return 0;
    }
    const Exercise* named = FindExercise(input.substr(0, newline));
    if (!named) {
        return 0;
    }
    const Exercise& exercise = *named;
    const std::span<const Exercise* const> exercises = Exercises();
    const std::size_t index = static_cast<std::size_t>(
        std::find(exercises.begin(), exercises.end(), named) - exercises.begin());
    // The operands' bytes, after the name's line.
    data += newline + 1;
    size -= newline + 1;
    std::vector<bool> hasSignPair;
    for (const OperandSpec& operand : exercise.operands) {
        hasSignPair.push_back(operand.hasSign);
    }
    const fuzz::Operands operands = fuzz::ReadOperands(data, size, hasSignPair);
    const auto what = [&] { return std::string(exercise.name) + ", " + operands.Describe(); };

    Working working;
    exercise.solve(operands.value, working);
    CheckWorking(exercise, working, what);

    // Again, after the next exercise has solved the same bytes into the same working.
    const Exercise& other = *exercises[(index + 1) % exercises.size()];
    Working again;
    other.solve(
        fuzz::ReadOperands(data, size, std::vector<bool>(other.operands.size(), true)).value,
        again);
    exercise.solve(operands.value, again);
    FUZZ_CHECK(SameWorking(again, working), what() + ": solved again, another working");

    if (operands.fromForm) {
        CheckCommandLine(exercise, operands, working, what);
    }
    return 0;
}
