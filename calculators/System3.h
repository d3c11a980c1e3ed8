#pragma once

#include "calculators/Exercise.h"

#include <array>

// The three-unknown system calculator's arithmetic, without any window.

struct System3Solution
{
    bool zeroDeterminant; // det compares equal to 0.0, or is not a number
    double det;
    double x; // 0 when zeroDeterminant
    double y;
    double z;
};

// The intermediate values in the order SolveSystem3 computes them, for a front end that shows
// the working. With a zero determinant only m1, m2, m3 and det are set.
struct System3Steps
{
    double m1; // a22·a33 − a23·a32, the minors of row 1
    double m2; // a21·a33 − a23·a31
    double m3; // a21·a32 − a22·a31
    double det;
    double p;  // k2·a33 − k3·a23, shared by the numerators
    double q;  // k2·a32
    double r;  // k3·a22
    double s;  // k3·a21 − k2·a31
    double nx; // the numerators of X, Y and Z
    double ny;
    double nz;
};

// a[i][j] is the coefficient in row i+1, column j+1; k the constants. Cramer's rule with the
// determinant expanded along row 1 and the numerators built from shared products, in a fixed
// grouping: it decides the last bits, and whether a matrix that is singular in decimal comes out
// with a determinant of exactly zero.
System3Solution SolveSystem3(const std::array<std::array<double, 3>, 3>& a,
                             const std::array<double, 3>& k, System3Steps* steps = nullptr);

// The three-unknown system as an exercise: each row's coefficients, then its constant; the
// determinant, then X, Y and Z.
extern const Exercise kSystem3Exercise;
