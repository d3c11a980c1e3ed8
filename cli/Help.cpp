/*
 * Builds the two texts that the command line prints about its exercises, the help and the bare
 * list. Both walk ListedExercises(), so names, operands, bounds and step names come from the
 * registry, and only the prose around them is fixed here. The help is a single string handed from
 * helper to helper, each appending at its end, so the order of the calls is the order on the
 * screen. Nothing is kept between calls.
 */
#include "cli/Help.h"

#include "calculators/Exercise.h"
#include "cli/Exercises.h"
#include "numbers/NumberFormat.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string_view>
#include <vector>

namespace {

// Ends with the table's heading and a line end, so the first exercise row can follow directly.
constexpr std::string_view kUsage =
    R"(Использование:
  talvane-cli [--json] [--explain] [--exact] УПРАЖНЕНИЕ ОПЕРАНД...
  talvane-cli [--json] [--explain] [--exact] --batch [ФАЙЛ]

Решает упражнения калькулятора Talvane с той же арифметикой и теми же текстами
результатов, что и его окна.

Упражнения и их операнды:
)";

constexpr std::string_view kRows =
    "Каждая строка системы задаётся своими коэффициентами, затем свободным членом.\n\n";

// Plain text that nothing checks against the program: an option, exit code or limit changed in
// cli/Main.cpp has to be changed here too. The raw string keeps the literal tab in the sample
// output, and its first line end makes the blank line above the options.
constexpr std::string_view kOptions =
    R"(
Параметры:
  --batch [ФАЙЛ]  решать по одному упражнению в строке ФАЙЛА (без ФАЙЛА или
                  с «-» — стандартного ввода); пустые строки и строки,
                  начинающиеся с «#», пропускаются; строка длиннее 1 МиБ
                  (1048576 байт) отклоняется
  --json          выводить каждое упражнение объектом JSON в одной строке
  --explain       после каждого результата показывать ход решения, как в окне
                  «Ход решения»: упражнение, затем каждое значение формулой,
                  подставленными числами и итогом, по строке с отступом в два
                  пробела; в JSON ещё и промежуточные значения в explain
                  (у каждого упражнения выше они названы после «--explain:»)
                  и строки хода решения в working
  --exact         после шестизначных результатов — точные значения теми же
                  парами «ИМЯ = текст» (дроби, корни, комплексные корни: из
                  чисел, как они набраны, «0.1» — это 1/10), а под строкой
                  результатов с отступом — пояснения; в JSON — объект exact
                  с values и notes
  --exercises     перечислить упражнения по одному в строке: имя, затем каждый
                  операнд со своими границами (ИМЯ:ОТ..ДО), и выйти
  --help          показать эту справку и выйти
  --version       показать версию и выйти
Параметры пишутся перед упражнением.

Вывод: по строке на упражнение, пары «ИМЯ = текст», разделённые табуляцией,
например «X1 = 2	X2 = 1».

Код возврата: 0 — все упражнения решены; 1 — хотя бы одно упражнение
отклонено; 2 — ошибка вызова (неизвестный параметр, нечитаемый файл,
нет упражнения, неизвестное упражнение или не то число операндов в командной
строке) или вывод не записан.
)";

// The column where an exercise's description starts, and the width its operands wrap to.
constexpr std::size_t kDescriptionColumn = 29;
// Only operand lines are held to this width; summaries and step names are appended unwrapped.
constexpr std::size_t kWidth = 78;

// The template parameter hides the struct Words of cli/Exercises.h. Anything with size() and
// indexing will do, as the callers pass vectors of both strings and string views.
template<typename Words>
void AppendJoined(std::string& out, const Words& words, std::string_view separator)
{
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) {
            out += separator;
        }
        out += words[i];
    }
}

// "  name op op ...": on as few lines as fit the width, each with as many operands as the next,
// so that a system's rows are not cut at an odd place. The operand names are ASCII.
std::string OperandLines(const Exercise& exercise)
{
    const std::size_t indent = 2 + exercise.name.size() + 1;
    std::size_t lines = 1;
    const std::size_t count = exercise.operands.size();
    // Tries a whole layout: every line, the last shorter one included, must stay within kWidth.
    // perLine must not be zero, or the loop would never advance.
    const auto fits = [&](std::size_t perLine) {
        for (std::size_t first = 0; first < count; first += perLine) {
            // Starts one short of indent because each operand brings its own leading blank.
            std::size_t width = indent - 1;
            for (std::size_t i = first; i < std::min(count, first + perLine); ++i) {
                width += 1 + exercise.operands[i].name.size();
            }
            if (width > kWidth) {
                return false;
            }
        }
        return true;
    };
    // Takes the fewest lines that fit, rounding the operands per line up: 20 operands on 3 lines
    // give 7, 7 and 6. At one operand per line the search stops, even if a name is still too wide.
    while (lines < count && !fits((count + lines - 1) / lines)) {
        ++lines;
    }
    // An exercise without operands would otherwise get a perLine of zero.
    const std::size_t perLine = count == 0 ? 1 : (count + lines - 1) / lines;
    std::string out = "  ";
    out += exercise.name;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && i % perLine == 0) {
            out += '\n';
            out.append(indent - 1, ' ');
        }
        out += ' ';
        out += exercise.operands[i].name;
    }
    return out;
}

void AppendExerciseTable(std::string& out)
{
    for (const Exercise* exercise : ListedExercises()) {
        const std::string operands = OperandLines(*exercise);
        out += operands;
        // With no line end, rfind gives npos, and adding 1 wraps it to 0.
        const std::size_t lastLine = operands.rfind('\n') + 1; // 0 when there is one line
        const std::size_t used = operands.size() - lastLine;
        // Only the last operand line matters for the padding: 10 columns used get 19 blanks. At 29
        // or more the summary moves to a line of its own, so it never touches the operands.
        if (used < kDescriptionColumn) {
            out.append(kDescriptionColumn - used, ' ');
        } else {
            out += '\n';
            out.append(kDescriptionColumn, ' ');
        }
        out += exercise->summary;
        std::vector<std::string_view> unsignedNames;
        for (const OperandSpec& operand : exercise->operands) {
            if (!operand.hasSign) {
                unsignedNames.push_back(operand.name);
            }
        }
        if (!unsignedNames.empty()) {
            out += " (";
            AppendJoined(out, unsignedNames, ", ");
            out += " без знака)";
        }
        out += '\n';
        if (!exercise->stepNames.empty()) {
            out.append(kDescriptionColumn, ' ');
            out += "--explain: ";
            AppendJoined(out, exercise->stepNames, ", ");
            out += '\n';
        }
    }
}

// The bound most operands share, then the others: "от 0 до 999999 (в name — до 9999999)".
void AppendBounds(std::string& out)
{
    // Counts how many operands have each bound, over all exercises. The bounds serve as exact
    // keys, so the comparisons with common below need no tolerance.
    std::map<double, std::size_t> uses;
    for (const Exercise* exercise : ListedExercises()) {
        for (const OperandSpec& operand : exercise->operands) {
            ++uses[operand.max];
        }
    }
    double common = 0;
    std::size_t most = 0;
    for (const auto& [bound, count] : uses) {
        // The map runs from the smallest bound up and the comparison is strict, so on a tie the
        // smaller bound wins.
        if (count > most) {
            common = bound;
            most = count;
        }
    }
    out += "Операнд — необязательный знак «-» или «+» и модуль числа от 0 до ";
    out += FormatMagnitude(common);
    std::vector<std::string> others;
    for (const Exercise* exercise : ListedExercises()) {
        // Both flags stay true for an exercise without operands, which is then skipped before
        // front() is called on an empty list below.
        bool same = true;
        bool allCommon = true;
        for (const OperandSpec& operand : exercise->operands) {
            same = same && operand.max == exercise->operands.front().max;
            allCommon = allCommon && operand.max == common;
        }
        if (allCommon) {
            continue;
        }
        // One shared bound gives a single entry for the exercise. With mixed bounds, only the
        // operands that differ from common are named, so for bounds 9, 9 and 5 with 9 common just
        // the third is listed.
        if (same) {
            others.push_back("в " + std::string(exercise->name) + " — до " +
                             FormatMagnitude(exercise->operands.front().max));
            continue;
        }
        for (const OperandSpec& operand : exercise->operands) {
            if (operand.max != common) {
                others.push_back("в " + std::string(exercise->name) + " у " +
                                 std::string(operand.name) + " — до " +
                                 FormatMagnitude(operand.max));
            }
        }
    }
    // Either branch leaves the sentence open for the examples that follow.
    if (others.empty()) {
        out += ",\n";
    } else {
        out += "\n(";
        AppendJoined(out, others, "; ");
        out += "), ";
    }
    out += "например -3, +1.5, 2e3, 15d-1.\n";
}

} // namespace

std::string HelpText()
{
    std::string out(kUsage);
    AppendExerciseTable(out);
    out += kRows;
    AppendBounds(out);
    out += kOptions;
    return out;
}

std::string ExerciseList()
{
    std::string out;
    for (const Exercise* exercise : ListedExercises()) {
        out += exercise->name;
        for (const OperandSpec& operand : exercise->operands) {
            out += ' ';
            out += operand.name;
            out += ':';
            // The registry holds only the upper bound, so the lower one is derived: a signed
            // operand A with bound M gives A:-M..M, an unsigned one A:0..M.
            if (operand.hasSign) {
                out += '-';
                out += FormatMagnitude(operand.max);
            } else {
                out += FormatMagnitude(0.0);
            }
            out += "..";
            out += FormatMagnitude(operand.max);
        }
        out += '\n';
    }
    return out;
}
