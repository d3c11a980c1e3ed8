#pragma once

#include <array>

// The three-unknown system calculator's arithmetic, without any window.

struct System3Solution
{
    bool zeroDeterminant; // det compares equal to 0.0, or is not a number
    double det;
    double x;
    double y;
    double z;
};

// a[i][j] is the coefficient in row i+1, column j+1; k the constants.
System3Solution SolveSystem3(const std::array<std::array<double, 3>, 3>& a,
                             const std::array<double, 3>& k);
