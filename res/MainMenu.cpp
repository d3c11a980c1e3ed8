/*
 * Describes the main menu as constant tables: an array for each submenu, a bar whose MF_POPUP
 * entries refer to those arrays, and a template joining the bar to its resource number and
 * language. The submenus must be defined before the bar that uses them.
 */
#include "res/Templates.h"

#include "res/ControlStyles.h"
#include "res/resource.h"

namespace {

// clang-format off
constexpr MenuItem kEquation[] = {
    {"Квадратное",           ID_QUADRATIC, MF_STRING, {}},
};
constexpr MenuItem kMatrices[] = {
    {"С 3-мя неизвестными",  ID_SYSTEM3,   MF_STRING, {}},
    {"С 4-мя неизвестными",  ID_SYSTEM4,   MF_STRING, {}},
};
constexpr MenuItem kPowers[] = {
    {"Возведение в степень", ID_POWER,     MF_STRING, {}},
    {"Извлечение корня",     ID_ROOT,      MF_STRING, {}},
};
constexpr MenuItem kHelp[] = {
    {"О программе",          ID_ABOUT,     MF_STRING, {}},
};
// Entries that open a submenu carry number 0; the last is a command on the bar itself.
constexpr MenuItem kBar[] = {
    {"Уравнение",            0,            MF_POPUP,  kEquation},
    {"Матрицы",              0,            MF_POPUP,  kMatrices},
    {"Степени",              0,            MF_POPUP,  kPowers},
    {"Помощь",               0,            MF_POPUP,  kHelp},
    {"Выход",                ID_EXIT,      MF_STRING, {}},
};
// clang-format on

} // namespace

const MenuTemplate kMainMenu = {IDR_MAIN_MENU, styles::kRussian, kBar};
