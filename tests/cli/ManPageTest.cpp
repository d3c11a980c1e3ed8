// The manual pages are written by hand: their tables of exercises, and the names of the working
// --explain shows, against the registry that the program itself walks; their examples against
// what the program writes.

#include "CliRunner.h"

#include "calculators/Exercise.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

// Where the build machine's root lies for the test program (Wine's drive Z: when the Windows
// build runs there); empty where the test sees the same paths as the build.
#ifndef TALVANE_CLI_DRIVE
#define TALVANE_CLI_DRIVE ""
#endif

namespace {

struct ManPage
{
    const char* file;
    const char* exercisesSection; // the .SH line of the table of exercises
    const char* examplesSection;
};

// A page in a test's name and messages: its file.
void PrintTo(const ManPage& page, std::ostream* os)
{
    *os << page.file;
}

const ManPage kPages[] = {
    {"talvane-cli.1", ".SH УПРАЖНЕНИЯ", ".SH ПРИМЕРЫ"},
    {"talvane-cli.en.1", ".SH EXERCISES", ".SH EXAMPLES"},
};

std::vector<std::string> ReadLines(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << "cannot read " << path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The text of a line without the escapes the pages use: "\-" is a minus, "\[sr]" a root sign,
// "\[pc]" a middle dot, "\(S2" a superscript two, "\(ha" a circumflex and "\e" a backslash;
// "\fB" and its kind change the font, and "\%" only keeps a word whole.
std::string Plain(std::string line)
{
    line = std::regex_replace(line, std::regex(R"(\\f[BIRP])"), "");
    line = std::regex_replace(line, std::regex(R"(\\%)"), "");
    line = std::regex_replace(line, std::regex(R"(\\\[sr\])"), "√");
    line = std::regex_replace(line, std::regex(R"(\\\[pc\])"), "·");
    line = std::regex_replace(line, std::regex(R"(\\\(S2)"), "²");
    line = std::regex_replace(line, std::regex(R"(\\\(ha)"), "^");
    line = std::regex_replace(line, std::regex(R"(\\-)"), "-");
    line = std::regex_replace(line, std::regex(R"(\\e)"), "\\");
    return line;
}

std::vector<std::string> Split(std::string_view text)
{
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// The exercises as the command line lists them: its help and its messages.
std::vector<const Exercise*> ListedExercises()
{
    std::vector<const Exercise*> listed(Exercises().begin(), Exercises().end());
    std::stable_sort(listed.begin(), listed.end(), [](const Exercise* a, const Exercise* b) {
        return a->helpOrder < b->helpOrder;
    });
    return listed;
}

class ManPageTest : public testing::TestWithParam<ManPage>
{
protected:
    std::vector<std::string> Lines() const
    {
        return ReadLines(std::string(TALVANE_CLI_DRIVE TALVANE_SOURCE_DIR "/cli/") +
                         GetParam().file);
    }
};

// Each ".TP" of the section is followed by ".B name operand ...": the exercise as it is typed.
TEST_P(ManPageTest, TheTableOfExercisesIsTheRegistrys)
{
    const std::vector<std::string> lines = Lines();
    const auto section = std::find(lines.begin(), lines.end(), GetParam().exercisesSection);
    ASSERT_NE(section, lines.end());
    std::vector<std::vector<std::string>> table;
    for (auto line = section + 1; line != lines.end() && !line->starts_with(".SH"); ++line) {
        if (*line == ".TP" && line + 1 != lines.end() && line[1].starts_with(".B ")) {
            table.push_back(Split(Plain(line[1].substr(3))));
        }
    }
    std::vector<std::vector<std::string>> expected;
    for (const Exercise* exercise : ListedExercises()) {
        std::vector<std::string> words = {std::string(exercise->name)};
        for (const OperandSpec& operand : exercise->operands) {
            words.emplace_back(operand.name);
        }
        expected.push_back(words);
    }
    // Row by row, so that a missing one is named with what to write.
    for (std::size_t i = 0; i < std::max(table.size(), expected.size()); ++i) {
        const auto joined = [](const std::vector<std::string>& words) {
            std::string text;
            for (const std::string& word : words)
                text += (text.empty() ? "" : " ") + word;
            return text;
        };
        if (i >= table.size()) {
            ADD_FAILURE() << GetParam().file << ": no row for the exercise " << expected[i][0]
                          << ": add \".TP\" and \".B " << joined(expected[i]) << "\" as row "
                          << i + 1 << " of " << GetParam().exercisesSection;
        } else if (i >= expected.size()) {
            ADD_FAILURE() << GetParam().file << ": the row \"" << joined(table[i])
                          << "\" is no exercise of the registry";
        } else {
            EXPECT_EQ(joined(table[i]), joined(expected[i]))
                << GetParam().file << ": row " << i + 1 << " of " << GetParam().exercisesSection;
        }
    }
}

// The paragraph of --explain names every step of every exercise.
TEST_P(ManPageTest, ExplainNamesTheStepsOfEveryExercise)
{
    const std::vector<std::string> lines = Lines();
    const auto option = std::find(lines.begin(), lines.end(), ".B \\-\\-explain");
    ASSERT_NE(option, lines.end());
    std::string paragraph;
    for (auto line = option + 1; line != lines.end() && !line->starts_with("."); ++line) {
        paragraph += Plain(*line) + "\n";
    }
    for (const Exercise* exercise : Exercises()) {
        for (const std::string_view step : exercise->stepNames) {
            // The name as a word of its own: "D" is not found inside "Dx".
            const std::string literal = std::regex_replace(
                std::string(step), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
            const std::regex word("(^|[^A-Za-z0-9])" + literal + "([^A-Za-z0-9]|$)");
            EXPECT_TRUE(std::regex_search(paragraph, word))
                << exercise->name << ": " << step << " in\n"
                << paragraph;
        }
    }
}

// Each example is the program's own answer: a "$ talvane-cli ..." line is run, with the text of
// a printf before a pipe as its input, and the lines up to the next "$" are what it writes.
TEST_P(ManPageTest, ExamplesAreWhatTheProgramWrites)
{
    const std::vector<std::string> lines = Lines();
    const auto section = std::find(lines.begin(), lines.end(), GetParam().examplesSection);
    ASSERT_NE(section, lines.end());
    auto line = std::find(section, lines.end(), ".nf");
    ASSERT_NE(line, lines.end());
    struct Example
    {
        std::string command;
        std::string out;
    };
    std::vector<Example> examples;
    for (++line; line != lines.end() && *line != ".fi"; ++line) {
        const std::string text = Plain(*line);
        if (text.starts_with("$ ")) {
            examples.push_back({text.substr(2), ""});
        } else {
            ASSERT_FALSE(examples.empty()) << text;
            examples.back().out += text + "\n";
        }
    }
    ASSERT_GE(examples.size(), 3u);
    const std::regex command(R"((?:printf '([^']*)' \| )?talvane-cli (.*))");
    for (const Example& example : examples) {
        SCOPED_TRACE(example.command);
        std::smatch match;
        ASSERT_TRUE(std::regex_match(example.command, match, command));
        const std::string input = std::regex_replace(match[1].str(), std::regex(R"(\\n)"), "\n");
        const CliRun run = RunCli(Split(match[2].str()), input);
        EXPECT_EQ(run.out, example.out);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, ManPageTest, testing::ValuesIn(kPages),
                         [](const testing::TestParamInfo<ManPage>& info) {
                             return std::string(info.index == 0 ? "Russian" : "English");
                         });

} // namespace
