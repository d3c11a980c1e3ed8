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

// The code point of the valid UTF-8 sequence of the given length at text[i] (see
// Utf8SequenceLength), when it is a control that output must not pass on as it is: the C1
// controls U+0080 to U+009F, which a terminal may take as CSI and the like, and the bidirectional
// embeddings, overrides and isolates U+202A to U+202E and U+2066 to U+2069, which reorder what
// follows them on the screen. 0 for anything else (C0 and DEL are single bytes, seen as such).
char32_t EscapedControl(std::string_view text, std::size_t i, std::size_t length);

// Appends text for a terminal: control characters (C0 and DEL) and bytes that are not part of
// valid UTF-8 are written as \xNN, the C1 and bidirectional controls as \uNNNN, so that no byte
// of the input can move the cursor, retitle the window, clear the screen or turn the rest of a
// line around. Everything else is copied as it is.
void AppendPlainText(std::string& out, std::string_view text);
