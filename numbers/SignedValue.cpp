#include "numbers/SignedValue.h"

#include <bit>
#include <cmath>
#include <cstdint>

double SignedValue(double magnitude, int signIndex)
{
    if (signIndex != 1) {
        return magnitude;
    }
    // Not -magnitude: the subtraction is what keeps a zero positive and turns infinity into
    // not-a-number, and both show in the results.
    return CanonicalResult(magnitude - (magnitude + magnitude));
}

double IndefiniteNaN()
{
    return std::bit_cast<double>(std::uint64_t{0xFFF8'0000'0000'0000});
}

double CanonicalResult(double x)
{
    return std::isnan(x) ? IndefiniteNaN() : x;
}
