#pragma once

// Dialog templates measure in dialog units: a quarter of the dialog font's average character
// width horizontally and an eighth of its height vertically.
struct CBaseUnits
{
    int cx;
    int cy;
};

// number * numerator / denominator, rounded half away from zero.
int MulDiv(int number, int numerator, int denominator);

struct CPixelRect
{
    int x, y, cx, cy;
};

// Position and size are mapped separately, as the dialog manager does.
CPixelRect MapDialogRect(int x, int y, int cx, int cy, CBaseUnits units);
