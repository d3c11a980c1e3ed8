#include "calculators/WorkingText.h"

#include "numbers/NumberFormat.h"
#include "numbers/ResultText.h"
#include "numbers/SignedValue.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// Several bytes long in UTF-8, so code that skips it uses kMinus.size(), not 1.
constexpr std::string_view kMinus = "−";

// A name is replaced only where it stands as a word of its own: "A" in "2·A", not in "Dx".
bool IsWordByte(char c)
{
    // The bytes of "·", "√" and "−" fall outside these ranges, so a name directly after one of
    // them still starts a word.
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string WithMinusSign(std::string text)
{
    // Only a leading hyphen is the number's sign; one further in, as in an exponent, stays.
    if (!text.empty() && text[0] == '-')
        text.replace(0, 1, kMinus);
    return text;
}

bool IsNegativeText(std::string_view text)
{
    return text.starts_with(kMinus) || text.starts_with('-');
}

// Words in place of a formula ("столбец x заменён свободными членами"): anything in Cyrillic.
bool IsDescription(std::string_view formula)
{
    // In UTF-8 the Russian letters begin with 0xD0 or 0xD1, and neither byte occurs in "−", "·" or
    // "√", so a formula with those signs is not taken for words.
    return std::any_of(formula.begin(), formula.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == 0xD0 || byte == 0xD1;
    });
}

// A value the working has named so far, with the text that is put in for its name.
struct Known
{
    // Refers to characters held elsewhere, which must outlive the entry; the text is the entry's
    // own.
    std::string_view name;
    std::string text;
};

// The formula with every known name replaced by its number, the longest name first ("√D"
// before "D", "1/N" before "N"); a negative number gets parentheses unless it has them already.
std::string Substitute(std::string_view formula, const std::vector<Known>& known)
{
    std::string out;
    std::size_t i = 0;
    // Each number goes straight to out and the scan resumes after the name, so inserted text is
    // never searched for names again. With a11 = −3, "2·a11" becomes "2·(−3)".
    while (i < formula.size()) {
        const Known* best = nullptr;
        if (i == 0 || !IsWordByte(formula[i - 1])) {
            for (const Known& k : known) {
                const std::size_t end = i + k.name.size();
                // An empty name would match everywhere without moving i forward, and the loop
                // would not end.
                if (k.name.empty() || !formula.substr(i).starts_with(k.name) ||
                    (end < formula.size() && IsWordByte(formula[end])))
                    continue;
                // Strictly longer, so of two entries with the same name the earlier one wins.
                if (!best || k.name.size() > best->name.size())
                    best = &k;
            }
        }
        if (!best) {
            out += formula[i++];
            continue;
        }
        const std::size_t end = i + best->name.size();
        // Only parentheses touching the name on both sides count: for D = −2, "(D)" gives "(−2)",
        // but "(D + 1)" gives "((−2) + 1)".
        const bool enclosed =
            i > 0 && formula[i - 1] == '(' && end < formula.size() && formula[end] == ')';
        if (IsNegativeText(best->text) && !enclosed)
            out += "(" + best->text + ")";
        else
            out += best->text;
        i = end;
    }
    return out;
}

// How many characters a formula and its numbers may have together and still be written both.
constexpr std::size_t kReadableLine = 240;

std::size_t CodePoints(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The words a formula begins with in parentheses, which say what the value is ("(столбец x
// заменён свободными членами) k1·(…)"), and the formula after them; words alone in place of a
// formula are all words.
std::pair<std::string_view, std::string_view> SplitDescription(std::string_view formula)
{
    if (formula.starts_with('(')) {
        const std::size_t close = formula.find(") ");
        if (close != std::string_view::npos && IsDescription(formula.substr(1, close - 1)))
            return {formula.substr(1, close - 1), formula.substr(close + 2)};
    }
    if (IsDescription(formula))
        return {formula, {}};
    return {{}, formula};
}

std::string ValueLine(const WorkedValue& value, const std::vector<Known>& known)
{
    std::string line(value.name);
    const auto [words, formula] = SplitDescription(value.formula);
    if (!words.empty()) {
        line += " (";
        line += words;
        line += ')';
    }
    if (words.empty() || !formula.empty()) {
        // Without a formula the name may itself be one: "√D = √1", "1/N = 1/3".
        const std::string_view expression = formula.empty() ? value.name : formula;
        const std::string numbers = Substitute(expression, known);
        // A formula with its numbers too long to read as one line (a 4×4 determinant's
        // expansion) gives the numbers alone, which say the same with the operands put in.
        const bool both = CodePoints(expression) + CodePoints(numbers) <= kReadableLine;
        if (!formula.empty() && (both || numbers == expression)) {
            line += " = ";
            line += formula;
        }
        if (numbers != expression) {
            line += " = ";
            line += numbers;
        }
    }
    line += " = ";
    line += FormulaNumber(value.value);
    return line;
}

bool SameValue(double a, double b)
{
    // Compares bits, so a NaN matches its own copy, which == would deny, while 0 and −0 differ.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The step that a result only gives another name ("Det" is "D"), or null.
const WorkedValue* StepRenamed(const WorkedValue& result, const Working& working)
{
    if (!result.hasValue || result.formula.empty())
        return nullptr;
    for (const WorkedValue& step : working.Steps()) {
        // The value must match as well as the name; otherwise leaving the result out would hide a
        // number that the step's line does not show.
        if (step.hasValue && step.name == result.formula && SameValue(step.value, result.value))
            return &step;
    }
    return nullptr;
}

std::vector<std::string> OperandTexts(std::span<const TypedOperand> typed)
{
    std::vector<std::string> texts;
    texts.reserve(typed.size());
    for (const TypedOperand& operand : typed)
        texts.push_back(OperandText(operand));
    return texts;
}

// Each message of the result fields once, however many fields show it.
void AppendMessage(std::string_view message, std::vector<std::string>& lines,
                   std::vector<std::string_view>& shown)
{
    // Compared by text, not by field. The list holds views, so the messages must outlive it.
    if (message.empty() || std::find(shown.begin(), shown.end(), message) != shown.end())
        return;
    shown.push_back(message);
    lines.emplace_back(message);
}

std::vector<std::string> Statement(const Exercise& exercise, const std::vector<std::string>& texts)
{
    std::vector<std::string> lines;
    if (exercise.statement)
        exercise.statement(texts, lines);
    return lines;
}

} // namespace

std::vector<double> SignedOperands(std::span<const TypedOperand> typed)
{
    std::vector<double> values;
    values.reserve(typed.size());
    // Keeps the order of typed: solve receives bare numbers and can tell them apart only by
    // position.
    for (const TypedOperand& operand : typed)
        values.push_back(SignedValue(operand.magnitude, operand.minus ? 1 : 0));
    return values;
}

void SolveTyped(const Exercise& exercise, std::span<const TypedOperand> typed, Working& working)
{
    exercise.solve(SignedOperands(typed), working);
}

std::vector<std::string> WorkingLines(const Exercise& exercise, std::span<const TypedOperand> typed,
                                      const Working& working)
{
    const std::vector<std::string> texts = OperandTexts(typed);
    std::vector<std::string> lines = Statement(exercise, texts);

    std::vector<Known> known;
    // Names and texts are paired by index, so typed must follow the order of exercise.operands.
    for (std::size_t i = 0; i < texts.size() && i < exercise.operands.size(); ++i)
        known.push_back({exercise.operands[i].name, texts[i]});
    std::vector<std::string_view> shown;
    for (const WorkedValue& step : working.Steps()) {
        // A step without a value adds no name, so a later formula that mentions it keeps the
        // letters.
        if (!step.hasValue) {
            AppendMessage(step.message, lines, shown);
            continue;
        }
        lines.push_back(ValueLine(step, known));
        // Added only after its own line is built; otherwise "√D" without a formula would be
        // replaced by its own result instead of becoming "√1".
        known.push_back({step.name, FormulaNumber(step.value)});
    }
    for (const WorkedValue& result : working.Results()) {
        if (!result.hasValue) {
            AppendMessage(result.message, lines, shown);
            continue;
        }
        // The step's line already shows this value. The result's own name does not become known
        // either.
        if (StepRenamed(result, working))
            continue;
        lines.push_back(ValueLine(result, known));
        known.push_back({result.name, FormulaNumber(result.value)});
    }
    if (exercise.explain)
        exercise.explain(SignedOperands(typed), working, lines);
    return lines;
}

std::vector<std::string> AnswerLines(const Exercise& exercise, std::span<const TypedOperand> typed,
                                     const Working& working)
{
    std::vector<std::string> lines = Statement(exercise, OperandTexts(typed));
    std::vector<std::string_view> shown;
    for (const WorkedValue& result : working.Results()) {
        if (!result.hasValue) {
            AppendMessage(result.message, lines, shown);
            continue;
        }
        // A renamed result goes under its step's name, "D" rather than "Det", to agree with the
        // full working.
        const WorkedValue* step = StepRenamed(result, working);
        std::string line(step ? step->name : result.name);
        line += " = ";
        line += FormulaNumber(result.value);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string WithAsciiMinus(std::string text)
{
    for (std::size_t at = text.find(kMinus); at != std::string::npos;
         at = text.find(kMinus, at + 1))
        text.replace(at, kMinus.size(), "-");
    return text;
}

std::string JoinLines(std::span<const std::string> lines)
{
    // No lines give an empty text, without a lone line break.
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

std::string FormulaNumber(double value)
{
    // The text is rounded for display while the arithmetic used the full double, so recomputing
    // from the numbers shown may differ in the last digits.
    return WithMinusSign(ResultText(value));
}

std::string OperandText(const TypedOperand& operand)
{
    const std::string magnitude = FormatMagnitude(operand.magnitude);
    // A magnitude below 0 is left in its member by a failed range check, and used as it is.
    const bool negativeMagnitude = IsNegativeText(magnitude);
    std::string text = WithMinusSign(magnitude);
    if (!operand.minus)
        return text;
    // With "--" pressed, 3 gives "−3" and a magnitude of −3 gives "−(−3)", which keeps both signs
    // visible.
    return negativeMagnitude ? std::string(kMinus) + "(" + text + ")" : std::string(kMinus) + text;
}

// The operand must already carry "−": a plain hyphen would be taken for a positive term and follow
// a plus. A later "−(−3)" becomes " − (−3)".
void AppendTerm(std::string& out, std::string_view operand, std::string_view unknown, bool first)
{
    if (first) {
        out += operand;
    } else if (operand.starts_with(kMinus)) {
        out += " − ";
        out += operand.substr(kMinus.size());
    } else {
        out += " + ";
        out += operand;
    }
    if (!unknown.empty()) {
        out += "·";
        out += unknown;
    }
}

void SystemStatement(std::span<const std::string> operands, std::vector<std::string>& lines)
{
    // n unknowns take n rows of n coefficients and a constant: x, y, z, and m for the fourth.
    constexpr std::string_view kUnknowns[] = {"x", "y", "z", "m"};
    std::size_t n = 1;
    // Finds the largest n whose n·(n + 1) operands are all present: 12 operands give 3, and 20
    // give 4. The second test keeps n within kUnknowns.
    while ((n + 1) * (n + 2) <= operands.size() && n < std::size(kUnknowns))
        ++n;
    lines.emplace_back("Система уравнений:");
    // Writes complete rows only, so an incomplete last row is left out and typed[n] is always
    // there.
    for (std::size_t row = 0; (row + 1) * (n + 1) <= operands.size(); ++row) {
        const std::span<const std::string> typed = operands.subspan(row * (n + 1), n + 1);
        std::string line;
        for (std::size_t j = 0; j < n; ++j)
            AppendTerm(line, typed[j], kUnknowns[j], j == 0);
        line += " = ";
        line += typed[n];
        lines.push_back(std::move(line));
    }
}

void CramerNote(std::span<const double>, const Working& working, std::vector<std::string>& lines)
{
    for (const WorkedValue& step : working.Steps()) {
        // The first step named exactly "D" that has a value decides; without one nothing is added.
        if (step.name != "D" || !step.hasValue)
            continue;
        // Also true for −0. A NaN fails this comparison and needs the test below.
        if (step.value == 0)
            lines.emplace_back(
                "Правило Крамера неприменимо: при D = 0 у системы нет единственного решения.");
        else if (std::isnan(step.value))
            lines.emplace_back("Правило Крамера неприменимо: определитель D — не число.");
        return;
    }
}
