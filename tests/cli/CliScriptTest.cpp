// talvane-cli where the shell arranges what the tests cannot write into a file: endless inputs,
// outputs that fail, a signal ignored. POSIX only.

#include "CliScript.h"

#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

constexpr int kRefused = 1;
constexpr int kUsageError = 2;

// An input with no line end at all (/dev/zero, a stray binary file) is one line too long: it is
// skipped in the memory of one line, not gathered.
TEST(CliEndlessInput, ALineWithoutEndTakesNoMoreMemoryThanTheBound)
{
    const std::string peakFile = ::testing::TempDir() + "talvane-cli-peak";
    const CliScriptRun script =
        RunCliScript("head -c 134217728 /dev/zero | \"" TALVANE_PEAK_MEMORY_PATH "\" \"" +
                     peakFile + "\" \"$TALVANE_CLI\" --batch");
    EXPECT_EQ(script.run.out, "строка 1: слишком длинная строка\n");
    EXPECT_EQ(script.run.err, "");
    EXPECT_EQ(script.run.status, kRefused);
    std::ifstream peak(peakFile);
    long peakKb = 0;
    ASSERT_TRUE(peak >> peakKb);
    std::remove(peakFile.c_str());
    // A quarter of the 128 MiB; the program with its 1 MiB buffer takes a few MB, sanitised too.
    EXPECT_GT(peakKb, 0);
    EXPECT_LT(peakKb, 32 * 1024);
}

// A lost output ends the batch at once, with its message and exit status 2, however endless the
// input: on a full device, and on a closed pipe with SIGPIPE ignored as some service managers
// start programs. `timeout` stands for the user who would otherwise wait forever.
TEST(CliLostOutput, EndsAnEndlessBatchAtOnce)
{
    struct Case
    {
        const char* what;
        std::string script;
        std::string err;
    };
    const Case cases[] = {
        {"a full device", "yes 'power 2 3' | timeout 30 \"$TALVANE_CLI\" --batch >/dev/full",
         "talvane-cli: cannot write the results: No space left on device\n"},
        {"a closed pipe",
         "trap '' PIPE; yes 'power 2 3' 2>/dev/null |"
         " { timeout 30 \"$TALVANE_CLI\" --batch; echo \"exit $?\" >&2; } | true",
         "talvane-cli: cannot write the results: Broken pipe\nexit 2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CliScriptRun script = RunCliScript(c.script);
        EXPECT_EQ(script.run.err, c.err);
        EXPECT_EQ(script.run.status, c.what == cases[0].what ? kUsageError : 0);
    }
}

TEST(CliLostOutput, HelpVersionAndOneExerciseReportIt)
{
    // What each call failed to write, in its message.
    const struct
    {
        const char* args;
        const char* lost; // nullptr: nothing is written
    } cases[] = {
        {"--help", "the help"},
        {"--exercises", "the list of exercises"},
        {"--version", "the version"},
        {"power 2 3", "the results"},
        {"--json power 2 3", "the results"},
        {"--json power x 3", "the results"},
        {"--batch /dev/null </dev/null", nullptr},
    };
    for (const auto& [args, lost] : cases) {
        SCOPED_TRACE(args);
        const CliScriptRun script =
            RunCliScript(std::string("\"$TALVANE_CLI\" ") + args + " >/dev/full");
        EXPECT_EQ(script.run.err, lost ? std::string("talvane-cli: cannot write ") + lost +
                                             ": No space left on device\n"
                                       : "");
        EXPECT_EQ(script.run.status, lost ? kUsageError : 0);
    }
}

} // namespace
