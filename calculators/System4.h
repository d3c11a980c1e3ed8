#pragma once

#include <array>

// The four-unknown system calculator's arithmetic, without any window.

struct System4Solution
{
    bool zeroDeterminant; // det compares equal to 0.0, or is not a number
    double det;
    double x;
    double y;
    double z;
    double m;
};

double Determinant4(const std::array<std::array<double, 4>, 4>& b);

System4Solution SolveSystem4(const std::array<std::array<double, 4>, 4>& a,
                             const std::array<double, 4>& k);
