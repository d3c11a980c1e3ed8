#include "calculators/Root.h"

#include "calculators/Power.h"

double RootOfDegree(double m, double degree, RootSteps* steps)
{
    // The exponent is rounded to a double before the power: 1/3 is not a third, and that is why
    // 8 by 3 still comes out as 2 only after the result is rounded to six digits.
    const double e = 1.0 / degree;
    if (steps) {
        steps->exponent = e;
    }
    return Power(m, e);
}
