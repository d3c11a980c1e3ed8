// The user's documents describe every exercise of the registry, one place each: the guide's
// table of calculators has a row per exercise, under its menu title, and no other; the README
// names each calculator by its menu title and each exercise of talvane-cli by its word. (The
// manual pages are held against the registry by ManPageTest.) A calculator added to the
// registry is so named in a failure, with what to write where.

#include "calculators/Exercise.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#ifndef TALVANE_CLI_DRIVE
#define TALVANE_CLI_DRIVE ""
#endif

namespace {

std::string ReadText(const std::string& relative)
{
    const std::string path = std::string(TALVANE_CLI_DRIVE TALVANE_SOURCE_DIR "/").append(relative);
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << "cannot read " << path;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The guide's table of calculators: the title after the arrow in each row's first cell.
TEST(UserDocuments, TheGuidesTableHasARowForEveryExerciseAndNoOther)
{
    const std::string guide = ReadText("help/guide.html");
    const std::regex row(R"(<tr><td>[^<]*→ ([^<]+)</td>)");
    std::vector<std::string> titles;
    for (auto it = std::sregex_iterator(guide.begin(), guide.end(), row);
         it != std::sregex_iterator(); ++it)
        titles.push_back((*it)[1].str());
    for (const Exercise* exercise : Exercises()) {
        EXPECT_EQ(std::count(titles.begin(), titles.end(), std::string(exercise->title)), 1)
            << "help/guide.html: the table of calculators needs one row "
               "\"<tr><td>MENU → "
            << exercise->title << "</td><td>what it computes</td></tr>\" for " << exercise->name;
    }
    for (const std::string& title : titles) {
        const bool known = std::ranges::any_of(
            Exercises(), [&](const Exercise* exercise) { return exercise->title == title; });
        EXPECT_TRUE(known) << "help/guide.html: the row " << title << " is no calculator's";
    }
}

TEST(UserDocuments, TheReadmeNamesEveryCalculatorAndEveryExerciseOfTheCommandLine)
{
    const std::string readme = ReadText("README.md");
    for (const Exercise* exercise : Exercises()) {
        EXPECT_NE(readme.find(std::string(exercise->title) + "**"), std::string::npos)
            << "README.md: the list of calculators needs \"**MENU → " << exercise->title
            << "**\" and what it computes";
        EXPECT_NE(readme.find(std::string("`").append(exercise->name)), std::string::npos)
            << "README.md: the command line's exercises need `" << exercise->name << " OPERANDS`";
    }
}

} // namespace
