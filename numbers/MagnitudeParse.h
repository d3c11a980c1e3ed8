#pragma once

#include <optional>
#include <string_view>

// Reads the whole text of a magnitude field as the user typed it: blanks and tabs around an
// optionally signed decimal number, with "e", "E", "d" or "D" for an exponent. Returns
// std::nullopt when the text is not a number. A number too large for a double comes back as
// infinity of its sign, so that the range check, not the parse, reports it.
std::optional<double> ParseMagnitude(std::string_view text);
