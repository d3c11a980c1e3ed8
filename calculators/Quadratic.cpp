#include "calculators/Quadratic.h"

#include <cmath>

QuadraticRoots SolveQuadratic(double a, double b, double c, QuadraticSteps* steps)
{
    const double d = b * b - (c * a) * 4;
    if (steps)
        *steps = {d, 0};
    if (!(d >= 0))
        return {true, 0, 0};
    const double s = std::sqrt(d);
    if (steps)
        steps->root = s;
    return {false, (s - b) / (2 * a), ((-b) - s) / (2 * a)};
}
