#pragma once

// What the calculators share beyond their arithmetic, for every front end: the bounds of their
// fields. Their messages are in numbers/Messages.h.

// The largest magnitude a field takes: 999999, and 9999999 in the quadratic calculator.
inline constexpr double kMaxMagnitude = 999999;
inline constexpr double kMaxCoefficient = 9999999;
