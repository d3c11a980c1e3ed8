#include "platform/Resources.h"

#include "res/ControlStyles.h"
#include "res/resource.h"

using namespace styles;
using enum CtlClass;

namespace {

// clang-format off
constexpr DialogItem kItems[] = {
    // class id                 text                                   x    y   cx   cy  style            exStyle
    {Button, IDOK,              "OK",                                  140,   5,  50, 14, kDefaultButton, 0},
    {Button, IDCANCEL,          "Отмена",                              140,  25,  50, 14, kButton,        0},
    {Static, IDC_STATIC,        "Возведение в n-ную степень числа А",  10,  10, 127, 15, kLabel,         0},
    {Static, IDC_POWER_LABEL_A, " A =",                                10,  40,  15, 10, kLabel,         0},
    {Static, IDC_POWER_LABEL_N, " n =",                                10,  60,  15, 10, kLabel,         0},
    {Edit,   IDC_A,             "",                                    25,  40,  50, 15, kEdit,          0},
    {Edit,   IDC_N,             "",                                    25,  60,  50, 15, kEdit,          0},
    {Button, IDC_POWER_PLUS_A,  "+",                                   80,  40,  25, 15, kPlus,          kEdge},
    {Button, IDC_POWER_MINUS_A, "--",                                  105,  40,  25, 15, kMinus,         kEdge},
    {Button, IDC_PLUS_N,        "+",                                   80,  60,  25, 15, kPlus,          kEdge},
    {Button, IDC_POWER_MINUS_N, "--",                                  105,  60,  25, 15, kMinus,         kEdge},
    {Static, IDC_STATIC,        "K = ",                                10,  80,  15, 10, kLabel,         0},
    {Edit,   IDC_K,             "",                                    25,  80,  50, 15, kEdit,          0},
    {Button, IDC_ANSWER,        "Ответ",                               140,  80,  50, 25, kButton,        kEdge},
};
// clang-format on

} // namespace

// Declared where the resource table lists it.
extern const DialogTemplate kPowerTemplate = {
    IDD_POWER, "Возведение степень", 0,        0,      197, 111, kCalculatorDialog, 0, 0,
    8,         "MS Sans Serif",      kRussian, kItems,
};
