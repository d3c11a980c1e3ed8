#pragma once

// Every message the program gives about an exercise, for the dialogs and the command line
// alike: the texts a calculator puts into its result fields instead of a number, and what a
// field that does not hold an acceptable number is told.

// In the result fields.
inline constexpr const char* kNegativeDiscriminant = "Дискриминант меньше нуля!";
inline constexpr const char* kZeroDeterminant = "Определитель равен нулю!";

// About a field's text: it is not a number, or it is outside the bounds %1 to %2.
inline constexpr const char* kNotANumber = "Please enter a number.";
inline constexpr const char* kNumberOutOfRange = "Please enter a number between %1 and %2.";
