#pragma once

#include <string>

// The text a result field shows for a computed value. Every calculator turns its results into
// text through this one function: first every not-a-number becomes the one that invalid
// operations give (so an operand's own not-a-number, which the processor passes through, or a
// processor whose default not-a-number is positive, still shows -1.#IND), then the result
// formatter writes it.
std::string ResultText(double computed);
