#pragma once

#include <string>

// What talvane-cli says about itself, with its exercises taken from the registry.

// The text of --help, in Russian, as the calculator's texts are.
std::string HelpText();

// The text of --exercises, for scripts: one line per exercise, its name, then each operand as
// NAME:LOWEST..HIGHEST, separated by blanks ("root M:0..999999 N:-999999..999999").
std::string ExerciseList();
