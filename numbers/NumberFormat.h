#pragma once

#include <string>

// The text of a result field: six significant digits, the exponent form for exponents below -4
// or from 6 up, with at least three exponent digits ("1.23457e+006"), "0" for a zero of either
// sign, and the texts 1.#INF, -1.#INF, -1.#IND, 1.#QNAN and 1.#SNAN for the values that are not
// finite numbers.
std::string FormatResult(double value);

// The text that a magnitude field gets back when the form is written: the same rules with
// fifteen significant digits, so that a typed 1.50 shows as 1.5 and 1e3 as 1000.
std::string FormatMagnitude(double value);
