#pragma once

#include "calculators/Exercise.h"

// The linear equation's arithmetic, without any window.

// The root of a·x + b = 0: (−b) / a. There is no test of a = 0: the division then gives the
// infinity or the not-a-number the user sees.
double SolveLinear(double a, double b);

// The linear equation as an exercise: A and B; X.
extern const Exercise kLinearExercise;
