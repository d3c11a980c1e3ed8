#include "platform/Resources.h"

#include "res/ControlStyles.h"
#include "res/resource.h"

using namespace styles;
using enum CtlClass;

namespace {

// The Answer button after the sign pair starts no group: the pair's group runs to the end, and
// the radio exchange passes over the button.
// clang-format off
constexpr DialogItem kItems[] = {
    // class id                text                               x    y   cx   cy  style            exStyle
    {Button, IDOK,             "OK",                              165,   5,  50, 14, kDefaultButton, 0},
    {Button, IDCANCEL,         "Отмена",                          165,  25,  50, 14, kButton,        0},
    {Static, IDC_STATIC,       "Корень N-ной степени из числа М", 10,  10, 144, 10, kLabel,         0},
    {Static, IDC_STATIC,       "M = ",                            10,  25,  15, 10, kLabel,         0},
    {Edit,   IDC_M,            "",                                25,  25,  55, 15, kEdit,          0},
    {Static, IDC_STATIC,       "N =",                             10,  45,  15,  8, kLabel,         0},
    {Edit,   IDC_N,            "",                                25,  45,  55, 15, kEdit,          0},
    {Static, IDC_STATIC,       "K =",                             10,  65,  15,  8, kLabel,         0},
    {Edit,   IDC_K,            "",                                25,  65,  55, 15, kEdit,          0},
    {Button, IDC_PLUS_N,       "+",                               85,  45,  25, 15, kPlus,          kEdge},
    {Button, IDC_ROOT_MINUS_N, "--",                              110,  45,  25, 15, kMinus,         kEdge},
    {Button, IDC_ANSWER,       "Ответ",                           165,  65,  50, 25, kButton,        kEdge},
};
// clang-format on

} // namespace

// Declared where the resource table lists it.
extern const DialogTemplate kRootTemplate = {
    IDD_ROOT,
    "Извлечение корня n-ной степени",
    0,
    0,
    222,
    95,
    kCalculatorDialog,
    0,
    0,
    8,
    "MS Sans Serif",
    kRussian,
    kItems,
};
