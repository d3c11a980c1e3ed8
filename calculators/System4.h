#pragma once

#include "calculators/Exercise.h"

#include <array>

// The four-unknown system calculator's arithmetic, without any window.

struct System4Solution
{
    bool zeroDeterminant; // det compares equal to 0.0, or is not a number
    double det;
    double x; // 0 when zeroDeterminant
    double y;
    double z;
    double m;
};

// The intermediate values of one determinant, in the order Determinant4 computes them.
struct Determinant4Steps
{
    // The 2×2 minors of rows 3 and 4: m(p,q) = b3p·b4q − b3q·b4p.
    double m12, m13, m14, m23, m24, m34;
    // The 3×3 minors of rows 2 to 4, expanded along row 2.
    double c1, c2, c3, c4;
    double det;
};

// The intermediate values of SolveSystem4: the determinant's scheme, then the four numerators
// (each the determinant with one column replaced by the constants). With a zero determinant the
// numerators are not computed and stay 0.
struct System4Steps
{
    Determinant4Steps det;
    double nx, ny, nz, nm;
};

// b[i][j] is the entry in row i+1, column j+1. Expanded along row 1 into 3×3 minors, each
// expanded along row 2 into the 2×2 minors of rows 3 and 4, in a fixed grouping:
// D = ((b11·C1 − b12·C2) + b13·C3) − b14·C4. The grouping decides the last bits and whether a
// matrix that is singular in decimal gives exactly zero.
double Determinant4(const std::array<std::array<double, 4>, 4>& b,
                    Determinant4Steps* steps = nullptr);

// Cramer's rule: det = Determinant4(a); X = Determinant4(a with column 1 replaced by k) / det,
// and so on for Y, Z and M.
System4Solution SolveSystem4(const std::array<std::array<double, 4>, 4>& a,
                             const std::array<double, 4>& k, System4Steps* steps = nullptr);

// The four-unknown system as an exercise: each row's coefficients, then its constant; the
// determinant, then X, Y, Z and M.
extern const Exercise kSystem4Exercise;
