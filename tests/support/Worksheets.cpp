/*
 * Parses the worksheet text into exercises with their expected results, and writes those results
 * back as one line. Reading goes line by line: an exercise line adds an entry, and the "#> " line
 * directly after it fills in that entry's results. Faults are collected as text rather than
 * thrown, so one pass reports them together. The parsed names, operands and results are views into
 * the sheet's text, which must therefore outlive them.
 */
#include "tests/support/Worksheets.h"

#include "calculators/Exercise.h"

#include <gtest/gtest.h>

namespace talvane::examples {

namespace {

// Runs of separators count as one and empty parts are dropped, so "1  -3" split on spaces gives
// "1" and "-3". The parts point into text; nothing is copied.
std::vector<std::string_view> SplitOn(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t start = text.find_first_not_of(separators);
        if (start == std::string_view::npos)
            break;
        text.remove_prefix(start);
        const std::size_t end = std::min(text.find_first_of(separators), text.size());
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return parts;
}

} // namespace

std::vector<Exercise> ReadWorksheet(const Worksheet& sheet, std::string& error)
{
    std::vector<Exercise> exercises;
    // Appends to error without clearing it, so one string can gather the faults of several sheets.
    const auto fail = [&](int line, const std::string& what) {
        error += std::string(sheet.name) + ".txt:" + std::to_string(line) + ": " + what + "\n";
    };
    std::string_view text = sheet.text;
    bool awaitingResults = false;
    // The count steps in the loop header, so lines left by continue are numbered too.
    for (int number = 1; !text.empty(); ++number) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.starts_with("#> ")) {
            // This check also guarantees that exercises.back() below exists. An exercise rejected
            // for its name leaves the flag false, so its results are reported instead of landing
            // on the exercise before it.
            if (!awaitingResults) {
                fail(number, "\"#>\" after no exercise");
                continue;
            }
            awaitingResults = false;
            for (std::string_view field : SplitOn(line.substr(3), "\t")) {
                const std::size_t equals = field.find(" =");
                if (equals == std::string_view::npos) {
                    // Appended, not added up: mingw's GCC 12 takes "\"" + std::string for an
                    // overlapping copy (-Wrestrict), and the Windows build stops at warnings.
                    std::string what = "\"";
                    what.append(field).append("\" is no \"NAME = TEXT\"");
                    fail(number, what);
                    continue;
                }
                // For "X1 = 2" equals is 2: the name is "X1", the rest " 2", and the value "2"
                // once the space is gone. "X =" gives an empty value.
                std::string_view value = field.substr(equals + 2);
                if (value.starts_with(' '))
                    value.remove_prefix(1);
                exercises.back().results.push_back({field.substr(0, equals), value});
            }
            continue;
        }
        // The flag was set by the line just before, so number - 1 is the exercise's own line. Even
        // a blank line or a comment in between counts as a fault.
        if (awaitingResults)
            fail(number - 1, "an exercise without its \"#>\" line after it");
        awaitingResults = false;
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#')
            continue;
        std::vector<std::string_view> words = SplitOn(line, " \t");
        if (words.front() != sheet.name) {
            fail(number, "the exercise " + std::string(words.front()) + " in the sheet of " +
                             std::string(sheet.name));
            continue;
        }
        Exercise exercise{words.front(), {words.begin() + 1, words.end()}, {}, sheet.name, number};
        exercises.push_back(std::move(exercise));
        awaitingResults = true;
    }
    if (awaitingResults)
        fail(exercises.back().line, "an exercise without its \"#>\" line after it");
    return exercises;
}

const std::vector<Exercise>& WorkedExamples()
{
    static const std::vector<Exercise> all = [] {
        std::vector<Exercise> exercises;
        std::string errors;
        for (const Worksheet& sheet : Worksheets()) {
            // The global Exercise is the registry's type; unqualified, the name would mean this
            // namespace's struct.
            const ::Exercise* described = FindExercise(sheet.name);
            if (!described) {
                errors += std::string(sheet.name) + ".txt: no exercise of the registry is called " +
                          std::string(sheet.name) + "\n";
                continue;
            }
            for (Exercise& exercise : ReadWorksheet(sheet, errors)) {
                if (exercise.operands.size() != described->operands.size()) {
                    errors += std::string(sheet.name) + ".txt:" + std::to_string(exercise.line) +
                              ": " + std::to_string(exercise.operands.size()) +
                              " operands, where " + std::string(sheet.name) + " takes " +
                              std::to_string(described->operands.size()) + "\n";
                    continue;
                }
                exercises.push_back(std::move(exercise));
            }
        }
        EXPECT_EQ(errors, "") << "the worksheets of tests/examples";
        return exercises;
    }();
    return all;
}

std::string ResultLine(const Exercise& exercise)
{
    std::string line;
    for (const ResultText& result : exercise.results) {
        // Each piece holds at least " = ", so the line is empty only before the first result, even
        // when a result's text is empty.
        if (!line.empty())
            line += '\t';
        line += std::string(result.name) + " = " + std::string(result.text);
    }
    return line;
}

} // namespace talvane::examples
