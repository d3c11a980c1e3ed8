#include "calculators/Cramer.h"

#include "numbers/Messages.h"

#include <array>
#include <string>
#include <vector>

namespace {

// clang-format off
constexpr std::string_view kColumns[]   = {"",  "(столбец x заменён свободными членами) ",
                                                "(столбец y заменён свободными членами) ",
                                                "(столбец z заменён свободными членами) ",
                                                "(столбец m заменён свободными членами) "};
constexpr std::string_view kResults[]   = {"Det", "X",      "Y",      "Z",      "M"};
constexpr std::string_view kQuotients[] = {"D",   "Dx / D", "Dy / D", "Dz / D", "Dm / D"};
// clang-format on

using NameMatrix = std::vector<std::vector<std::string>>;

// A minor as a determinant left unexpanded: |a22 a23 a24; a32 a33 a34; a42 a43 a44|.
std::string Bars(const NameMatrix& m)
{
    std::string out = "|";
    for (std::size_t row = 0; row < m.size(); ++row) {
        if (row > 0)
            out += "; ";
        for (std::size_t col = 0; col < m[row].size(); ++col) {
            if (col > 0)
                out += ' ';
            out += m[row][col];
        }
    }
    return out + "|";
}

// The determinant of a matrix of named cells expanded along its first row, in the order in
// which the systems' arithmetic multiplies and adds, so that the numbers put in come to the
// value shown. A 3×3 one is expanded down to its 2×2 minors, each in parentheses; a 4×4 one
// shows its 3×3 minors unexpanded (and its line then gives the numbers alone, WorkingText).
std::string Expansion(const NameMatrix& m)
{
    if (m.size() == 1)
        return m[0][0];
    if (m.size() == 2)
        return m[0][0] + "·" + m[1][1] + " − " + m[0][1] + "·" + m[1][0];
    std::string out;
    for (std::size_t j = 0; j < m.size(); ++j) {
        NameMatrix minor;
        for (std::size_t row = 1; row < m.size(); ++row) {
            std::vector<std::string> cells;
            for (std::size_t col = 0; col < m.size(); ++col) {
                if (col != j)
                    cells.push_back(m[row][col]);
            }
            minor.push_back(std::move(cells));
        }
        if (j > 0)
            out += j % 2 ? " − " : " + ";
        out += m[0][j] + "·" + (m.size() > 3 ? Bars(minor) : "(" + Expansion(minor) + ")");
    }
    return out;
}

// D and, for each unknown, D with its column replaced by the constants, as formulas of the
// operands' names (a11…, k1…) for n unknowns; made once and kept, as the working holds views.
const std::array<std::string, 5>& CramerFormulas(std::size_t n)
{
    static const auto make = [](std::size_t size) {
        std::array<std::string, 5> formulas;
        for (std::size_t replaced = 0; replaced <= size; ++replaced) {
            NameMatrix m(size, std::vector<std::string>(size));
            for (std::size_t row = 0; row < size; ++row) {
                for (std::size_t col = 0; col < size; ++col) {
                    m[row][col] = replaced == col + 1
                                      ? "k" + std::to_string(row + 1)
                                      : "a" + std::to_string(row + 1) + std::to_string(col + 1);
                }
            }
            formulas[replaced] = std::string(kColumns[replaced]) + Expansion(m);
        }
        return formulas;
    };
    static const std::array<std::string, 5> three = make(3);
    static const std::array<std::string, 5> four = make(4);
    return n == 3 ? three : four;
}

} // namespace

void AddCramerWorking(Working& working, bool zeroDeterminant, double det,
                      std::span<const double> numerators, std::span<const double> solutions)
{
    const std::size_t n = numerators.size();
    const std::array<std::string, 5>& formulas = CramerFormulas(n);
    working.AddStep(kCramerStepNames[0], formulas[0], det);
    if (zeroDeterminant) {
        working.AddResultMessage(kResults[0], kZeroDeterminant);
        for (std::size_t i = 1; i <= n; ++i)
            working.AddResultMessage(kResults[i], "");
        return;
    }
    for (std::size_t i = 1; i <= n; ++i)
        working.AddStep(kCramerStepNames[i], formulas[i], numerators[i - 1]);
    working.AddResult(kResults[0], kQuotients[0], det);
    for (std::size_t i = 1; i <= n; ++i)
        working.AddResult(kResults[i], kQuotients[i], solutions[i - 1]);
}
