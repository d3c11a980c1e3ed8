#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The worked examples of every calculator, as data for every front end's tests: one worksheet
// per calculator, tests/examples/NAME.txt, in talvane-cli's batch syntax, so that a reviewer
// reads them without C++ and `talvane-cli --batch < NAME.txt` runs them. After each exercise a
// line "#> " gives what the calculator shows, as talvane-cli writes it: "NAME = TEXT" for every
// result field in the order of the fields, a tab between them. The command line runs each
// sheet as it is; a dialog types each operand into its field and compares its result fields.
//
// An operand is written as the command line takes it: "-3" is the magnitude 3 with "--"
// pressed, "+3" and "3" the magnitude 3 with "+"; "-0" is the magnitude 0 with "--". The root's
// M has no sign pair, so its text is the field's whole text. Where a system has a zero
// determinant the unknowns are empty: the three-unknown dialog empties them, the four-unknown
// dialog leaves them as they were, so there they are empty only on a dialog whose unknown
// fields were empty before.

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
    std::string_view sheet; // the worksheet's name, and the line of the exercise in it
    int line = 0;
};

// A worksheet as the tests carry it: its name (its file's, without ".txt") and its text.
struct Worksheet
{
    std::string_view name;
    std::string_view text;
};

// Every worksheet of tests/examples, by name.
std::span<const Worksheet> Worksheets();

// The exercises of one worksheet; a line that the format does not allow is reported in error
// ("quadratic.txt:12: ...") and left out.
std::vector<Exercise> ReadWorksheet(const Worksheet& sheet, std::string& error);

// The exercises of every worksheet, sheet by sheet: those of the registry's exercises with their
// number of operands. A sheet or a line that does not read fails the test that first asks, and
// is left out.
const std::vector<Exercise>& WorkedExamples();

// The expected line of an exercise as talvane-cli writes it: "X1 = 2\tX2 = 1".
std::string ResultLine(const Exercise& exercise);

} // namespace talvane::examples
