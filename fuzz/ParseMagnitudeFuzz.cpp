// ParseMagnitude on any bytes: the value is never a not-a-number and never below the smallest
// normal double, it agrees with the C library's correctly rounded strtod on every text, and the
// 15-digit form that a write shows reads back as itself.

#include "FuzzSupport.h"

#include "numbers/MagnitudeParse.h"
#include "numbers/NumberFormat.h"

#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr double kSmallest = std::numeric_limits<double>::min();
constexpr double kLargest = std::numeric_limits<double>::max();

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// strtod converts at the current rounding mode.
double ConvertRounding(const std::string& text, int mode, const char** end)
{
    const int saved = std::fegetround();
    std::fesetround(mode);
    char* stop = nullptr;
    const double value = std::strtod(text.c_str(), &stop);
    std::fesetround(saved);
    *end = stop;
    return value;
}

// The same rules by another road: the blanks and tabs around the number are cut off, "d" and "D"
// become "e", and strtod must take all that is left. Its result rounded to nearest is the value,
// unless the decimal lies below the smallest normal double (rounded towards zero it is then
// below it too), and a zero is a number only when the text begins with "0".
std::optional<double> ReferenceParse(std::string_view text)
{
    std::size_t first = 0;
    while (first < text.size() && IsBlank(text[first])) {
        ++first;
    }
    std::size_t last = text.size();
    while (last > first && IsBlank(text[last - 1])) {
        --last;
    }
    std::string number(text.substr(first, last - first));
    // strtod would skip other white space, and read hexadecimal, "inf" and "nan".
    for (char& c : number) {
        if (c == 'd' || c == 'D') {
            c = 'e';
        } else if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' ||
                     c == 'E')) {
            return std::nullopt;
        }
    }
    if (number.empty()) {
        return std::nullopt;
    }
    const char* end = nullptr;
    double value = ConvertRounding(number, FE_TONEAREST, &end);
    if (end != number.c_str() + number.size()) {
        return std::nullopt;
    }
    if (std::fabs(ConvertRounding(number, FE_TOWARDZERO, &end)) < kSmallest) {
        value = 0.0;
    }
    if (value == 0.0 && number[0] != '0') {
        return std::nullopt;
    }
    return value;
}

std::string Shown(std::string_view text)
{
    constexpr std::size_t kShown = 200;
    std::string shown = "\"" + std::string(text.substr(0, kShown)) + "\"";
    if (text.size() > kShown) {
        shown += "... (" + std::to_string(text.size()) + " bytes)";
    }
    return shown;
}

// Near the smallest normal and the largest finite double the 15-digit form rounds to a decimal
// beyond them (2.2250738585072e-308, 1.79769313486232e+308), which reads back as not a number or
// as infinity; everything else must read back.
bool ReadsBackIn15Digits(double value)
{
    constexpr std::uint64_t kEdgeUlps = 8;
    const std::uint64_t bits = fuzz::Bits(std::fabs(value));
    return bits > fuzz::Bits(kSmallest) + kEdgeUlps && bits + kEdgeUlps < fuzz::Bits(kLargest);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> value = ParseMagnitude(text);

    const std::optional<double> reference = ReferenceParse(text);
    FUZZ_CHECK(value.has_value() == reference.has_value(),
               Shown(text) + (value ? " reads as a number, strtod's rules say it is not"
                                    : " is not a number, strtod's rules read it"));
    if (!value) {
        return 0;
    }
    FUZZ_CHECK_SAME(*value, *reference, Shown(text) + " against strtod");

    FUZZ_CHECK(!std::isnan(*value), Shown(text) + " reads as a not-a-number");
    FUZZ_CHECK(fuzz::Bits(*value) == 0 || std::fabs(*value) >= kSmallest,
               Shown(text) + " reads as " + fuzz::Describe(*value) +
                   ", neither +0 nor a normal double");

    if (std::isinf(*value) || (*value != 0.0 && !ReadsBackIn15Digits(*value))) {
        return 0;
    }
    const std::string written = FormatMagnitude(*value);
    const std::optional<double> reread = ParseMagnitude(written);
    FUZZ_CHECK(reread.has_value(), "the 15-digit form " + Shown(written) + " of " +
                                       fuzz::Describe(*value) + " is not a number");
    const std::string rewritten = FormatMagnitude(*reread);
    FUZZ_CHECK(rewritten == written, "the 15-digit form " + Shown(written) + " of " +
                                         fuzz::Describe(*value) + " reads back as " +
                                         fuzz::Describe(*reread) + ", written " + Shown(rewritten));
    return 0;
}
