// talvane-cli --exact: the exact values after the six-digit ones on each result line, the notes
// below it, and the "exact" object of JSON, against the table the exact module and the working
// window are tested with.

#include "CliRunner.h"

#include "calculators/Exercise.h"
#include "tests/support/ExactCases.h"

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using talvane::exact::kExactCases;

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

// The number of result fields of an exercise: its pairs before the exact ones.
std::size_t ResultCount(std::string_view name)
{
    const Exercise& exercise = *FindExercise(name);
    Working working;
    exercise.solve(std::vector<double>(exercise.operands.size(), 1.0), working);
    return working.Results().size();
}

// Every case of the table in one batch: each answer's line, then its notes indented.
TEST(CliExact, WritesTheExactValuesAfterTheSixDigitsAndTheNotesBelow)
{
    std::string input;
    for (const auto& c : kExactCases) {
        input += c.exercise;
        for (const std::string& operand : c.operands)
            input += " " + operand;
        input += "\n";
    }
    const CliRun run = RunCli({"--exact", "--batch"}, input);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Split(run.out, '\n');
    std::size_t at = 0;
    for (const auto& c : kExactCases) {
        SCOPED_TRACE(std::string(c.exercise) + " " + c.operands.front());
        ASSERT_LT(at, lines.size());
        std::vector<std::string> exact;
        const std::vector<std::string> pairs = Split(lines[at++], '\t');
        const std::size_t results = ResultCount(c.exercise);
        ASSERT_GE(pairs.size(), results);
        exact.assign(pairs.begin() + static_cast<std::ptrdiff_t>(results), pairs.end());
        while (at < lines.size() && lines[at].starts_with("  "))
            exact.push_back(lines[at++].substr(2));
        EXPECT_EQ(exact, c.lines);
    }
    EXPECT_EQ(at, lines.size());
}

TEST(CliExact, JsonHasTheExactObject)
{
    const CliRun run = RunCli({"--json", "--exact", "quadratic", "1", "1", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(R"(, "exact": {"values": {"D": "−3", "X1": "(−1 + i·√3)/2", )"
                           R"("X2": "(−1 − i·√3)/2"}, "notes": ["При D < 0 корни комплексные."]}})"
                           "\n"),
              std::string::npos)
        << run.out;
    // Without --exact, nothing of it.
    EXPECT_EQ(RunCli({"--json", "quadratic", "1", "1", "1"}).out.find("exact"), std::string::npos);
    EXPECT_EQ(RunCli({"quadratic", "1", "-3", "1"}).out, "X1 = 2.61803\tX2 = 0.381966\n");
}

} // namespace
