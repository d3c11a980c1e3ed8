// The two system calculators' arithmetic: Cramer's rule in a fixed grouping. The near-singular
// matrices show that the grouping decides whether a determinant comes out exactly zero, and its
// last bits otherwise.

#include "calculators/System3.h"
#include "calculators/System4.h"
#include "tests/calculators/ExerciseCases.h"

#include "numbers/ResultText.h"
#include "tests/calculators/OperandSweep.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Matrix3 = std::array<std::array<double, 3>, 3>;
using Matrix4 = std::array<std::array<double, 4>, 4>;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct System3Case
{
    const char* name;
    Matrix3 a;
    std::array<double, 3> k;
    bool zero;
    std::string det, x, y, z; // the result texts, when not zero
};

struct System4Case
{
    const char* name;
    Matrix4 a;
    std::array<double, 4> k;
    bool zero;
    std::string det, x, y, z, m;
};

TEST(SolveSystem3, GivesTheTextsOfTheDialog)
{
    // clang-format off
    const std::vector<System3Case> cases = {
        {"sum6",       {{{1, 1, 1}, {2, -1, 1}, {1, 2, -1}}},   {6, 3, 2},  false, "7",  "1",        "2",        "3"},
        {"diagonal",   {{{2, 0, 0}, {0, 4, 0}, {0, 0, 8}}},     {1, 1, 1},  false, "64", "0.5",      "0.25",     "0.125"},
        {"thirds",     {{{3, 0, 0}, {0, 3, 0}, {0, 0, 3}}},     {1, 2, -1}, false, "27", "0.333333", "0.666667", "-0.333333"},
        {"tenthsEdge", {{{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}}}, {1, 2, 3}, false, "1.73472e-017", "0.6", "2.8", "1.6"},
        {"tenthsOne",  {{{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 1}}},   {1, 2, 3}, false, "-0.003", "-3.33333", "6.66667", "-9.25186e-015"},
        {"allZero",    {},                                       {},         true,  "",   "",         "",         ""},
        {"dependent",  {{{1, 2, 3}, {2, 4, 6}, {1, 1, 1}}},     {5, 6, 7},  true,  "",   "",         "",         ""},
        {"oneToNine",  {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},     {1, 2, 3},  true,  "",   "",         "",         ""},
        // An infinite operand left by a failed range check: inf·0 is not a number, which cannot
        // divide; an infinite determinant does.
        {"nanDet",     {{{kInfinity, 0, 0}, {0, 1, 0}, {0, 0, 0}}}, {1, 1, 1}, true, "", "",         "",         ""},
        {"infDet",     {{{kInfinity, 1, 1}, {1, 2, 1}, {1, 1, 2}}}, {1, 1, 1}, false, "1.#INF", "0", "-1.#IND", "-1.#IND"},
    };
    // clang-format on
    for (const System3Case& c : cases) {
        SCOPED_TRACE(c.name);
        const System3Solution s = SolveSystem3(c.a, c.k);
        EXPECT_EQ(s.zeroDeterminant, c.zero);
        if (!c.zero) {
            EXPECT_EQ(ResultText(s.det), c.det);
            EXPECT_EQ(ResultText(s.x), c.x);
            EXPECT_EQ(ResultText(s.y), c.y);
            EXPECT_EQ(ResultText(s.z), c.z);
        }
    }
}

TEST(SolveSystem3, NearSingularDeterminantsAreExact)
{
    const Matrix3 tenths = {{{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}}};
    EXPECT_EQ(SolveSystem3(tenths, {1, 2, 3}).det, 1.734723475976807e-17);
    const System3Solution ones = SolveSystem3({{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}, {1, 2, 3});
    EXPECT_EQ(ones.det, 0.0);
    EXPECT_TRUE(ones.zeroDeterminant);

    // The rule of Sarrus on the same matrix lands on a different double, of the other sign: a
    // reordering of the expansion would show in the determinant field.
    const auto& a = tenths;
    const double sarrus = a[0][0] * a[1][1] * a[2][2] + a[0][1] * a[1][2] * a[2][0] +
                          a[0][2] * a[1][0] * a[2][1] - a[0][2] * a[1][1] * a[2][0] -
                          a[0][0] * a[1][2] * a[2][1] - a[0][1] * a[1][0] * a[2][2];
    EXPECT_NE(sarrus, 1.734723475976807e-17);
    EXPECT_LT(sarrus, 0.0);
}

// Singular in decimal, and exactly zero only in the calculator's grouping: the same minors summed
// from the right would give a determinant that divides, and a solution.
TEST(SolveSystem3, ASingularMatrixInTenthsIsExactlyZero)
{
    const Matrix3 a = {{{0.1, 0.7, 0.6}, {-0.6, 0.7, 0.3}, {0.8, 0.7, 0.9}}};
    System3Steps steps{};
    const System3Solution s = SolveSystem3(a, {1, 2, 3}, &steps);
    EXPECT_EQ(s.det, 0.0);
    EXPECT_TRUE(s.zeroDeterminant);
    EXPECT_EQ(steps.det, 0.0);
    const double regrouped = a[0][0] * steps.m1 - (a[0][1] * steps.m2 - a[0][2] * steps.m3);
    EXPECT_EQ(ResultText(regrouped), "-2.77556e-017");
}

TEST(SolveSystem3, StepsAreTheValuesThatSolve)
{
    System3Steps steps{};
    const System3Solution s =
        SolveSystem3({{{1, 1, 1}, {2, -1, 1}, {1, 2, -1}}}, {6, 3, 2}, &steps);
    EXPECT_EQ(steps.m1, -1.0); // (-1)(-1) - 1·2
    EXPECT_EQ(steps.m2, -3.0); // 2(-1) - 1·1
    EXPECT_EQ(steps.m3, 5.0);  // 2·2 - (-1)·1
    EXPECT_EQ(steps.det, s.det);
    EXPECT_EQ(steps.p, 3.0 * -1 - 2.0 * 1);
    EXPECT_EQ(steps.q, 3.0 * 2);
    EXPECT_EQ(steps.r, 2.0 * -1);
    EXPECT_EQ(steps.s, 2.0 * 2 - 3.0 * 1);
    EXPECT_EQ(steps.nx / steps.det, s.x);
    EXPECT_EQ(steps.ny / steps.det, s.y);
    EXPECT_EQ(steps.nz / steps.det, s.z);

    // With a zero determinant nothing past it is computed.
    steps.nx = 99;
    SolveSystem3({{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}, {1, 2, 3}, &steps);
    EXPECT_EQ(steps.det, 0.0);
    EXPECT_EQ(steps.nx, 0.0);
}

TEST(SolveSystem4, GivesTheTextsOfTheDialog)
{
    // clang-format off
    const std::vector<System4Case> cases = {
        {"identity",   {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}, {1, 2, 3, 4},
                       false, "1", "1", "2", "3", "4"},
        {"mixed",      {{{2, 1, -1, 1}, {1, -3, 2, -1}, {3, 2, 1, -2}, {-1, 1, 4, 3}}}, {-2.5, 12.5, 1, 10.5},
                       false, "-176", "1", "-2", "3", "0.5"},
        {"tenthsEdge", {{{0.1, 0.2, 0.3, 0.4}, {0.5, 0.6, 0.7, 0.8}, {0.9, 1, 1.1, 1.2}, {1.3, 1.4, 1.5, 1.6}}}, {1, 2, 3, 4},
                       false, "-9.71445e-018", "-4", "-2.57143", "13.1429", "-5.07143"},
        {"oneTo16",    {{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}}, {4, 3, 2, 1},
                       true, "", "", "", "", ""},
        {"allZero",    {}, {}, true, "", "", "", "", ""},
        {"nanDet",     {{{kInfinity, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}}}, {1, 1, 1, 1},
                       true, "", "", "", "", ""},
    };
    // clang-format on
    for (const System4Case& c : cases) {
        SCOPED_TRACE(c.name);
        const System4Solution s = SolveSystem4(c.a, c.k);
        EXPECT_EQ(s.zeroDeterminant, c.zero);
        if (!c.zero) {
            EXPECT_EQ(ResultText(s.det), c.det);
            EXPECT_EQ(ResultText(s.x), c.x);
            EXPECT_EQ(ResultText(s.y), c.y);
            EXPECT_EQ(ResultText(s.z), c.z);
            EXPECT_EQ(ResultText(s.m), c.m);
        }
    }
}

TEST(Determinant4, NearSingularDeterminantsAreExact)
{
    const Matrix4 tenths = {
        {{0.1, 0.2, 0.3, 0.4}, {0.5, 0.6, 0.7, 0.8}, {0.9, 1, 1.1, 1.2}, {1.3, 1.4, 1.5, 1.6}}};
    Determinant4Steps steps{};
    EXPECT_EQ(Determinant4(tenths, &steps), -9.714451465470119e-18);
    EXPECT_EQ(Determinant4({{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}}), 0.0);

    // The same 2×2 minors with the 3×3 minors summed from the right, or the transposed matrix:
    // other doubles, so a regrouping of the expansion would show in the determinant field.
    const auto& b = tenths[0];
    const auto& r = tenths[1];
    const double c1 = r[1] * steps.m34 - (r[2] * steps.m24 - r[3] * steps.m23);
    const double c2 = r[0] * steps.m34 - (r[2] * steps.m14 - r[3] * steps.m13);
    const double c3 = r[0] * steps.m24 - (r[1] * steps.m14 - r[3] * steps.m12);
    const double c4 = r[0] * steps.m23 - (r[1] * steps.m13 - r[2] * steps.m12);
    EXPECT_NE(((b[0] * c1 - b[1] * c2) + b[2] * c3) - b[3] * c4, steps.det);
    Matrix4 transposed{};
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t j = 0; j < 4; ++j) {
            transposed[i][j] = tenths[j][i];
        }
    }
    EXPECT_NE(Determinant4(transposed), steps.det);
}

// The near-singular tenths to the last bit: what the command line's JSON gives as the values.
TEST(SolveSystem4, TheTenthsGiveTheseDoubles)
{
    const System4Solution s = SolveSystem4(
        {{{0.1, 0.2, 0.3, 0.4}, {0.5, 0.6, 0.7, 0.8}, {0.9, 1, 1.1, 1.2}, {1.3, 1.4, 1.5, 1.6}}},
        {1, 2, 3, 4});
    EXPECT_EQ(s.det, -9.714451465470119e-18);
    EXPECT_EQ(s.x, -3.9999999999999987);
    EXPECT_EQ(s.y, -2.5714285714285725);
    EXPECT_EQ(s.z, 13.142857142857142);
    EXPECT_EQ(s.m, -5.07142857142857);
}

TEST(Determinant4, StepsFollowTheExpansion)
{
    // Row 3 (1 2 3 4) and row 4 (2 3 5 7) give every 2×2 minor a distinct value.
    const Matrix4 b = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {1, 2, 3, 4}, {2, 3, 5, 7}}};
    Determinant4Steps steps{};
    const double det = Determinant4(b, &steps);
    EXPECT_EQ(steps.m12, 1 * 3 - 2 * 2);
    EXPECT_EQ(steps.m13, 1 * 5 - 3 * 2);
    EXPECT_EQ(steps.m14, 1 * 7 - 4 * 2);
    EXPECT_EQ(steps.m23, 2 * 5 - 3 * 3);
    EXPECT_EQ(steps.m24, 2 * 7 - 4 * 3);
    EXPECT_EQ(steps.m34, 3 * 7 - 4 * 5);
    EXPECT_EQ(steps.c1, steps.m34); // row 2 is (0 1 0 0)
    EXPECT_EQ(steps.det, det);
    EXPECT_EQ(det, 1.0); // 3·7 − 4·5
}

TEST(SolveSystem4, NumeratorsAreDeterminantsWithAColumnReplaced)
{
    const Matrix4 a = {{{2, 1, -1, 1}, {1, -3, 2, -1}, {3, 2, 1, -2}, {-1, 1, 4, 3}}};
    const std::array<double, 4> k = {-2.5, 12.5, 1, 10.5};
    System4Steps steps{};
    const System4Solution s = SolveSystem4(a, k, &steps);
    EXPECT_EQ(steps.det.det, -176.0);
    EXPECT_EQ(steps.nx, -176.0);
    EXPECT_EQ(steps.ny, 352.0);
    EXPECT_EQ(steps.nz, -528.0);
    EXPECT_EQ(steps.nm, -88.0);
    EXPECT_EQ(s.m, 0.5);

    steps.nx = 99;
    SolveSystem4({}, k, &steps);
    EXPECT_EQ(steps.nx, 0.0); // a zero determinant divides nothing
}

// Cramer's rule written out once more in its grouping, on any twelve operands: the minors of
// row 1, the determinant expanded along row 1, the numerators from the shared products P, Q, R
// and S; with and without the steps.
TEST(SolveSystem3, FollowsItsGroupingOnManyOperands)
{
    using namespace talvane::sweep;
    OperandSource source;
    int failures = 0;
    for (int i = 0; i < kOperandSets; ++i) {
        const std::vector<double> v = source.next(12);
        const double a11 = v[0], a12 = v[1], a13 = v[2];
        const double a21 = v[3], a22 = v[4], a23 = v[5];
        const double a31 = v[6], a32 = v[7], a33 = v[8];
        const double k1 = v[9], k2 = v[10], k3 = v[11];
        const Matrix3 a = {{{a11, a12, a13}, {a21, a22, a23}, {a31, a32, a33}}};
        const std::array<double, 3> k = {k1, k2, k3};

        const double m1 = a22 * a33 - a23 * a32;
        const double m2 = a21 * a33 - a23 * a31;
        const double m3 = a21 * a32 - a22 * a31;
        const double d = (a11 * m1 - a12 * m2) + a13 * m3;
        const bool zero = d == 0.0 || std::isnan(d);
        const double p = k2 * a33 - k3 * a23;
        const double q = k2 * a32;
        const double r = k3 * a22;
        const double s = k3 * a21 - k2 * a31;

        System3Steps steps{};
        const System3Solution worked = SolveSystem3(a, k, &steps);
        for (const System3Solution& solution : {SolveSystem3(a, k), worked}) {
            bool holds = same(solution.det, d) && solution.zeroDeterminant == zero;
            if (zero) {
                // The unknowns of the zero branch are +0.
                holds = holds && sameBits(solution.x, 0.0) && sameBits(solution.y, 0.0) &&
                        sameBits(solution.z, 0.0);
            } else {
                holds = holds && same(solution.x, ((k1 * m1 - a12 * p) + a13 * (q - r)) / d) &&
                        same(solution.y, (a13 * s + (a11 * p - k1 * m2)) / d) &&
                        same(solution.z, (k1 * m3 + (a11 * (r - q) - a12 * s)) / d);
            }
            holds = holds && same(steps.det, d);
            if (!holds && ++failures <= 10) {
                ADD_FAILURE() << "SolveSystem3 of " << describe(v);
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

// The determinant scheme written out once more: the six minors of rows 3 and 4, the four minors
// of rows 2 to 4 expanded along row 2, the expansion along row 1.
double Scheme(const Matrix4& b)
{
    const double b11 = b[0][0], b12 = b[0][1], b13 = b[0][2], b14 = b[0][3];
    const double b21 = b[1][0], b22 = b[1][1], b23 = b[1][2], b24 = b[1][3];
    const double b31 = b[2][0], b32 = b[2][1], b33 = b[2][2], b34 = b[2][3];
    const double b41 = b[3][0], b42 = b[3][1], b43 = b[3][2], b44 = b[3][3];
    const double c1 = (b22 * (b33 * b44 - b34 * b43) - b23 * (b32 * b44 - b34 * b42)) +
                      b24 * (b32 * b43 - b33 * b42);
    const double c2 = (b21 * (b33 * b44 - b34 * b43) - b23 * (b31 * b44 - b34 * b41)) +
                      b24 * (b31 * b43 - b33 * b41);
    const double c3 = (b21 * (b32 * b44 - b34 * b42) - b22 * (b31 * b44 - b34 * b41)) +
                      b24 * (b31 * b42 - b32 * b41);
    const double c4 = (b21 * (b32 * b43 - b33 * b42) - b22 * (b31 * b43 - b33 * b41)) +
                      b23 * (b31 * b42 - b32 * b41);
    return ((b11 * c1 - b12 * c2) + b13 * c3) - b14 * c4;
}

// On any twenty operands: Determinant4 is the scheme, and each unknown the scheme with its
// column replaced by the constants, divided by the determinant; with and without the steps.
TEST(SolveSystem4, FollowsTheSchemeOnManyOperands)
{
    using namespace talvane::sweep;
    OperandSource source;
    int failures = 0;
    for (int i = 0; i < kOperandSets; ++i) {
        const std::vector<double> v = source.next(20);
        Matrix4 a{};
        std::array<double, 4> k{};
        for (std::size_t row = 0; row < 4; ++row) {
            for (std::size_t column = 0; column < 4; ++column) {
                a[row][column] = v[row * 4 + column];
            }
            k[row] = v[16 + row];
        }
        const double d = Scheme(a);
        const bool zero = d == 0.0 || std::isnan(d);
        std::array<double, 4> unknown{};
        for (std::size_t column = 0; column < 4; ++column) {
            Matrix4 replaced = a;
            for (std::size_t row = 0; row < 4; ++row) {
                replaced[row][column] = k[row];
            }
            unknown[column] = Scheme(replaced) / d;
        }
        bool holds = same(Determinant4(a), d);
        System4Steps steps{};
        const System4Solution worked = SolveSystem4(a, k, &steps);
        for (const System4Solution& solution : {SolveSystem4(a, k), worked}) {
            holds = holds && same(solution.det, d) && solution.zeroDeterminant == zero;
            const std::array<double, 4> got = {solution.x, solution.y, solution.z, solution.m};
            for (std::size_t column = 0; column < 4; ++column) {
                holds = holds &&
                        (zero ? sameBits(got[column], 0.0) : same(got[column], unknown[column]));
            }
        }
        holds = holds && same(steps.det.det, d);
        if (!holds && ++failures <= 10) {
            ADD_FAILURE() << "SolveSystem4 of " << describe(v);
        }
    }
    EXPECT_EQ(failures, 0);
}

} // namespace

// The systems' arithmetic, for the registry's tests: D, then the numerators where D divides.
namespace {

talvane::test::Arithmetic System3Arithmetic(std::span<const double> v)
{
    std::array<std::array<double, 3>, 3> a{};
    std::array<double, 3> k{};
    talvane::test::MatrixAndConstants("system3", v, a, k);
    System3Steps steps{};
    const System3Solution s = SolveSystem3(a, k, &steps);
    if (s.zeroDeterminant) {
        return {{steps.det}, {}};
    }
    return {{steps.det, steps.nx, steps.ny, steps.nz}, {s.det, s.x, s.y, s.z}};
}

talvane::test::Arithmetic System4Arithmetic(std::span<const double> v)
{
    std::array<std::array<double, 4>, 4> a{};
    std::array<double, 4> k{};
    talvane::test::MatrixAndConstants("system4", v, a, k);
    System4Steps steps{};
    const System4Solution s = SolveSystem4(a, k, &steps);
    if (s.zeroDeterminant) {
        return {{steps.det.det}, {}};
    }
    return {{steps.det.det, steps.nx, steps.ny, steps.nz, steps.nm}, {s.det, s.x, s.y, s.z, s.m}};
}

[[maybe_unused]] const bool kRegistered3 =
    talvane::test::RegisterExerciseCase({"system3", {"D", "Dx", "Dy", "Dz"}, 1, System3Arithmetic});
[[maybe_unused]] const bool kRegistered4 = talvane::test::RegisterExerciseCase(
    {"system4", {"D", "Dx", "Dy", "Dz", "Dm"}, 1, System4Arithmetic});

} // namespace
