// RootOfDegree on any M and degree, raw or from the form's fields (the sign character of M's line
// is ignored: M has no sign pair), against its formula written out once more: the
// exponent 1.0 / degree rounded to a double, then Power(M, exponent).

#include "FuzzSupport.h"

#include "calculators/Power.h"
#include "calculators/Root.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // M has no sign pair: the calculator takes the member as it is.
    const auto operands = fuzz::ReadOperands<2>(data, size, {false, true});
    const double m = operands.value[0];
    const double degree = operands.value[1];
    const auto what = [&] { return "RootOfDegree, " + operands.Describe(); };

    const double exponent = 1.0 / degree;
    RootSteps steps{};
    FUZZ_CHECK_SAME(RootOfDegree(m, degree), Power(m, exponent), what());
    FUZZ_CHECK_SAME(RootOfDegree(m, degree, &steps), Power(m, exponent), what() + ", with steps");
    FUZZ_CHECK_SAME(steps.exponent, exponent, what() + ": the exponent");
    return 0;
}
