#pragma once

#include "CliRunner.h"

#include <string>

// POSIX only: what RunCli cannot arrange, through a /bin/sh script in which $TALVANE_CLI names
// the program: an endless input (/dev/zero, yes), an output that fails (/dev/full, a closed
// pipe), a signal ignored as a service manager ignores it. The script's standard input is
// /dev/null; its two output streams and its exit status are captured.
struct CliScriptRun
{
    CliRun run;
};

CliScriptRun RunCliScript(const std::string& script);
