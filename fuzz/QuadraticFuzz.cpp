// SolveQuadratic on any three coefficients, raw or from the form's fields and sign pairs, against
// its formula written out once more: D = b·b − (c·a)·4, x1 = (√D − b) / (2a),
// x2 = ((−b) − √D) / (2a), and the message branch unless D >= 0; with and without the steps that
// --explain shows.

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
    // The working path, which a front end that shows the steps takes, gives the same roots.
    QuadraticSteps steps{};
    const QuadraticRoots worked = SolveQuadratic(a, b, c, &steps);
    const auto what = [&] { return "SolveQuadratic, " + operands.Describe(); };

    const double d = b * b - (c * a) * 4;
    const bool negative = !(d >= 0);
    FUZZ_CHECK(roots.negativeDiscriminant == negative,
               what() + ": the discriminant " + fuzz::Describe(d) + " takes the other branch");
    FUZZ_CHECK(worked.negativeDiscriminant == negative, what() + ", with steps: the discriminant " +
                                                            fuzz::Describe(d) +
                                                            " takes the other branch");
    FUZZ_CHECK_SAME(steps.discriminant, d, what() + ": the discriminant of the steps");
    if (negative) {
        FUZZ_CHECK_SAME(steps.root, 0.0, what() + ": the root of a negative discriminant");
        return 0;
    }
    const double s = std::sqrt(d);
    FUZZ_CHECK_SAME(steps.root, s, what() + ": the root of the discriminant");
    FUZZ_CHECK_SAME(roots.x1, (s - b) / (2 * a), what() + ": x1");
    FUZZ_CHECK_SAME(roots.x2, ((-b) - s) / (2 * a), what() + ": x2");
    FUZZ_CHECK_SAME(worked.x1, roots.x1, what() + ", with steps: x1");
    FUZZ_CHECK_SAME(worked.x2, roots.x2, what() + ", with steps: x2");
    return 0;
}
