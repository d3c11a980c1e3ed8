#pragma once

#include "calculators/Exercise.h"
#include "numbers/Messages.h"

#include <cstddef>
#include <span>
#include <string_view>

// The working of Cramer's rule, which both systems report alike: the determinant D, then for
// each unknown the determinant with its column replaced by the constants (Dx, Dy, Dz, Dm), and
// the results Det and X = Dx / D and so on; where D is zero or not a number, the message in the
// determinant's field and the unknowns' fields left empty.

inline constexpr std::string_view kCramerStepNames[] = {"D", "Dx", "Dy", "Dz", "Dm"};
// What the determinant's field shows where D is zero or not a number.
inline constexpr std::string_view kCramerMessages[] = {kZeroDeterminant};

// The names of the steps for n unknowns (at most four): D, Dx, Dy, Dz, Dm.
constexpr std::span<const std::string_view> CramerStepNames(std::size_t unknowns)
{
    return std::span(kCramerStepNames).first(unknowns + 1);
}

// numerators[i] and solutions[i] are those of the i-th unknown, in the order x, y, z, m; neither
// is read where zeroDeterminant.
void AddCramerWorking(Working& working, bool zeroDeterminant, double det,
                      std::span<const double> numerators, std::span<const double> solutions);
