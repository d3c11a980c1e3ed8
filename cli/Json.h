#pragma once

#include <string>
#include <string_view>

// Appends text as a JSON string with its quotes. The program writes UTF-8; a byte that is not
// part of a valid UTF-8 sequence (an operand typed in another encoding) becomes U+FFFD, so that
// every line stays valid JSON.
void AppendJsonString(std::string& out, std::string_view text);
