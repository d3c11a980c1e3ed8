#pragma once

#include <string>

// What talvane-cli says about itself, with its exercises taken from the registry.

// The text of --help, in Russian, as the calculator's texts are.
std::string HelpText();

// The text of --exercises, for scripts: one line per exercise, its name, then each operand as
// NAME:LOWEST..HIGHEST, separated by blanks: NAME:0..HIGHEST for an operand without a sign pair,
// NAME:-HIGHEST..HIGHEST for the others.
std::string ExerciseList();
