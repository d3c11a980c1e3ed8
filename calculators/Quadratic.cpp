#include "calculators/Quadratic.h"

#include <cmath>

QuadraticRoots SolveQuadratic(double a, double b, double c)
{
    const double d = b * b - (c * a) * 4;
    if (!(d >= 0))
        return {true, 0, 0};
    const double s = std::sqrt(d);
    return {false, (s - b) / (2 * a), ((-b) - s) / (2 * a)};
}
