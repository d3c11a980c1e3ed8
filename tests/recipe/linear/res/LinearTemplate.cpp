/*
 * Describes the linear equation's dialog as constant data: kItems lists the controls and
 * kLinearTemplate puts them in a window under IDD_LINEAR. Each "--" button comes straight after
 * its "+", and the tests' minusButton relies on the minus being the control next to the plus. The
 * columns line up by arithmetic: a minus button ends at 120 + 25 = 145, and so does the X field at
 * 40 + 105.
 */
#include "platform/Resources.h"

#include "res/ControlStyles.h"
#include "res/resource.h"

using namespace styles;
using enum CtlClass;

namespace {

// clang-format off
constexpr DialogItem kItems[] = {
    // class id           text                  x    y   cx  cy  style           exStyle
    {Button, IDOK,        "OK",               165,   5,  50, 14, kDefaultButton, 0},
    {Button, IDCANCEL,    "Отмена",           165,  25,  50, 14, kButton,        0},
    {Static, IDC_STATIC,  "Уравнение: Ax+B=0", 20,  10, 124, 10, kLabel,         0},
    {Static, IDC_STATIC,  "A =",               20,  30,  15, 10, kLabel,         0},
    {Edit,   IDC_A,       "",                  40,  25,  50, 15, kEdit,          0},
    {Button, IDC_PLUS_A,  "+",                 95,  25,  25, 15, kPlus,          kEdge},
    {Button, IDC_MINUS_A, "--",               120,  25,  25, 15, kMinus,         kEdge},
    {Static, IDC_STATIC,  "B =",               20,  50,  15, 10, kLabel,         0},
    {Edit,   IDC_B,       "",                  40,  45,  50, 15, kEdit,          0},
    {Button, IDC_PLUS_B,  "+",                 95,  45,  25, 15, kPlus,          kEdge},
    {Button, IDC_MINUS_B, "--",               120,  45,  25, 15, kMinus,         kEdge},
    {Static, IDC_STATIC,  "X =",               20,  70,  15, 10, kLabel,         0},
    {Edit,   IDC_X,       "",                  40,  65, 105, 14, kEdit,          0},
    {Button, IDC_ANSWER,  "Ответ",            165,  65,  50, 25, kButton,        kEdge},
};
// clang-format on

} // namespace

// The extern gives this const external linkage, which a const at namespace scope lacks by default.
extern const DialogTemplate kLinearTemplate = {
    IDD_LINEAR, "Линейное уравнение", 0,        0,      222, 95, kCalculatorDialog, 0, 0,
    8,          "MS Sans Serif",      kRussian, kItems,
};
