/*
 * Converts dialog-template units to pixels, rounding each coordinate by itself and multiplying in
 * 64 bits so the product cannot overflow.
 */
#include "platform/DialogUnits.h"

#include <cstdint>
#include <cstdlib>

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    const std::int64_t half = std::abs(static_cast<std::int64_t>(denominator)) / 2;
    const bool negative = (product < 0) != (denominator < 0);
    // Adding half the divisor rounds the magnitude: MulDiv(-7, 6, 4) gives (42 + 2) / 4 = 11,
    // returned as -11.
    const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(denominator);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

CPixelRect MapDialogRect(int x, int y, int cx, int cy, CBaseUnits units)
{
    return {MulDiv(x, units.cx, 4), MulDiv(y, units.cy, 8), MulDiv(cx, units.cx, 4),
            MulDiv(cy, units.cy, 8)};
}
