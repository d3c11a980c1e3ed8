#pragma once

// The value a computation uses for a magnitude and the sign index of its pair (0 "+", 1 "--",
// -1 neither pressed). With "--" pressed the value is the magnitude minus twice the magnitude,
// in that grouping: a finite magnitude is negated exactly, a zero magnitude stays +0 (a division
// by it gives +infinity, never -infinity) and an infinite one becomes not-a-number. Any other
// index leaves the magnitude as it is.
double SignedValue(double magnitude, int signIndex);

// The not-a-number that invalid operations give on x86-64 (bits 0xFFF8000000000000), which the
// result formatter writes as -1.#IND.
double IndefiniteNaN();

// Every computed result passes through here, so that a processor whose invalid operations give a
// positive not-a-number (ARM) shows -1.#IND like any other.
double CanonicalResult(double x);
