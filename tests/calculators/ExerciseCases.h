#pragma once

// Each exercise's arithmetic written a second time, beside the exercise's own tests (its
// QuadraticTest.cpp, …): what the calculator's own function gives, in the order its working
// names the values. The registry's tests (ExerciseTest.cpp) check every solve of the registry
// against the case of its exercise, found by its name; an exercise without one fails there,
// named, with what to add.

#include "calculators/Exercise.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace talvane::test {

// Its intermediate values in the order the working names them, and its results where the
// fields show numbers (none when a message stands in their place).
struct Arithmetic
{
    std::vector<double> steps;
    std::vector<double> results;
};

struct ExerciseCase
{
    std::string_view name;
    std::vector<std::string_view> steps; // the working when the results are numbers
    std::size_t stepsBeforeAMessage;     // how many of them come before a message
    Arithmetic (*arithmetic)(std::span<const double> operands);
};

// At namespace scope in the exercise's own test file:
//   const bool kRegistered = RegisterExerciseCase({"quadratic", {"D", "√D"}, 1, Arithmetic});
bool RegisterExerciseCase(ExerciseCase exercise);
// The case of the exercise of that name, or null.
const ExerciseCase* FindExerciseCase(std::string_view name);

// The operand of that name, from operands in the exercise's typing order: the calculators'
// functions take them by what they are, not by where they are typed.
double Operand(std::string_view exercise, std::span<const double> v, const std::string& name);

// A system's coefficients aij and constants ki by their names.
template<std::size_t N>
void MatrixAndConstants(std::string_view exercise, std::span<const double> v,
                        std::array<std::array<double, N>, N>& a, std::array<double, N>& k)
{
    // The names built in a buffer: GCC 12 takes "a" + std::to_string(…) for an overlapping copy.
    char name[4] = {};
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = 0; j < N; ++j) {
            std::snprintf(name, sizeof name, "a%zu%zu", i + 1, j + 1);
            a[i][j] = Operand(exercise, v, name);
        }
        std::snprintf(name, sizeof name, "k%zu", i + 1);
        k[i] = Operand(exercise, v, name);
    }
}

} // namespace talvane::test
