#pragma once

#include <string_view>

// Writes text (UTF-8) where the program's standard output goes, all of it, and says whether it
// all arrived (errno says why not). A Windows window program is given no standard output by
// the console it is started from: there it writes to that console, attached to, in UTF-16,
// which every console shows whatever its code page; redirected to a file or a pipe, it writes
// the UTF-8 bytes there, as elsewhere.
bool WriteStandardOutput(std::string_view text);
