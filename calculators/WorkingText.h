#pragma once

#include "calculators/Exercise.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The working of one answer as a student reads it, in Russian: the exercise as typed, then each
// value as a formula, the numbers put into it and what it came to, then the results. The
// "Ход решения" window, the clipboard and the command line's --explain all take their lines from
// here, so the three never tell different stories. Numbers are the six-digit texts of the result
// fields, with "−" (U+2212) for a minus sign, as everywhere in a formula.

// One operand as it was typed: its magnitude, and whether "--" was pressed beside it.
struct TypedOperand
{
    double magnitude;
    bool minus;
};

// What the window says before the calculator has given an answer.
inline constexpr const char* kWorkingHint =
    "Введите числа и нажмите «Ответ»: здесь появится ход решения.";

// The values the arithmetic takes: each magnitude with its sign, by SignedValue.
std::vector<double> SignedOperands(std::span<const TypedOperand> typed);

// The exercise's solve on the typed operands, as the calculator runs it.
void SolveTyped(const Exercise& exercise, std::span<const TypedOperand> typed, Working& working);

// The whole working of an answer that solve gave for the typed operands: the exercise as typed,
// then each step and each result as "name = formula = the numbers put in = value" (the parts that
// would only repeat the one before left out), the calculator's message once where it stands in
// the result fields, then what the exercise adds.
std::vector<std::string> WorkingLines(const Exercise& exercise, std::span<const TypedOperand> typed,
                                      const Working& working);

// The exercise as typed and its results, one line per value ("X1 = 2"), for homework: what the
// result fields show, the calculator's message once, empty fields left out.
std::vector<std::string> AnswerLines(const Exercise& exercise, std::span<const TypedOperand> typed,
                                     const Working& working);

// A text for the clipboard: every "−" as the ASCII "-", as the fields write a minus sign, so
// that a spreadsheet or a program reads its numbers as numbers.
std::string WithAsciiMinus(std::string text);

// The lines as one text, each ended by a line break.
std::string JoinLines(std::span<const std::string> lines);

// For the exercises' own words:

// A computed value as a formula writes it: its result text, with "−" for the minus sign.
std::string FormulaNumber(double value);
// An operand as typed: its magnitude as the field shows it, "−" in front for "--".
std::string OperandText(const TypedOperand& operand);
// One term of a sum, from an operand's text: the first term as it is ("−3·x"), a later one with
// its sign spaced out (" − 3·x", " + 3·x"); without an unknown, the number alone.
void AppendTerm(std::string& out, std::string_view operand, std::string_view unknown, bool first);
// A system of linear equations, one line per equation, from its operands typed row by row (each
// row's coefficients, then its constant), under the heading "Система уравнений:"; the unknowns
// are x, y, z and m, as many as the rows. A system's statement.
void SystemStatement(std::span<const std::string> operands, std::vector<std::string>& lines);
// Where the determinant D of a system is zero, or not a number: why Cramer's rule gives nothing.
// A system's explanation after its values.
void CramerNote(std::span<const double> operands, const Working& working,
                std::vector<std::string>& lines);
