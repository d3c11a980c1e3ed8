#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text of the input as the program's messages show it.

// The most characters of an input word that a message quotes.
constexpr std::size_t kMaxEchoedCharacters = 40;

// The length of the valid UTF-8 sequence that starts at text[i], or 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i);

// Appends a word of the input for a message to quote: at most kMaxEchoedCharacters characters
// (each byte that is not UTF-8 counts as one), then "…" where some were left off. A line may hold
// a word of a megabyte, which a message must not repeat.
void AppendEchoedWord(std::string& out, std::string_view word);

// Appends text for a terminal: control characters (C0, DEL and C1) and bytes that are not part
// of valid UTF-8 are written as \xNN (C1 as \u00NN), so that no byte of the input can move the
// cursor, retitle the window or clear the screen. Everything else is copied as it is.
void AppendPlainText(std::string& out, std::string_view text);
