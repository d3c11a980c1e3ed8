// Determinant4 and SolveSystem4 on any twenty operands, raw or from the form's fields and sign
// pairs, against the determinant scheme written out once more: the six minors of rows 3 and 4,
// the four minors of rows 2 to 4 expanded along row 2, the expansion along row 1, and each
// numerator the same scheme with one column replaced by the constants.

#include "FuzzSupport.h"

#include "calculators/System4.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using Matrix4 = std::array<std::array<double, 4>, 4>;

double Scheme(const Matrix4& b)
{
    const double b11 = b[0][0], b12 = b[0][1], b13 = b[0][2], b14 = b[0][3];
    const double b21 = b[1][0], b22 = b[1][1], b23 = b[1][2], b24 = b[1][3];
    const double b31 = b[2][0], b32 = b[2][1], b33 = b[2][2], b34 = b[2][3];
    const double b41 = b[3][0], b42 = b[3][1], b43 = b[3][2], b44 = b[3][3];
    const double c1 = (b22 * (b33 * b44 - b34 * b43) - b23 * (b32 * b44 - b34 * b42)) +
                      b24 * (b32 * b43 - b33 * b42);
    const double c2 = (b21 * (b33 * b44 - b34 * b43) - b23 * (b31 * b44 - b34 * b41)) +
                      b24 * (b31 * b43 - b33 * b41);
    const double c3 = (b21 * (b32 * b44 - b34 * b42) - b22 * (b31 * b44 - b34 * b41)) +
                      b24 * (b31 * b42 - b32 * b41);
    const double c4 = (b21 * (b32 * b43 - b33 * b42) - b22 * (b31 * b43 - b33 * b41)) +
                      b23 * (b31 * b42 - b32 * b41);
    return ((b11 * c1 - b12 * c2) + b13 * c3) - b14 * c4;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // In the order of the form: a11, a12, a13, a14, a21, ..., a44, then k1 to k4.
    const auto operands = fuzz::ReadOperands<20>(data, size);
    Matrix4 a{};
    std::array<double, 4> k{};
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t j = 0; j < 4; ++j) {
            a[i][j] = operands.value[i * 4 + j];
        }
        k[i] = operands.value[16 + i];
    }
    const auto what = [&] { return "System4, " + operands.Describe(); };

    const double d = Scheme(a);
    FUZZ_CHECK_SAME(Determinant4(a), d, what() + ": Determinant4");
    const bool zero = d == 0.0 || std::isnan(d);

    std::array<double, 4> unknown{};
    for (std::size_t column = 0; column < 4; ++column) {
        Matrix4 replaced = a;
        for (std::size_t row = 0; row < 4; ++row) {
            replaced[row][column] = k[row];
        }
        unknown[column] = Scheme(replaced) / d;
    }

    System4Steps steps{};
    for (const System4Solution& solution : {SolveSystem4(a, k), SolveSystem4(a, k, &steps)}) {
        FUZZ_CHECK_SAME(solution.det, d, what() + ": the determinant");
        FUZZ_CHECK(solution.zeroDeterminant == zero,
                   what() + ": the determinant " + fuzz::Describe(d) + " takes the other branch");
        const std::array<double, 4> got = {solution.x, solution.y, solution.z, solution.m};
        for (std::size_t column = 0; column < 4; ++column) {
            const std::string name(1, "XYZM"[column]);
            if (zero) {
                FUZZ_CHECK(fuzz::Bits(got[column]) == 0,
                           what() + ": " + name + " of the zero branch is 0");
            } else {
                FUZZ_CHECK_SAME(got[column], unknown[column], what() + ": " + name);
            }
        }
    }
    FUZZ_CHECK_SAME(steps.det.det, d, what() + ": the determinant among the steps");
    return 0;
}
