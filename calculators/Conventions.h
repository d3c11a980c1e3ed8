#pragma once

// What the calculators share beyond their arithmetic, for every front end: the texts a
// calculator puts into its result fields instead of a number, and the bounds of its fields.
inline constexpr const char* kNegativeDiscriminant = "Дискриминант меньше нуля!";
inline constexpr const char* kZeroDeterminant = "Определитель равен нулю!";

// The largest magnitude a field takes: 999999, and 9999999 in the quadratic calculator.
inline constexpr double kMaxMagnitude = 999999;
inline constexpr double kMaxCoefficient = 9999999;
