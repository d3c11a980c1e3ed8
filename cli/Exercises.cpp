#include "cli/Exercises.h"

#include "calculators/Conventions.h"
#include "calculators/Power.h"
#include "calculators/Quadratic.h"
#include "calculators/Root.h"
#include "calculators/System3.h"
#include "calculators/System4.h"
#include "cli/Json.h"
#include "cli/Text.h"
#include "numbers/MagnitudeParse.h"
#include "numbers/Messages.h"
#include "numbers/NumberFormat.h"
#include "numbers/ResultText.h"
#include "numbers/SignedValue.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace {

enum class Kind
{
    Quadratic,
    Power,
    Root,
    System3,
    System4
};

struct CliExercise
{
    std::string_view name;
    Kind kind;
    std::span<const std::string_view> operands; // in the order they are typed
    double upperBound;
    bool firstUnsigned; // the root's M: its whole text is the magnitude
};

// clang-format off
constexpr std::string_view kQuadraticOperands[] = {"A", "B", "C"};
constexpr std::string_view kPowerOperands[]     = {"A", "n"};
constexpr std::string_view kRootOperands[]      = {"M", "N"};
constexpr std::string_view kSystem3Operands[]   = {"a11", "a12", "a13", "k1",
                                                   "a21", "a22", "a23", "k2",
                                                   "a31", "a32", "a33", "k3"};
constexpr std::string_view kSystem4Operands[]   = {"a11", "a12", "a13", "a14", "k1",
                                                   "a21", "a22", "a23", "a24", "k2",
                                                   "a31", "a32", "a33", "a34", "k3",
                                                   "a41", "a42", "a43", "a44", "k4"};

constexpr CliExercise kExercises[] = {
    {"quadratic", Kind::Quadratic, kQuadraticOperands, kMaxCoefficient, false},
    {"power",     Kind::Power,     kPowerOperands,     kMaxMagnitude, false},
    {"root",      Kind::Root,      kRootOperands,      kMaxMagnitude, true},
    {"system3",   Kind::System3,   kSystem3Operands,   kMaxMagnitude, false},
    {"system4",   Kind::System4,   kSystem4Operands,   kMaxMagnitude, false},
};
// clang-format on

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

const CliExercise* FindCliExercise(std::string_view name)
{
    for (const CliExercise& exercise : kExercises) {
        if (exercise.name == name) {
            return &exercise;
        }
    }
    return nullptr;
}

// A message with its %1 and %2 filled in, as the dialogs' message box gets it.
std::string FillBounds(std::string_view message, std::string_view lower, std::string_view upper)
{
    std::string out;
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] == '%' && i + 1 < message.size() &&
            (message[i + 1] == '1' || message[i + 1] == '2')) {
            out += message[++i] == '1' ? lower : upper;
        } else {
            out += message[i];
        }
    }
    return out;
}

void AppendCount(std::string& out, std::size_t count)
{
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, count).ptr);
}

// Reads the operands into signed values; on any failure appends every reason to error.
bool ReadOperands(const CliExercise& exercise, std::span<const std::string_view> texts,
                  std::span<double> values, std::string& error)
{
    bool ok = true;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::string_view text = texts[i];
        int signIndex = 0;
        if (!(exercise.firstUnsigned && i == 0) && !text.empty() &&
            (text.front() == '-' || text.front() == '+')) {
            signIndex = text.front() == '-' ? 1 : 0;
            text.remove_prefix(1);
        }
        const std::optional<double> magnitude = ParseMagnitude(text);
        const bool inRange = magnitude && *magnitude >= 0.0 && *magnitude <= exercise.upperBound;
        if (!inRange) {
            if (!ok) {
                error += "; ";
            }
            ok = false;
            error += exercise.operands[i];
            error += ": ";
            if (!magnitude) {
                error += kNotANumber;
            } else {
                error += FillBounds(kNumberOutOfRange, FormatMagnitude(0.0),
                                    FormatMagnitude(exercise.upperBound));
            }
            continue;
        }
        values[i] = SignedValue(*magnitude, signIndex);
    }
    return ok;
}

void Set(NamedValue& slot, std::string_view name, double value)
{
    slot.name = name;
    slot.text = ResultText(value);
    slot.hasValue = true;
    slot.value = value;
}

void SetText(NamedValue& slot, std::string_view name, std::string_view text)
{
    slot.name = name;
    slot.text = text;
    slot.hasValue = false;
    slot.value = 0.0;
}

void AddResult(Solution& solution, std::string_view name, double value)
{
    Set(solution.results[solution.resultCount++], name, value);
}

void AddResultText(Solution& solution, std::string_view name, std::string_view text)
{
    SetText(solution.results[solution.resultCount++], name, text);
}

void AddStep(Solution& solution, std::string_view name, double value)
{
    Set(solution.steps[solution.stepCount++], name, value);
}

void SolveQuadraticExercise(const double* v, bool explain, Solution& solution)
{
    const double a = v[0], b = v[1], c = v[2];
    QuadraticSteps steps{};
    const QuadraticRoots roots = SolveQuadratic(a, b, c, explain ? &steps : nullptr);
    if (explain) {
        AddStep(solution, "D", steps.discriminant);
        if (!roots.negativeDiscriminant) {
            AddStep(solution, "√D", steps.root);
        }
    }
    if (roots.negativeDiscriminant) {
        AddResultText(solution, "X1", kNegativeDiscriminant);
        AddResultText(solution, "X2", kNegativeDiscriminant);
        return;
    }
    AddResult(solution, "X1", roots.x1);
    AddResult(solution, "X2", roots.x2);
}

void SolveRootExercise(const double* v, bool explain, Solution& solution)
{
    RootSteps steps{};
    const double k = RootOfDegree(v[0], v[1], explain ? &steps : nullptr);
    if (explain) {
        AddStep(solution, "1/N", steps.exponent);
    }
    AddResult(solution, "K", k);
}

void SolveSystem3Exercise(const double* v, bool explain, Solution& solution)
{
    // Each row is typed as its three coefficients, then its constant.
    const std::array<std::array<double, 3>, 3> a = {
        {{v[0], v[1], v[2]}, {v[4], v[5], v[6]}, {v[8], v[9], v[10]}}};
    const std::array<double, 3> k = {v[3], v[7], v[11]};
    System3Steps steps{};
    const System3Solution s = SolveSystem3(a, k, explain ? &steps : nullptr);
    if (explain) {
        AddStep(solution, "M1", steps.m1);
        AddStep(solution, "M2", steps.m2);
        AddStep(solution, "M3", steps.m3);
        AddStep(solution, "Det", steps.det);
        if (!s.zeroDeterminant) {
            AddStep(solution, "P", steps.p);
            AddStep(solution, "Q", steps.q);
            AddStep(solution, "R", steps.r);
            AddStep(solution, "S", steps.s);
            AddStep(solution, "NX", steps.nx);
            AddStep(solution, "NY", steps.ny);
            AddStep(solution, "NZ", steps.nz);
        }
    }
    if (s.zeroDeterminant) {
        AddResultText(solution, "Det", kZeroDeterminant);
        AddResultText(solution, "X", "");
        AddResultText(solution, "Y", "");
        AddResultText(solution, "Z", "");
        return;
    }
    AddResult(solution, "Det", s.det);
    AddResult(solution, "X", s.x);
    AddResult(solution, "Y", s.y);
    AddResult(solution, "Z", s.z);
}

void SolveSystem4Exercise(const double* v, bool explain, Solution& solution)
{
    const std::array<std::array<double, 4>, 4> a = {{{v[0], v[1], v[2], v[3]},
                                                     {v[5], v[6], v[7], v[8]},
                                                     {v[10], v[11], v[12], v[13]},
                                                     {v[15], v[16], v[17], v[18]}}};
    const std::array<double, 4> k = {v[4], v[9], v[14], v[19]};
    System4Steps steps{};
    const System4Solution s = SolveSystem4(a, k, explain ? &steps : nullptr);
    if (explain) {
        const Determinant4Steps& d = steps.det;
        AddStep(solution, "m12", d.m12);
        AddStep(solution, "m13", d.m13);
        AddStep(solution, "m14", d.m14);
        AddStep(solution, "m23", d.m23);
        AddStep(solution, "m24", d.m24);
        AddStep(solution, "m34", d.m34);
        AddStep(solution, "C1", d.c1);
        AddStep(solution, "C2", d.c2);
        AddStep(solution, "C3", d.c3);
        AddStep(solution, "C4", d.c4);
        AddStep(solution, "Det", d.det);
        if (!s.zeroDeterminant) {
            AddStep(solution, "NX", steps.nx);
            AddStep(solution, "NY", steps.ny);
            AddStep(solution, "NZ", steps.nz);
            AddStep(solution, "NM", steps.nm);
        }
    }
    if (s.zeroDeterminant) {
        AddResultText(solution, "Det", kZeroDeterminant);
        AddResultText(solution, "X", "");
        AddResultText(solution, "Y", "");
        AddResultText(solution, "Z", "");
        AddResultText(solution, "M", "");
        return;
    }
    AddResult(solution, "Det", s.det);
    AddResult(solution, "X", s.x);
    AddResult(solution, "Y", s.y);
    AddResult(solution, "Z", s.z);
    AddResult(solution, "M", s.m);
}

void AppendNamesList(std::string& out)
{
    for (std::size_t i = 0; i < std::size(kExercises); ++i) {
        if (i > 0) {
            out += i + 1 == std::size(kExercises) ? " or " : ", ";
        }
        out += kExercises[i].name;
    }
}

} // namespace

void SplitWords(std::string_view line, Words& words)
{
    words.count = 0;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (true) {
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
            return c == '#';
        }
    }
    return true;
}

Outcome SolveExercise(const Words& words, bool explain, Solution& solution, std::string& error)
{
    solution.resultCount = 0;
    solution.stepCount = 0;
    error.clear();

    const std::span<const std::string_view> kept = words.Kept();
    const CliExercise* exercise = kept.empty() ? nullptr : FindCliExercise(kept[0]);
    if (!exercise) {
        error += "unknown exercise \"";
        AppendEchoedWord(error, kept.empty() ? std::string_view{} : kept[0]);
        error += "\" (expected ";
        AppendNamesList(error);
        error += ')';
        return Outcome::NotAnExercise;
    }
    if (words.count - 1 != exercise->operands.size()) {
        error += exercise->name;
        error += " takes ";
        AppendCount(error, exercise->operands.size());
        error += " operands (";
        for (std::size_t i = 0; i < exercise->operands.size(); ++i) {
            if (i > 0) {
                error += ' ';
            }
            error += exercise->operands[i];
        }
        error += "), not ";
        AppendCount(error, words.count - 1);
        return Outcome::NotAnExercise;
    }
    const std::span<const std::string_view> texts = kept.subspan(1);

    std::array<double, kMaxWords - 1> values{};
    if (!ReadOperands(*exercise, texts, values, error)) {
        return Outcome::OperandRefused;
    }
    switch (exercise->kind) {
    case Kind::Quadratic:
        SolveQuadraticExercise(values.data(), explain, solution);
        break;
    case Kind::Power:
        AddResult(solution, "K", Power(values[0], values[1]));
        break;
    case Kind::Root:
        SolveRootExercise(values.data(), explain, solution);
        break;
    case Kind::System3:
        SolveSystem3Exercise(values.data(), explain, solution);
        break;
    case Kind::System4:
        SolveSystem4Exercise(values.data(), explain, solution);
        break;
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
    char digits[32];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void AppendPlain(std::string& out, const Solution& solution, bool explain)
{
    for (std::size_t i = 0; i < solution.resultCount; ++i) {
        const NamedValue& result = solution.results[i];
        if (i > 0) {
            out += '\t';
        }
        out += result.name;
        out += " = ";
        out += result.text;
    }
    out += '\n';
    if (!explain || solution.stepCount == 0) {
        return;
    }
    out += "  ";
    for (std::size_t i = 0; i < solution.stepCount; ++i) {
        const NamedValue& step = solution.steps[i];
        if (i > 0) {
            out += '\t';
        }
        out += step.name;
        out += " = ";
        out += step.text;
        out += " (";
        AppendShortest(out, step.value);
        out += ')';
    }
    out += '\n';
}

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
    for (std::size_t i = 0; i < solution.resultCount; ++i) {
        if (i > 0) {
            out += ", ";
        }
        AppendJsonString(out, solution.results[i].name);
        out += ": ";
        AppendJsonString(out, solution.results[i].text);
    }
    out += "}, \"values\": {";
    bool first = true;
    for (std::size_t i = 0; i < solution.resultCount; ++i) {
        const NamedValue& result = solution.results[i];
        if (!result.hasValue) {
            continue;
        }
        if (!first) {
            out += ", ";
        }
        first = false;
        AppendJsonString(out, result.name);
        out += ": \"";
        AppendShortest(out, result.value);
        out += '"';
    }
    out += '}';
    if (explain) {
        out += ", \"explain\": {";
        for (std::size_t i = 0; i < solution.stepCount; ++i) {
            const NamedValue& step = solution.steps[i];
            if (i > 0) {
                out += ", ";
            }
            AppendJsonString(out, step.name);
            out += ": {\"text\": ";
            AppendJsonString(out, step.text);
            out += ", \"value\": \"";
            AppendShortest(out, step.value);
            out += "\"}";
        }
        out += '}';
    }
    out += "}\n";
}

void AppendJsonError(std::string& out, long line, std::string_view error)
{
    out += "{\"line\": ";
    AppendCount(out, static_cast<std::size_t>(line));
    out += ", \"error\": ";
    AppendJsonString(out, error);
    out += "}\n";
}
