#pragma once

#include "calculators/Exercise.h"

// The quadratic calculator's arithmetic, without any window: shared by the dialog and by every
// other front end.

// The two real roots of A·x² + B·x + C = 0, from signed coefficients.
struct QuadraticRoots
{
    bool negativeDiscriminant; // also when the discriminant is not a number
    double x1;                 // (√D − b) / (2a)
    double x2;                 // (−b − √D) / (2a)
};

// What SolveQuadratic computes on its way, for a front end that shows the working.
struct QuadraticSteps
{
    double discriminant; // b·b − (c·a)·4
    double root;         // √D; 0 when the discriminant is negative
};

// D = b·b − (c·a)·4 in that grouping. There is no test of a = 0: the divisions then give the
// infinities and not-a-numbers the user sees.
QuadraticRoots SolveQuadratic(double a, double b, double c, QuadraticSteps* steps = nullptr);

// The quadratic equation as an exercise: A, B and C; X1 and X2.
extern const Exercise kQuadraticExercise;
