#include "platform/Resources.h"

#include "res/ControlStyles.h"
#include "res/resource.h"

using namespace styles;
using enum CtlClass;

namespace {

// In template order, which is the tab order: the coefficient fields run down the columns,
// and so do their sign pairs.
// clang-format off
constexpr DialogItem kItems[] = {
    {Button, IDOK,          "OK",                                     283,   7,  50, 14, kDefaultButton, 0},
    {Button, IDCANCEL,      "Отмена",                                 283,  24,  50, 14, kButton,        0},
    {Static, IDC_STATIC,    "Матрица:       a11x + a12y + a13z = k1",   5,   5, 130, 10, kLabel,         0},
    {Static, IDC_STATIC,    "a21x + a22y + a23z = k2",                 50,  15,  85,  8, kLabel,         0},
    {Static, IDC_STATIC,    "a31x + a32y + a33z = k3",                 50,  25,  85,  8, kLabel,         0},
    {Static, IDC_STATIC,    "a11",                                     10,  45,  13,  8, kLabel,         0},
    {Static, IDC_STATIC,    "a21",                                     10,  60,  13,  8, kLabel,         0},
    {Static, IDC_STATIC,    "a31",                                     10,  75,  13,  8, kLabel,         0},
    {Static, IDC_STATIC,    "a12",                                     90,  45,  13,  8, kLabel,         0},
    {Static, IDC_STATIC,    "a22",                                     90,  60,  13,  8, kLabel,         0},
    {Static, IDC_STATIC,    "a32",                                     90,  75,  13,  8, kLabel,         0},
    {Static, IDC_STATIC,    "a13",                                    170,  45,  13,  8, kLabel,         0},
    {Static, IDC_STATIC,    "a23",                                    170,  60,  13,  8, kLabel,         0},
    {Static, IDC_STATIC,    "a33",                                    170,  75,  13,  8, kLabel,         0},
    {Edit,   IDC_A11,       "",                                        25,  45,  40, 14, kEdit,          0},
    {Edit,   IDC_A21,       "",                                        25,  60,  40, 14, kEdit,          0},
    {Edit,   IDC_A31,       "",                                        25,  75,  40, 14, kEdit,          0},
    {Edit,   IDC_A12,       "",                                       105,  45,  40, 14, kEdit,          0},
    {Edit,   IDC_A22,       "",                                       105,  60,  40, 14, kEdit,          0},
    {Edit,   IDC_A32,       "",                                       105,  75,  40, 14, kEdit,          0},
    {Edit,   IDC_A13,       "",                                       185,  45,  40, 14, kEdit,          0},
    {Edit,   IDC_A23,       "",                                       185,  60,  40, 14, kEdit,          0},
    {Edit,   IDC_A33,       "",                                       185,  75,  40, 14, kEdit,          0},
    {Edit,   IDC_K1,        "",                                       265,  45,  40, 14, kEdit,          0},
    {Edit,   IDC_K2,        "",                                       265,  60,  40, 14, kEdit,          0},
    {Edit,   IDC_K3,        "",                                       265,  75,  40, 14, kEdit,          0},
    {Static, IDC_STATIC,    "k1",                                     255,  45,   9,  8, kLabel,         0},
    {Static, IDC_STATIC,    "k2",                                     255,  60,   9,  8, kLabel,         0},
    {Static, IDC_STATIC,    "k3",                                     255,  75,   9,  8, kLabel,         0},
    {Button, IDC_PLUS_A11,  "+",                                       65,  45,  10, 15, kPlus,          kEdge},
    {Button, IDC_MINUS_A11, "--",                                      75,  45,  10, 15, kMinus,         kEdge},
    {Button, IDC_PLUS_A21,  "+",                                       65,  60,  10, 15, kPlus,          kEdge},
    {Button, IDC_MINUS_A21, "--",                                      75,  60,  10, 15, kMinus,         kEdge},
    {Button, IDC_PLUS_A31,  "+",                                       65,  75,  10, 15, kPlus,          kEdge},
    {Button, IDC_MINUS_A31, "--",                                      75,  75,  10, 15, kMinus,         kEdge},
    {Button, IDC_PLUS_A12,  "+",                                      145,  45,  10, 15, kPlus,          kEdge},
    {Button, IDC_MINUS_A12, "--",                                     155,  45,  10, 15, kMinus,         kEdge},
    {Button, IDC_PLUS_A22,  "+",                                      145,  60,  10, 15, kPlus,          kEdge},
    {Button, IDC_MINUS_A22, "--",                                     155,  60,  10, 15, kMinus,         kEdge},
    {Button, IDC_PLUS_A32,  "+",                                      145,  75,  10, 15, kPlus,          kEdge},
    {Button, IDC_MINUS_A32, "--",                                     155,  75,  10, 15, kMinus,         kEdge},
    {Button, IDC_PLUS_A13,  "+",                                      225,  45,  10, 15, kPlus,          kEdge},
    {Button, IDC_MINUS_A13, "--",                                     235,  45,  10, 15, kMinus,         kEdge},
    {Button, IDC_PLUS_A23,  "+",                                      225,  60,  10, 15, kPlus,          kEdge},
    {Button, IDC_MINUS_A23, "--",                                     235,  60,  10, 15, kMinus,         kEdge},
    {Button, IDC_PLUS_A33,  "+",                                      225,  75,  10, 15, kPlus,          kEdge},
    {Button, IDC_MINUS_A33, "--",                                     235,  75,  10, 15, kMinus,         kEdge},
    {Button, IDC_PLUS_K1,   "+",                                      305,  45,  10, 15, kPlus,          kEdge},
    {Button, IDC_MINUS_K1,  "--",                                     315,  45,  10, 15, kMinus,         kEdge},
    {Button, IDC_PLUS_K2,   "+",                                      305,  60,  10, 15, kPlus,          kEdge},
    {Button, IDC_MINUS_K2,  "--",                                     315,  60,  10, 15, kMinus,         kEdge},
    {Button, IDC_PLUS_K3,   "+",                                      305,  75,  10, 15, kPlus,          kEdge},
    {Button, IDC_MINUS_K3,  "--",                                     315,  75,  10, 15, kMinus,         kEdge},
    {Static, IDC_STATIC,    "Определитель равен",                      10, 100,  72,  8, kLabel,         0},
    {Edit,   IDC_DET,       "",                                        85, 100, 100, 14, kEdit,          0},
    {Static, IDC_STATIC,    "X =",                                     10, 120,  12,  8, kLabel,         0},
    {Static, IDC_STATIC,    "Y =",                                     90, 120,  12,  8, kLabel,         0},
    {Static, IDC_STATIC,    "Z =",                                    170, 120,  12,  8, kLabel,         0},
    {Edit,   IDC_X,         "",                                        25, 120,  40, 14, kEdit,          0},
    {Edit,   IDC_Y,         "",                                       105, 120,  40, 14, kEdit,          0},
    {Edit,   IDC_Z,         "",                                       185, 120,  40, 14, kEdit,          0},
    {Button, IDC_ANSWER,    "Ответ",                                  285, 110,  50, 25, kButton,        kEdge},
};
// clang-format on

} // namespace

// Declared where the resource table lists it.
extern const DialogTemplate kSystem3Template = {
    IDD_SYSTEM3,
    "Матрица с 3-мя неизвестными",
    0,
    0,
    342,
    141,
    kCalculatorDialog,
    0,
    0,
    8,
    "MS Sans Serif",
    kRussian,
    kItems,
};
