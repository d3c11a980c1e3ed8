/*
 * Solves four linear equations by Cramer's rule and offers the calculation as an exercise. Unlike
 * the three-unknown solver, which shares products between numerators, this one runs the same
 * Determinant4 on the coefficients and then on four altered copies of them. Solve maps the flat
 * operand list to the matrix and constants, and hands the determinant, numerators and unknowns to
 * AddCramerWorking.
 */
#include "calculators/System4.h"

#include "calculators/Conventions.h"
#include "calculators/Cramer.h"
#include "calculators/ExactHooks.h"
#include "calculators/WorkingText.h"
#include "numbers/Messages.h"

#include <cmath>
#include <cstddef>

namespace {

using Matrix4 = std::array<std::array<double, 4>, 4>;

// Builds the matrix of one Cramer numerator; column counts from 0, so 0 stands for X and 3 for M.
Matrix4 WithColumn(const Matrix4& a, std::size_t column, const std::array<double, 4>& k)
{
    // Works on a copy, because the caller needs the original coefficients again for the next
    // numerator.
    Matrix4 b = a;
    for (std::size_t row = 0; row < 4; ++row) {
        b[row][column] = k[row];
    }
    return b;
}

} // namespace

double Determinant4(const Matrix4& b, Determinant4Steps* steps)
{
    const double b11 = b[0][0], b12 = b[0][1], b13 = b[0][2], b14 = b[0][3];
    const double b21 = b[1][0], b22 = b[1][1], b23 = b[1][2], b24 = b[1][3];
    const double b31 = b[2][0], b32 = b[2][1], b33 = b[2][2], b34 = b[2][3];
    const double b41 = b[3][0], b42 = b[3][1], b43 = b[3][2], b44 = b[3][3];

    // Each of these six minors is used in two of the cofactors below, so it is computed once.
    const double m12 = b31 * b42 - b32 * b41;
    const double m13 = b31 * b43 - b33 * b41;
    const double m14 = b31 * b44 - b34 * b41;
    const double m23 = b32 * b43 - b33 * b42;
    const double m24 = b32 * b44 - b34 * b42;
    const double m34 = b33 * b44 - b34 * b43;

    // Each c leaves out the column in its name: c2 uses columns 1, 3 and 4, hence m34, m14 and
    // m13. For the diagonal 2, 3, 4, 5: m34 = 20, c1 = 60 and det = 120.
    const double c1 = (b22 * m34 - b23 * m24) + b24 * m23;
    const double c2 = (b21 * m34 - b23 * m14) + b24 * m13;
    const double c3 = (b21 * m24 - b22 * m14) + b24 * m12;
    const double c4 = (b21 * m23 - b22 * m13) + b23 * m12;

    const double det = ((b11 * c1 - b12 * c2) + b13 * c3) - b14 * c4;
    // The values are matched to the fields by position, so this list must keep the declaration
    // order of Determinant4Steps; all are doubles, and a swap would still compile.
    if (steps) {
        *steps = {m12, m13, m14, m23, m24, m34, c1, c2, c3, c4, det};
    }
    return det;
}

System4Solution SolveSystem4(const Matrix4& a, const std::array<double, 4>& k, System4Steps* steps)
{
    if (steps) {
        *steps = {};
    }
    // The address of the nested member is taken only when steps is given, since a null pointer has
    // no member to point to.
    const double det = Determinant4(a, steps ? &steps->det : nullptr);
    // No tolerance: any nonzero value divides, however small. A not-a-number determinant (from
    // an infinite operand) cannot divide either.
    if (det == 0.0 || std::isnan(det)) {
        return {true, det, 0, 0, 0, 0};
    }
    // No steps are passed here, so steps->det keeps the scheme of the coefficient matrix. With the
    // diagonal 2, 3, 4, 5 and constants 2, 6, 12, 20 the numerators are 120, 240, 360, 480, and
    // dividing by 120 gives 1, 2, 3, 4.
    const double nx = Determinant4(WithColumn(a, 0, k));
    const double ny = Determinant4(WithColumn(a, 1, k));
    const double nz = Determinant4(WithColumn(a, 2, k));
    const double nm = Determinant4(WithColumn(a, 3, k));
    if (steps) {
        steps->nx = nx;
        steps->ny = ny;
        steps->nz = nz;
        steps->nm = nm;
    }
    return {false, det, nx / det, ny / det, nz / det, nm / det};
}

namespace {

// clang-format off
constexpr OperandSpec kOperands[] = {
    {"a11", true, kMaxMagnitude}, {"a12", true, kMaxMagnitude}, {"a13", true, kMaxMagnitude}, {"a14", true, kMaxMagnitude}, {"k1", true, kMaxMagnitude},
    {"a21", true, kMaxMagnitude}, {"a22", true, kMaxMagnitude}, {"a23", true, kMaxMagnitude}, {"a24", true, kMaxMagnitude}, {"k2", true, kMaxMagnitude},
    {"a31", true, kMaxMagnitude}, {"a32", true, kMaxMagnitude}, {"a33", true, kMaxMagnitude}, {"a34", true, kMaxMagnitude}, {"k3", true, kMaxMagnitude},
    {"a41", true, kMaxMagnitude}, {"a42", true, kMaxMagnitude}, {"a43", true, kMaxMagnitude}, {"a44", true, kMaxMagnitude}, {"k4", true, kMaxMagnitude},
};
// clang-format on

// Cramer's rule, as for three unknowns, with Dm for the fourth unknown M.
void Solve(std::span<const double> v, Working& working)
{
    working.Clear();
    // Each row takes five operands, four coefficients and a constant, so rows start at 0, 5, 10
    // and 15.
    const std::array<std::array<double, 4>, 4> a = {{{v[0], v[1], v[2], v[3]},
                                                     {v[5], v[6], v[7], v[8]},
                                                     {v[10], v[11], v[12], v[13]},
                                                     {v[15], v[16], v[17], v[18]}}};
    const std::array<double, 4> k = {v[4], v[9], v[14], v[19]};
    System4Steps steps{};
    const System4Solution s = SolveSystem4(a, k, &steps);
    // The first det is the whole scheme, the second its value. Numerators and unknowns must stay
    // in the same X, Y, Z, M order to pair up.
    AddCramerWorking(working, s.zeroDeterminant, steps.det.det,
                     std::array{steps.nx, steps.ny, steps.nz, steps.nm},
                     std::array{s.x, s.y, s.z, s.m});
}

} // namespace

// constinit requires initialization at compile time, so the exercise is ready before any dynamic
// initializer runs.
constinit const Exercise kSystem4Exercise = {
    .name = "system4",
    .title = "С 4-мя неизвестными",
    .spoken = "система с 4 неизвестными",
    .operands = kOperands,
    .solve = Solve,
    .statement = SystemStatement,
    .explain = CramerNote,
    .summary = "система с 4-мя неизвестными: Det, X, Y, Z, M",
    .stepNames = CramerStepNames(4),
    .helpOrder = 5,
    .messages = kCramerMessages,
    .exact = ExactSystem,
};
