#pragma once

#include <string_view>
#include <vector>

// Worked examples of the five calculators, as data for every front end's tests: the command
// line runs each row as its words, a dialog types each operand into its field. Together they
// keep the two front ends from drifting apart.
//
// An operand is written as the command line takes it: "-3" is the magnitude 3 with "--"
// pressed, "+3" and "3" the magnitude 3 with "+"; "-0" is the magnitude 0 with "--". The root's
// M has no sign pair, so its text is the field's whole text.
//
// Results are every result field of the calculator, in the order of its fields. Where a system
// has a zero determinant the unknowns are empty: the three-unknown dialog empties them, the
// four-unknown dialog leaves them as they were, so there they are empty only on a dialog whose
// unknown fields were empty before.

namespace talvane::examples {

struct ResultText
{
    std::string_view name; // X1, X2, K, Det, X, Y, Z, M
    std::string_view text;
};

struct Exercise
{
    std::string_view name; // quadratic, power, root, system3, system4
    std::vector<std::string_view> operands;
    std::vector<ResultText> results;
};

inline constexpr std::string_view kNegativeDiscriminant = "Дискриминант меньше нуля!";
inline constexpr std::string_view kZeroDeterminant = "Определитель равен нулю!";

// clang-format off
inline const std::vector<Exercise> kExercises = {
    // The quadratic calculator: X1 takes +√D, so for a negative A it is the smaller root.
    {"quadratic", {"1", "-3", "2"},                {{"X1", "2"},        {"X2", "1"}}},
    {"quadratic", {"2", "-6", "4"},                {{"X1", "2"},        {"X2", "1"}}},
    {"quadratic", {"1", "2", "1"},                 {{"X1", "-1"},       {"X2", "-1"}}},
    {"quadratic", {"1", "2", "5"},                 {{"X1", kNegativeDiscriminant}, {"X2", kNegativeDiscriminant}}},
    {"quadratic", {"3", "1", "-1"},                {{"X1", "0.434259"}, {"X2", "-0.767592"}}},
    {"quadratic", {"1", "1", "-1"},                {{"X1", "0.618034"}, {"X2", "-1.61803"}}},
    {"quadratic", {"1", "0", "-4"},                {{"X1", "2"},        {"X2", "-2"}}},
    {"quadratic", {"-1", "0", "4"},                {{"X1", "-2"},       {"X2", "2"}}},
    {"quadratic", {"-1", "2", "0"},                {{"X1", "0"},        {"X2", "2"}}},
    {"quadratic", {"9999999", "9999999", "-9999999"}, {{"X1", "0.618034"}, {"X2", "-1.61803"}}},
    {"quadratic", {"0", "2", "1"},                 {{"X1", "-1.#IND"},  {"X2", "-1.#INF"}}},
    {"quadratic", {"-0", "2", "1"},                {{"X1", "-1.#IND"},  {"X2", "-1.#INF"}}},
    {"quadratic", {"0", "-2", "1"},                {{"X1", "1.#INF"},   {"X2", "-1.#IND"}}},
    {"quadratic", {"0", "0", "5"},                 {{"X1", "-1.#IND"},  {"X2", "-1.#IND"}}},
    {"quadratic", {"0", "0", "0"},                 {{"X1", "-1.#IND"},  {"X2", "-1.#IND"}}},

    // The power calculator.
    {"power", {"2", "10"},      {{"K", "1024"}}},
    {"power", {"-2", "3"},      {{"K", "-8"}}},
    {"power", {"-2", "2"},      {{"K", "4"}}},
    {"power", {"2", "-2"},      {{"K", "0.25"}}},
    {"power", {"2", "0.5"},     {{"K", "1.41421"}}},
    {"power", {"999999", "2"},  {{"K", "9.99998e+011"}}},
    {"power", {"0", "0"},       {{"K", "1"}}},
    {"power", {"-0", "-0"},     {{"K", "1"}}},
    {"power", {"0", "-2"},      {{"K", "1.#INF"}}},
    {"power", {"-8", "0.5"},    {{"K", "-1.#IND"}}},
    {"power", {"10", "400"},    {{"K", "1.#INF"}}},
    {"power", {"-10", "401"},   {{"K", "-1.#INF"}}},
    {"power", {"10", "-400"},   {{"K", "0"}}},

    // The root calculator.
    {"root", {"8", "3"},             {{"K", "2"}}},
    {"root", {"27", "3"},            {{"K", "3"}}},
    {"root", {"2", "2"},             {{"K", "1.41421"}}},
    {"root", {"16", "-4"},           {{"K", "0.5"}}},
    {"root", {"999999", "999999"},   {{"K", "1.00001"}}},
    {"root", {"0", "3"},             {{"K", "0"}}},
    {"root", {"0", "-3"},            {{"K", "1.#INF"}}},
    {"root", {"5", "0"},             {{"K", "1.#INF"}}},
    {"root", {"5", "-0"},            {{"K", "1.#INF"}}},
    {"root", {"0.5", "0"},           {{"K", "0"}}},
    {"root", {"0", "-0"},            {{"K", "0"}}},
    {"root", {"1", "0"},             {{"K", "-1.#IND"}}},
    {"root", {"1", "-0"},            {{"K", "-1.#IND"}}},

    // The three-unknown system: each row's coefficients, then its constant.
    {"system3", {"1", "1", "1", "6",  "2", "-1", "1", "3",  "1", "2", "-1", "2"},
                {{"Det", "7"}, {"X", "1"}, {"Y", "2"}, {"Z", "3"}}},
    {"system3", {"2", "0", "0", "1",  "0", "4", "0", "1",  "0", "0", "8", "1"},
                {{"Det", "64"}, {"X", "0.5"}, {"Y", "0.25"}, {"Z", "0.125"}}},
    {"system3", {"3", "0", "0", "1",  "0", "3", "0", "2",  "0", "0", "3", "-1"},
                {{"Det", "27"}, {"X", "0.333333"}, {"Y", "0.666667"}, {"Z", "-0.333333"}}},
    {"system3", {"0", "0", "0", "0",  "0", "0", "0", "0",  "0", "0", "0", "0"},
                {{"Det", kZeroDeterminant}, {"X", ""}, {"Y", ""}, {"Z", ""}}},
    {"system3", {"1", "2", "3", "4",  "2", "4", "6", "5",  "1", "1", "1", "6"},
                {{"Det", kZeroDeterminant}, {"X", ""}, {"Y", ""}, {"Z", ""}}},
    {"system3", {"1", "2", "3", "1",  "4", "5", "6", "2",  "7", "8", "9", "3"},
                {{"Det", kZeroDeterminant}, {"X", ""}, {"Y", ""}, {"Z", ""}}},
    // Singular in decimal and exactly zero in the calculator's grouping, where
    // a11·M1 − (a12·M2 − a13·M3) would give -2.77556e-017 and a solution.
    {"system3", {"0.1", "0.7", "0.6", "1",  "-0.6", "0.7", "0.3", "2",  "0.8", "0.7", "0.9", "3"},
                {{"Det", kZeroDeterminant}, {"X", ""}, {"Y", ""}, {"Z", ""}}},
    {"system3", {"0.1", "0.2", "0.3", "1",  "0.4", "0.5", "0.6", "2",  "0.7", "0.8", "0.9", "3"},
                {{"Det", "1.73472e-017"}, {"X", "0.6"}, {"Y", "2.8"}, {"Z", "1.6"}}},
    {"system3", {"0.1", "0.2", "0.3", "1",  "0.4", "0.5", "0.6", "2",  "0.7", "0.8", "1", "3"},
                {{"Det", "-0.003"}, {"X", "-3.33333"}, {"Y", "6.66667"}, {"Z", "-9.25186e-015"}}},

    // The four-unknown system.
    {"system4", {"1", "0", "0", "0", "1",  "0", "1", "0", "0", "2",  "0", "0", "1", "0", "3",  "0", "0", "0", "1", "4"},
                {{"Det", "1"}, {"X", "1"}, {"Y", "2"}, {"Z", "3"}, {"M", "4"}}},
    {"system4", {"2", "1", "-1", "1", "-2.5",  "1", "-3", "2", "-1", "12.5",  "3", "2", "1", "-2", "1",  "-1", "1", "4", "3", "10.5"},
                {{"Det", "-176"}, {"X", "1"}, {"Y", "-2"}, {"Z", "3"}, {"M", "0.5"}}},
    {"system4", {"-0", "1", "-0", "0", "1",  "1", "-0", "0", "0", "2",  "0", "0", "1", "-0", "3",  "0", "-0", "0", "1", "4"},
                {{"Det", "-1"}, {"X", "2"}, {"Y", "1"}, {"Z", "3"}, {"M", "4"}}},
    {"system4", {"1", "2", "3", "4", "1",  "5", "6", "7", "8", "2",  "9", "10", "11", "12", "3",  "13", "14", "15", "16", "4"},
                {{"Det", kZeroDeterminant}, {"X", ""}, {"Y", ""}, {"Z", ""}, {"M", ""}}},
    {"system4", {"0.1", "0.2", "0.3", "0.4", "1",  "0.5", "0.6", "0.7", "0.8", "2",  "0.9", "1", "1.1", "1.2", "3",  "1.3", "1.4", "1.5", "1.6", "4"},
                {{"Det", "-9.71445e-018"}, {"X", "-4"}, {"Y", "-2.57143"}, {"Z", "13.1429"}, {"M", "-5.07143"}}},
    {"system4", {"0", "0", "0", "0", "0",  "0", "0", "0", "0", "0",  "0", "0", "0", "0", "0",  "0", "0", "0", "0", "0"},
                {{"Det", kZeroDeterminant}, {"X", ""}, {"Y", ""}, {"Z", ""}, {"M", ""}}},
};
// clang-format on

} // namespace talvane::examples
