/*
 * Measures UTF-8 one sequence at a time so that input can be quoted in messages and shown on a
 * terminal. Both writers step through their text by Utf8SequenceLength and treat a 0 as a single
 * stray byte, so each pass moves forward. AppendEchoedWord only cuts and escapes nothing; controls
 * in its output become escapes when that text goes through AppendPlainText.
 */
#include "cli/Text.h"

namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendHexByte(std::string& out, std::string_view prefix, unsigned char c)
{
    out += prefix;
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

} // namespace

std::size_t Utf8SequenceLength(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    // Read before any bounds check, so i must be less than text.size().
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // No overlong forms and no surrogates.
        if (lead == 0xE0) {
            low = 0xA0;
        } else if (lead == 0xED) {
            high = 0x9F;
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) {
            low = 0x90;
        } else if (lead == 0xF4) {
            high = 0x8F;
        }
    } else {
        return 0;
    }
    // Has to come before the continuation bytes are read: a lead E2 as the last byte would
    // otherwise index past the view.
    if (i + length > text.size()) {
        return 0;
    }
    // Only the second byte has a narrowed range: ED A0 would begin the surrogate U+D800, and F4 90
    // would begin U+110000.
    if (byte(i + 1) < low || byte(i + 1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) {
            return 0;
        }
    }
    return length;
}

char32_t EscapedControl(std::string_view text, std::size_t i, std::size_t length)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    if (length == 2 && byte(0) == 0xC2 && byte(1) < 0xA0) {
        return byte(1); // C2 80 to C2 9F
    }
    if (length != 3 || byte(0) != 0xE2) {
        return 0;
    }
    // The lead E2 contributes 0x2000. For E2 80 AE the sum is 0x2000 + 0 + 0x2E = 0x202E, which is
    // escaped.
    const char32_t code = 0x2000 + ((byte(1) - 0x80u) << 6) + (byte(2) - 0x80u);
    if ((code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069)) {
        return code;
    }
    return 0;
}

void AppendEchoedWord(std::string& out, std::string_view word)
{
    std::size_t i = 0;
    for (std::size_t characters = 0; i < word.size(); ++characters) {
        // Tested only while bytes remain, so a word of exactly 40 characters is copied whole and a
        // 41st brings the cut, at a sequence boundary.
        if (characters == kMaxEchoedCharacters) {
            out.append(word.substr(0, i));
            out += "…";
            return;
        }
        const std::size_t length = Utf8SequenceLength(word, i);
        i += length == 0 ? 1 : length;
    }
    out.append(word);
}

void AppendPlainText(std::string& out, std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 0) {
            AppendHexByte(out, "\\x", c);
            ++i;
        } else if (c < 0x20 || c == 0x7F) {
            AppendHexByte(out, "\\x", c);
            ++i;
        } else if (const char32_t code = EscapedControl(text, i, length)) {
            AppendHexByte(out, "\\u", static_cast<unsigned char>(code >> 8));
            AppendHexByte(out, "", static_cast<unsigned char>(code & 0xFF));
            i += length;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
}
