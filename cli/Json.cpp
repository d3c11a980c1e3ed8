/*
 * Writes a quoted JSON string in one pass over the bytes, copying ordinary text and valid UTF-8 as
 * they stand and escaping quotes, backslashes and control characters.
 */
#include "cli/Json.h"

#include "cli/Text.h"

#include <cstddef>

void AppendJsonString(std::string& out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text, i);
            if (length == 0) {
                // Only one byte is passed over, so decoding resumes at the very next one.
                out += "\\ufffd";
                ++i;
            } else if (const char32_t code = EscapedControl(text, i, length)) {
                // Valid JSON as it is, but the line may well be read on a terminal.
                out += "\\u";
                // Four digits, highest first, which hold codes up to 0xFFFF: 0x85 gives 0085.
                for (int shift = 12; shift >= 0; shift -= 4) {
                    out += kHex[(code >> shift) & 0xF];
                }
                i += length;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
}
