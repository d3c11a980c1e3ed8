#pragma once

#include <span>
#include <string>
#include <string_view>

// The text a result field shows for a computed value. Every calculator turns its results into
// text through this one function: first every not-a-number becomes the one that invalid
// operations give (so an operand's own not-a-number, which the processor passes through, or a
// processor whose default not-a-number is positive, still shows -1.#IND), then the result
// formatter writes it.
std::string ResultText(double computed);

// One result as its field shows it, under the name its label gives it.
struct ShownResult
{
    std::string_view name; // "X1", "K", "Det"
    std::string_view text; // the field's text
};

// The results of one answer in one line, as a screen reader is to say them: "X1 = 2, X2 = 1".
// A calculator's message in place of a number ("Дискриминант меньше нуля!") is said on its own
// and once, however many fields show it; an empty field is passed over.
std::string ResultLine(std::span<const ShownResult> results);
