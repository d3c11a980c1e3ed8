/*
 * Canonicalises first, so the formatter never receives the raw computed value.
 */
#include "forms/ResultText.h"

#include "forms/NumberFormat.h"
#include "forms/SignedValue.h"

std::string ResultText(double computed)
{
    return FormatResult(CanonicalResult(computed));
}
