// What the correctly rounded power costs: the power and root exercises as the calculators solve
// them (MPFR's x^y, rounded once to a double), beside the C library's pow on the same operands.
// The goal is an exercise in well under 5 microseconds.

#include "calculators/Power.h"
#include "calculators/Root.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

struct Operands
{
    double x;
    double y;
};

// Typical exercises (small integer powers, fractions, negative bases, large and tiny results)
// and the hard ones, where the exact power lies close to halfway between two doubles.
const std::vector<Operands>& PowerOperands()
{
    static const std::vector<Operands> operands = {
        {2, 10},      {1.5, 3},  {-2, 3},       {10, -3},    {2e-3, -10}, {0.8, -3},
        {0.2, -9},    {17, 13},  {836132, 3},   {-0.4, -5},  {3.7, 2.5},  {123456, 0.75},
        {999999, 51}, {7, -400}, {1.0001, 1e5}, {0.5, 1074}, {9.81, 0.5}, {2, 1.0 / 3.0},
    };
    return operands;
}

// Root operands: M and the degree N, whose reciprocal is the exponent.
const std::vector<Operands>& RootOperands()
{
    static const std::vector<Operands> operands = {
        {8, 3},   {2, 2},     {27, 3}, {16, -4},    {3.2, -0.5},    {999999, 999999},
        {1e6, 6}, {0.001, 3}, {5, 7},  {1e-300, 2}, {123.456, 1.5}, {7, 0.1},
    };
    return operands;
}

void PowerExercise(benchmark::State& state)
{
    const std::vector<Operands>& operands = PowerOperands();
    std::size_t i = 0;
    Working working;
    for (auto _ : state) {
        const std::array<double, 2> v = {operands[i].x, operands[i].y};
        kPowerExercise.solve(v, working);
        benchmark::DoNotOptimize(working);
        i = (i + 1) % operands.size();
    }
}
BENCHMARK(PowerExercise);

void RootExercise(benchmark::State& state)
{
    const std::vector<Operands>& operands = RootOperands();
    std::size_t i = 0;
    Working working;
    for (auto _ : state) {
        const std::array<double, 2> v = {operands[i].x, operands[i].y};
        kRootExercise.solve(v, working);
        benchmark::DoNotOptimize(working);
        i = (i + 1) % operands.size();
    }
}
BENCHMARK(RootExercise);

// One of the hard ones alone: 0.002^-10 lies 2^-54 of its size below a tie.
void PowerNearATie(benchmark::State& state)
{
    double x = 2e-3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(Power(x, -10.0));
    }
}
BENCHMARK(PowerNearATie);

// For comparison: the C library's pow, which is not always correctly rounded.
void LibraryPow(benchmark::State& state)
{
    const std::vector<Operands>& operands = PowerOperands();
    std::size_t i = 0;
    for (auto _ : state) {
        double x = operands[i].x;
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(std::pow(x, operands[i].y));
        i = (i + 1) % operands.size();
    }
}
BENCHMARK(LibraryPow);

} // namespace

BENCHMARK_MAIN();
