// SolveSystem3 on any twelve operands, raw or from the form's fields and sign pairs, against
// Cramer's rule written out once more in its grouping: the minors of row 1, the determinant
// expanded along row 1, and the numerators from the shared products P, Q, R and S.

#include "FuzzSupport.h"

#include "calculators/System3.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // In the order of the form: a11, a12, a13, a21, ..., a33, then k1, k2, k3.
    const auto operands = fuzz::ReadOperands<12>(data, size);
    const auto& v = operands.value;
    const double a11 = v[0], a12 = v[1], a13 = v[2];
    const double a21 = v[3], a22 = v[4], a23 = v[5];
    const double a31 = v[6], a32 = v[7], a33 = v[8];
    const double k1 = v[9], k2 = v[10], k3 = v[11];
    const std::array<std::array<double, 3>, 3> a = {
        {{a11, a12, a13}, {a21, a22, a23}, {a31, a32, a33}}};
    const std::array<double, 3> k = {k1, k2, k3};
    const auto what = [&] { return "SolveSystem3, " + operands.Describe(); };

    const double m1 = a22 * a33 - a23 * a32;
    const double m2 = a21 * a33 - a23 * a31;
    const double m3 = a21 * a32 - a22 * a31;
    const double d = (a11 * m1 - a12 * m2) + a13 * m3;
    const bool zero = d == 0.0 || std::isnan(d);

    System3Steps steps{};
    for (const System3Solution& solution : {SolveSystem3(a, k), SolveSystem3(a, k, &steps)}) {
        FUZZ_CHECK_SAME(solution.det, d, what() + ": the determinant");
        FUZZ_CHECK(solution.zeroDeterminant == zero,
                   what() + ": the determinant " + fuzz::Describe(d) + " takes the other branch");
        if (zero) {
            FUZZ_CHECK(fuzz::Bits(solution.x) == 0 && fuzz::Bits(solution.y) == 0 &&
                           fuzz::Bits(solution.z) == 0,
                       what() + ": the unknowns of the zero branch are 0");
            continue;
        }
        const double p = k2 * a33 - k3 * a23;
        const double q = k2 * a32;
        const double r = k3 * a22;
        const double s = k3 * a21 - k2 * a31;
        FUZZ_CHECK_SAME(solution.x, ((k1 * m1 - a12 * p) + a13 * (q - r)) / d, what() + ": X");
        FUZZ_CHECK_SAME(solution.y, (a13 * s + (a11 * p - k1 * m2)) / d, what() + ": Y");
        FUZZ_CHECK_SAME(solution.z, (k1 * m3 + (a11 * (r - q) - a12 * s)) / d, what() + ": Z");
    }
    FUZZ_CHECK_SAME(steps.det, d, what() + ": the determinant among the steps");
    return 0;
}
