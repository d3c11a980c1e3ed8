#pragma once

#include "calculators/Exercise.h"

// x to the power y for the power and root calculators: C's pow with its special values, but
// rounded once to the nearest double, the same bits on every system. Beyond pow: a not-a-number
// base or exponent gives not-a-number even where pow gives 1; a zero exponent gives 1; a base of
// 1 or -1 with an infinite exponent gives not-a-number; a zero base of either sign with a finite
// exponent gives +0 for a positive and +infinity for a negative one; a base of -infinity with a
// negative exponent gives +0. Every not-a-number result is the one written as -1.#IND.
double Power(double x, double y);

// The power as an exercise: A and n; K.
extern const Exercise kPowerExercise;
