#include "numbers/ResultText.h"

#include "numbers/NumberFormat.h"
#include "numbers/SignedValue.h"

#include <algorithm>
#include <vector>

namespace {

// Every text the result formatter writes begins with a digit, after a "-" for a negative value
// (1.#INF and -1.#IND too); a calculator's message begins with a word.
bool IsNumberText(std::string_view text)
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

} // namespace

std::string ResultText(double computed)
{
    return FormatResult(CanonicalResult(computed));
}

std::string ResultLine(std::span<const ShownResult> results)
{
    std::string line;
    std::vector<std::string_view> messages;
    for (const ShownResult& result : results) {
        if (result.text.empty())
            continue;
        const bool number = IsNumberText(result.text);
        if (!number) {
            if (std::ranges::find(messages, result.text) != messages.end())
                continue;
            messages.push_back(result.text);
        }
        if (!line.empty())
            line += ", ";
        if (number) {
            line += result.name;
            line += " = ";
        }
        line += result.text;
    }
    return line;
}
