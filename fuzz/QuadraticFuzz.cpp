// SolveQuadratic on any three coefficients, raw or from the form's fields and sign pairs, against
// its formula written out once more: D = b·b − (c·a)·4, x1 = (√D − b) / (2a),
// x2 = ((−b) − √D) / (2a), and the message branch unless D >= 0.

#include "FuzzSupport.h"

#include "calculators/Quadratic.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto operands = fuzz::ReadOperands<3>(data, size);
    const double a = operands.value[0];
    const double b = operands.value[1];
    const double c = operands.value[2];
    const QuadraticRoots roots = SolveQuadratic(a, b, c);
    const auto what = [&] { return "SolveQuadratic, " + operands.Describe(); };

    const double d = b * b - (c * a) * 4;
    const bool negative = !(d >= 0);
    FUZZ_CHECK(roots.negativeDiscriminant == negative,
               what() + ": the discriminant " + fuzz::Describe(d) + " takes the other branch");
    if (negative) {
        return 0;
    }
    const double s = std::sqrt(d);
    FUZZ_CHECK_SAME(roots.x1, (s - b) / (2 * a), what() + ": x1");
    FUZZ_CHECK_SAME(roots.x2, ((-b) - s) / (2 * a), what() + ": x2");
    return 0;
}
