#pragma once

#include "calculators/Exercise.h"

// The root calculator's arithmetic, without any window.

// What RootOfDegree computes on its way, for a front end that shows the working.
struct RootSteps
{
    double exponent; // 1.0 / degree
};

// M to the power 1/degree: the exponent is 1.0 / degree, stored as a double, then Power(m, e).
// A degree of 0 gives the exponent +infinity, with no message. When steps is given, it receives
// the exponent.
double RootOfDegree(double m, double degree, RootSteps* steps = nullptr);

// The root as an exercise: M, which has no sign, and N; K.
extern const Exercise kRootExercise;
