#pragma once

// What the fuzz targets share: reporting a broken property, comparing doubles bit for bit, and
// reading the operands of an exercise either as raw doubles or as the texts and sign indices of
// its form.

#include "numbers/MagnitudeParse.h"
#include "numbers/SignedValue.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// A broken property is a crash, so that libFuzzer keeps the input and stops.
[[noreturn]] inline void Fail(const std::string& what)
{
    std::fprintf(stderr, "\n*** property broken: %s\n", what.c_str());
    std::abort();
}

inline std::uint64_t Bits(double x)
{
    return std::bit_cast<std::uint64_t>(x);
}

// The bits and the value, for a failure message: "0x3ff8000000000000 (1.5)".
inline std::string Describe(double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "0x%016llx (%.17g)", static_cast<unsigned long long>(Bits(x)),
                  x);
    return text;
}

// The same double bit for bit; any two not-a-numbers count as the same, since the arithmetic
// hands its results on raw and only the result text decides which not-a-number is shown.
inline bool Same(double actual, double expected)
{
    if (std::isnan(actual) || std::isnan(expected)) {
        return std::isnan(actual) && std::isnan(expected);
    }
    return Bits(actual) == Bits(expected);
}

inline std::string Mismatch(double actual, double expected)
{
    return ": got " + Describe(actual) + ", expected " + Describe(expected);
}

} // namespace fuzz

// The failure message is only put together when the property is broken: the targets check
// millions of inputs a minute, and a message for each would take most of the time.
#define FUZZ_CHECK(holds, message)                                                                 \
    do {                                                                                           \
        if (!(holds)) {                                                                            \
            ::fuzz::Fail(message);                                                                 \
        }                                                                                          \
    } while (false)

// Bit for bit, any not-a-number matching any other.
#define FUZZ_CHECK_SAME(actual, expected, message)                                                 \
    do {                                                                                           \
        const double fuzzActual = (actual);                                                        \
        const double fuzzExpected = (expected);                                                    \
        if (!::fuzz::Same(fuzzActual, fuzzExpected)) {                                             \
            ::fuzz::Fail((message) + ::fuzz::Mismatch(fuzzActual, fuzzExpected));                  \
        }                                                                                          \
    } while (false)

namespace fuzz {

// The operands of an exercise, from one fuzz input in one of two layouts:
// - raw: any first byte but 'F', then eight bytes (little-endian) for each double, any bit
//   pattern; missing bytes are zeros;
// - form: 'F', then one line per operand: its sign ('+' index 0, '-' index 1, anything else -1)
//   and the text of its magnitude field. The operand is the signed value of what the field's read
//   leaves in the member: the parsed number, or 0, the value of a new calculator, when the text
//   is not a number. Missing lines are empty fields with "+". An operand without a sign pair of
//   its own (`hasSignPair` false) ignores its sign character and is the member as it is.
// Every layout of a short input is a valid input; the seeds in the corpus are written in the form
// layout where they come from an exercise.
struct Operands
{
    std::vector<double> value;
    bool fromForm = false;
    // In the form layout, each field as it was given: its sign index and its text.
    std::vector<int> sign;
    std::vector<std::string_view> text;

    std::string Describe() const
    {
        std::string described = fromForm ? "form operands" : "raw operands";
        for (double x : value) {
            described += " " + fuzz::Describe(x);
        }
        return described;
    }
};

inline Operands ReadOperands(const std::uint8_t* data, std::size_t size,
                             const std::vector<bool>& hasSignPair)
{
    const std::size_t n = hasSignPair.size();
    Operands operands;
    operands.value.resize(n);
    if (size > 0 && data[0] == 'F') {
        operands.fromForm = true;
        std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            std::string_view line = rest.substr(0, end);
            rest.remove_prefix(std::min(end + 1, rest.size()));
            int sign = 0;
            if (!line.empty()) {
                sign = line[0] == '+' ? 0 : line[0] == '-' ? 1 : -1;
                line.remove_prefix(1);
            }
            const double member = ParseMagnitude(line).value_or(0.0);
            operands.value[k] = hasSignPair[k] ? SignedValue(member, sign) : member;
            operands.sign.push_back(sign);
            operands.text.push_back(line);
        }
        return operands;
    }
    const std::size_t skip = size > 0 ? 1 : 0;
    for (std::size_t k = 0; k < n; ++k) {
        std::uint64_t bits = 0;
        const std::size_t at = skip + k * 8;
        if (at < size) {
            std::memcpy(&bits, data + at, std::min<std::size_t>(8, size - at));
        }
        operands.value[k] = std::bit_cast<double>(bits);
    }
    return operands;
}

} // namespace fuzz
