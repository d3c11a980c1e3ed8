#pragma once

// The root calculator's arithmetic, without any window.

// M to the power 1/degree: the exponent is 1.0 / degree, stored as a double, then Power(m, e).
// A degree of 0 gives the exponent +infinity, with no message.
double RootOfDegree(double m, double degree);
