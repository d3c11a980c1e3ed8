// The exercise fuzz target's seeds: each names its exercise on its first line, as the command
// line does, so that a calculator added to the registry moves no seed onto another exercise; and
// every exercise has seeds of its own.

#include "calculators/Exercise.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

namespace {

const std::filesystem::path kSeeds =
    std::filesystem::path(TALVANE_SOURCE_DIR) / "fuzz" / "corpus" / "exercise";

TEST(FuzzSeeds, EachNamesAnExerciseOfTheRegistryAsItsFileNameDoes)
{
    std::map<std::string, int> seeds;
    ASSERT_TRUE(std::filesystem::is_directory(kSeeds)) << kSeeds;
    for (const auto& entry : std::filesystem::directory_iterator(kSeeds)) {
        const std::string file = entry.path().filename().string();
        std::ifstream in(entry.path(), std::ios::binary);
        std::string name;
        ASSERT_TRUE(std::getline(in, name)) << file << ": empty";
        const Exercise* exercise = FindExercise(name);
        EXPECT_NE(exercise, nullptr)
            << file << ": its first line \"" << name << "\" is no exercise's name";
        EXPECT_TRUE(file.starts_with(name + "-"))
            << file << ": a seed of " << name << " is named " << name << "-WHAT";
        ++seeds[name];
    }
    for (const Exercise* exercise : Exercises()) {
        const std::string name(exercise->name);
        EXPECT_GT(seeds[name], 0) << "no fuzz seed for " << name << ": add fuzz/corpus/exercise/"
                                  << name << "-WHAT, \"" << name
                                  << "\" on its first line and its operands after it";
    }
}

} // namespace
