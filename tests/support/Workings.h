#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The working of worked examples, line by line, as the "Ход решения" window shows it: the
// working's own tests read each row through WorkingLines, the command line's tests through
// `talvane-cli --explain`, so the window and the command line cannot tell different stories.
//
// An operand is written as the command line takes it: "-3" is the magnitude 3 with "--"
// pressed, "-0" the magnitude 0 with "--". The root's M has no sign pair.

namespace talvane::workings {

struct WorkingCase
{
    std::string_view exercise; // quadratic, power, root, system3, system4
    std::vector<std::string> operands;
    std::vector<std::string> lines;
};

inline void PrintTo(const WorkingCase& c, std::ostream* os)
{
    *os << c.exercise;
    for (const std::string& operand : c.operands)
        *os << ' ' << operand;
}

inline const std::string kColumnX = "Dx (столбец x заменён свободными членами)";
inline const std::string kColumnY = "Dy (столбец y заменён свободными членами)";
inline const std::string kColumnZ = "Dz (столбец z заменён свободными членами)";
inline const std::string kColumnM = "Dm (столбец m заменён свободными членами)";
inline const std::string kNoCramer =
    "Правило Крамера неприменимо: при D = 0 у системы нет единственного решения.";

// clang-format off
inline const std::vector<WorkingCase> kWorkings = {
    {"quadratic", {"1", "-3", "2"}, {
        "Уравнение: 1·x² − 3·x + 2 = 0",
        "D = B² − 4·A·C = (−3)² − 4·1·2 = 1",
        "√D = √1 = 1",
        "X1 = (−B + √D) / (2·A) = (−(−3) + 1) / (2·1) = 2",
        "X2 = (−B − √D) / (2·A) = (−(−3) − 1) / (2·1) = 1"}},
    // The message, then the roots the calculator does not give.
    {"quadratic", {"1", "2", "5"}, {
        "Уравнение: 1·x² + 2·x + 5 = 0",
        "D = B² − 4·A·C = 2² − 4·1·5 = −16",
        "Дискриминант меньше нуля!",
        "X1,2 = −B/(2·A) ± i·√(−D)/(2·A) = −1 ± 2·i"}},
    {"quadratic", {"1", "-1", "1"}, {
        "Уравнение: 1·x² − 1·x + 1 = 0",
        "D = B² − 4·A·C = (−1)² − 4·1·1 = −3",
        "Дискриминант меньше нуля!",
        "X1,2 = −B/(2·A) ± i·√(−D)/(2·A) = 0.5 ± 0.866025·i"}},
    // A negative A: the imaginary part is written without its sign, which ± already gives.
    {"quadratic", {"-1", "0", "-4"}, {
        "Уравнение: −1·x² + 0·x − 4 = 0",
        "D = B² − 4·A·C = 0² − 4·(−1)·(−4) = −16",
        "Дискриминант меньше нуля!",
        "X1,2 = −B/(2·A) ± i·√(−D)/(2·A) = 0 ± 2·i"}},
    // A is 0: the divisions give what the fields show, and the working says why.
    {"quadratic", {"0", "2", "1"}, {
        "Уравнение: 0·x² + 2·x + 1 = 0",
        "D = B² − 4·A·C = 2² − 4·0·1 = 4",
        "√D = √4 = 2",
        "X1 = (−B + √D) / (2·A) = (−2 + 2) / (2·0) = −1.#IND",
        "X2 = (−B − √D) / (2·A) = (−2 − 2) / (2·0) = −1.#INF",
        "При A = 0 уравнение не квадратное: знаменатель 2·A равен 0."}},
    // "--" on a zero is shown as typed, and computes as +0.
    {"quadratic", {"-0", "2", "1"}, {
        "Уравнение: −0·x² + 2·x + 1 = 0",
        "D = B² − 4·A·C = 2² − 4·(−0)·1 = 4",
        "√D = √4 = 2",
        "X1 = (−B + √D) / (2·A) = (−2 + 2) / (2·(−0)) = −1.#IND",
        "X2 = (−B − √D) / (2·A) = (−2 − 2) / (2·(−0)) = −1.#INF",
        "При A = 0 уравнение не квадратное: знаменатель 2·A равен 0."}},

    {"power", {"2", "10"}, {
        "Степень: 2^10",
        "K = A^n = 2^10 = 1024"}},
    {"power", {"0", "-2"}, {
        "Степень: 0^(−2)",
        "K = A^n = 0^(−2) = 1.#INF"}},
    {"power", {"-2", "3"}, {
        "Степень: (−2)^3",
        "K = A^n = (−2)^3 = −8"}},

    {"root", {"8", "3"}, {
        "Корень степени 3 из 8",
        "1/N = 1/3 = 0.333333",
        "K = M^(1/N) = 8^(0.333333) = 2"}},
    {"root", {"16", "-4"}, {
        "Корень степени −4 из 16",
        "1/N = 1/(−4) = −0.25",
        "K = M^(1/N) = 16^(−0.25) = 0.5"}},
    // Degree 0 gives no message; the working says why the result is what it is.
    {"root", {"5", "0"}, {
        "Корень степени 0 из 5",
        "1/N = 1/0 = 1.#INF",
        "K = M^(1/N) = 5^(1.#INF) = 1.#INF",
        "Корня степени 0 не бывает: показатель 1/0 бесконечен, и M > 1 в бесконечной степени даёт бесконечность."}},
    {"root", {"0.5", "-0"}, {
        "Корень степени −0 из 0.5",
        "1/N = 1/(−0) = 1.#INF",
        "K = M^(1/N) = 0.5^(1.#INF) = 0",
        "Корня степени 0 не бывает: показатель 1/0 бесконечен, и M < 1 в бесконечной степени даёт 0."}},
    {"root", {"1", "0"}, {
        "Корень степени 0 из 1",
        "1/N = 1/0 = 1.#INF",
        "K = M^(1/N) = 1^(1.#INF) = −1.#IND",
        "Корня степени 0 не бывает: показатель 1/0 бесконечен, и 1 в бесконечной степени не определено."}},

    {"system3", {"1", "1", "1", "6",  "2", "-1", "1", "3",  "1", "2", "-1", "2"}, {
        "Система уравнений:",
        "1·x + 1·y + 1·z = 6",
        "2·x − 1·y + 1·z = 3",
        "1·x + 2·y − 1·z = 2",
        "D = 7",
        kColumnX + " = 7",
        kColumnY + " = 14",
        kColumnZ + " = 21",
        "X = Dx / D = 7 / 7 = 1",
        "Y = Dy / D = 14 / 7 = 2",
        "Z = Dz / D = 21 / 7 = 3"}},
    // The determinant as the arithmetic has it, however small.
    {"system3", {"0.1", "0.2", "0.3", "1",  "0.4", "0.5", "0.6", "2",  "0.7", "0.8", "0.9", "3"}, {
        "Система уравнений:",
        "0.1·x + 0.2·y + 0.3·z = 1",
        "0.4·x + 0.5·y + 0.6·z = 2",
        "0.7·x + 0.8·y + 0.9·z = 3",
        "D = 1.73472e-017",
        kColumnX + " = 1.04083e-017",
        kColumnY + " = 4.85723e-017",
        kColumnZ + " = 2.77556e-017",
        "X = Dx / D = 1.04083e-017 / 1.73472e-017 = 0.6",
        "Y = Dy / D = 4.85723e-017 / 1.73472e-017 = 2.8",
        "Z = Dz / D = 2.77556e-017 / 1.73472e-017 = 1.6"}},
    {"system3", {"1", "2", "3", "1",  "4", "5", "6", "2",  "7", "8", "9", "3"}, {
        "Система уравнений:",
        "1·x + 2·y + 3·z = 1",
        "4·x + 5·y + 6·z = 2",
        "7·x + 8·y + 9·z = 3",
        "D = 0",
        "Определитель равен нулю!",
        kNoCramer}},

    {"system4", {"2", "1", "-1", "1", "-2.5",  "1", "-3", "2", "-1", "12.5",  "3", "2", "1", "-2", "1",  "-1", "1", "4", "3", "10.5"}, {
        "Система уравнений:",
        "2·x + 1·y − 1·z + 1·m = −2.5",
        "1·x − 3·y + 2·z − 1·m = 12.5",
        "3·x + 2·y + 1·z − 2·m = 1",
        "−1·x + 1·y + 4·z + 3·m = 10.5",
        "D = −176",
        kColumnX + " = −176",
        kColumnY + " = 352",
        kColumnZ + " = −528",
        kColumnM + " = −88",
        "X = Dx / D = (−176) / (−176) = 1",
        "Y = Dy / D = 352 / (−176) = −2",
        "Z = Dz / D = (−528) / (−176) = 3",
        "M = Dm / D = (−88) / (−176) = 0.5"}},
    {"system4", {"1", "2", "3", "4", "1",  "5", "6", "7", "8", "2",  "9", "10", "11", "12", "3",  "13", "14", "15", "16", "4"}, {
        "Система уравнений:",
        "1·x + 2·y + 3·z + 4·m = 1",
        "5·x + 6·y + 7·z + 8·m = 2",
        "9·x + 10·y + 11·z + 12·m = 3",
        "13·x + 14·y + 15·z + 16·m = 4",
        "D = 0",
        "Определитель равен нулю!",
        kNoCramer}},
};
// clang-format on

} // namespace talvane::workings
