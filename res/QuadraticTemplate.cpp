#include "platform/Resources.h"

#include "res/ControlStyles.h"
#include "res/resource.h"

using namespace styles;
using enum CtlClass;

namespace {

// clang-format off
constexpr DialogItem kItems[] = {
    // class id            text                         x    y   cx  cy  style           exStyle
    {Button, IDOK,         "OK",                      165,   5,  50, 14, kDefaultButton, 0},
    {Button, IDCANCEL,     "Отмена",                  165,  25,  50, 14, kButton,        0},
    {Static, IDC_EQUATION, "Уравнение:  Ax^2+Bx+c=0",  20,  15, 124, 10, kLabel,         0},
    {Static, IDC_LABEL_A,  " A =",                     20,  35,  16, 10, kLabel,         0},
    {Edit,   IDC_A,        "",                         40,  30,  50, 15, kEdit,          0},
    {Static, IDC_LABEL_B,  "B =",                      20,  55,  15, 10, kLabel,         0},
    {Edit,   IDC_B,        "",                         40,  50,  50, 15, kEdit,          0},
    {Static, IDC_LABEL_C,  "C = ",                     20,  75,  15, 10, kLabel,         0},
    {Edit,   IDC_C,        "",                         40,  70,  50, 15, kEdit,          0},
    {Button, IDC_PLUS_A,   "+",                        96,  30,  24, 15, kPlus,          kEdge},
    {Button, IDC_MINUS_A,  "--",                      120,  30,  25, 15, kMinus,         kEdge},
    {Button, IDC_PLUS_B,   "+",                        95,  50,  25, 15, kPlus,          kEdge},
    {Button, IDC_MINUS_B,  "--",                      120,  50,  25, 15, kMinus,         kEdge},
    {Button, IDC_PLUS_C,   "+",                        95,  70,  25, 15, kPlus,          kEdge},
    {Button, IDC_MINUS_C,  "--",                      120,  70,  25, 15, kMinus,         kEdge},
    {Edit,   IDC_X1,       "",                         40,  95, 105, 14, kEdit,          0},
    {Edit,   IDC_X2,       "",                         40, 115, 105, 14, kEdit,          0},
    {Button, IDC_ANSWER,   "Ответ",                   165,  95,  50, 35, kButton,        kEdge},
    {Static, IDC_STATIC,   "X1 =",                     20,  95,  15, 10, kLabel,         0},
    {Static, IDC_STATIC,   "X2 =",                     20, 115,  15, 10, kLabel,         0},
};
// clang-format on

} // namespace

// Declared where the resource table lists it.
extern const DialogTemplate kQuadraticTemplate = {
    IDD_QUADRATIC,
    "Квадратное уравнение",
    0,
    0,
    222,
    141,
    kCalculatorDialog,
    0,
    0,
    8,
    "MS Sans Serif",
    kRussian,
    kItems,
};
