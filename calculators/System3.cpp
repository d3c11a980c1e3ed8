/*
 * Solves three linear equations by Cramer's rule and offers the calculation as an exercise. Solve
 * unpacks the flat operand list into a matrix and constants, SolveSystem3 does the arithmetic, and
 * AddCramerWorking receives the numbers for the working. A determinant that cannot divide travels
 * along as a flag, not as an error.
 */
#include "calculators/System3.h"

#include "calculators/Conventions.h"
#include "calculators/Cramer.h"
#include "calculators/ExactHooks.h"
#include "calculators/WorkingText.h"
#include "numbers/Messages.h"

#include <cmath>

System3Solution SolveSystem3(const std::array<std::array<double, 3>, 3>& a,
                             const std::array<double, 3>& k, System3Steps* steps)
{
    const double a11 = a[0][0], a12 = a[0][1], a13 = a[0][2];
    const double a21 = a[1][0], a22 = a[1][1], a23 = a[1][2];
    const double a31 = a[2][0], a32 = a[2][1], a33 = a[2][2];
    const double k1 = k[0], k2 = k[1], k3 = k[2];

    const double m1 = a22 * a33 - a23 * a32;
    const double m2 = a21 * a33 - a23 * a31;
    const double m3 = a21 * a32 - a22 * a31;
    const double det = (a11 * m1 - a12 * m2) + a13 * m3;
    // Recorded before the zero test, so the early return still reports the minors and the
    // determinant.
    if (steps) {
        *steps = {};
        steps->m1 = m1;
        steps->m2 = m2;
        steps->m3 = m3;
        steps->det = det;
    }
    // No tolerance: any nonzero value divides, however small. A not-a-number determinant (from
    // an infinite operand) cannot divide either.
    if (det == 0.0 || std::isnan(det)) {
        // The zeros only fill the unknowns and are no solution; callers must test the flag first.
        return {true, det, 0, 0, 0};
    }

    // Minors with constants in them: p serves X and Y, s serves Y and Z, and q and r serve X and Z
    // with opposite signs. For the diagonal 2, 3, 4 and constants 2, 6, 12: det = 24, p = 24, r =
    // 36, the numerators are 24, 48, 72, and the answer is 1, 2, 3.
    const double p = k2 * a33 - k3 * a23;
    const double q = k2 * a32;
    const double r = k3 * a22;
    const double s = k3 * a21 - k2 * a31;
    const double nx = (k1 * m1 - a12 * p) + a13 * (q - r);
    const double ny = a13 * s + (a11 * p - k1 * m2);
    const double nz = k1 * m3 + (a11 * (r - q) - a12 * s);
    if (steps) {
        steps->p = p;
        steps->q = q;
        steps->r = r;
        steps->s = s;
        steps->nx = nx;
        steps->ny = ny;
        steps->nz = nz;
    }
    return {false, det, nx / det, ny / det, nz / det};
}

namespace {

// clang-format off
constexpr OperandSpec kOperands[] = {
    {"a11", true, kMaxMagnitude}, {"a12", true, kMaxMagnitude}, {"a13", true, kMaxMagnitude}, {"k1", true, kMaxMagnitude},
    {"a21", true, kMaxMagnitude}, {"a22", true, kMaxMagnitude}, {"a23", true, kMaxMagnitude}, {"k2", true, kMaxMagnitude},
    {"a31", true, kMaxMagnitude}, {"a32", true, kMaxMagnitude}, {"a33", true, kMaxMagnitude}, {"k3", true, kMaxMagnitude},
};
// clang-format on

// Cramer's rule: D is the determinant of the coefficients, and Dx, Dy and Dz are D with the
// column of X, Y or Z replaced by the constants; the numerators are those determinants.
void Solve(std::span<const double> v, Working& working)
{
    working.Clear();
    // The indexes follow kOperands above, where each row ends with its constant, so the two must
    // change together.
    const std::array<std::array<double, 3>, 3> a = {
        {{v[0], v[1], v[2]}, {v[4], v[5], v[6]}, {v[8], v[9], v[10]}}};
    const std::array<double, 3> k = {v[3], v[7], v[11]};
    System3Steps steps{};
    const System3Solution s = SolveSystem3(a, k, &steps);
    AddCramerWorking(working, s.zeroDeterminant, steps.det,
                     std::array{steps.nx, steps.ny, steps.nz}, std::array{s.x, s.y, s.z});
}

} // namespace

// The statement, note and exact hook are the same ones the four-unknown exercise uses.
constinit const Exercise kSystem3Exercise = {
    .name = "system3",
    .title = "С 3-мя неизвестными",
    .spoken = "система с 3 неизвестными",
    .operands = kOperands,
    .solve = Solve,
    .statement = SystemStatement,
    .explain = CramerNote,
    .summary = "система с 3-мя неизвестными: Det, X, Y, Z",
    .stepNames = CramerStepNames(3),
    .helpOrder = 4,
    .messages = kCramerMessages,
    .exact = ExactSystem,
};
