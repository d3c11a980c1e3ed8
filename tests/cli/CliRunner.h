#pragma once

#include <string>
#include <string_view>
#include <vector>

// Runs the built talvane-cli as a user's shell would: the arguments as given, the input on
// standard input, and both output streams and the exit status captured.
struct CliRun
{
    std::string out;
    std::string err;
    int status; // the exit status, or -1 when the program did not exit normally
};

CliRun RunCli(const std::vector<std::string>& args, std::string_view input = {});

// A file of the test's own, removed with the process's temporary folder.
std::string WriteTempFile(std::string_view name, std::string_view content);
