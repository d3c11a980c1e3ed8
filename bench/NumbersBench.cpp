// Measures the number core against the C library and the old stream insertion, after checking that
// the result texts agree with printf wherever printf's rules are the same as ours.

#include "numbers/MagnitudeParse.h"
#include "numbers/NumberFormat.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <strstream>
#include <vector>

namespace {

// What the calculators typically show: small integers, fractions and roots, large and small
// magnitudes, negatives, and results near the ends of the range.
std::vector<double> ResultValues()
{
    std::vector<double> values = {
        // Integers, from small ones to beyond the largest magnitude a field accepts.
        0.0, 1.0, 2.0, 7.0, 42.0, 100.0, 123456.0, 999999.0, -3.0, -250.0, 1234567.0, 299792458.0,
        // Fractions and constants.
        0.5, 0.25, -0.125, 1.0 / 3.0, 2.0 / 3.0, -1.0 / 7.0, 0.1, 3.14159265358979,
        2.718281828459045, -9.80665,
        // Large and small magnitudes, down to the ends of the range.
        0.0001, 1.25e-5, 1e-7, 1e100, -1.79769e308, 4.94e-324, 6.02214076e23, 1.602176634e-19};
    // Roots and powers, which use all 17 digits.
    for (int n = 2; n <= 20; ++n) {
        values.push_back(std::sqrt(static_cast<double>(n)));
        values.push_back(-std::cbrt(static_cast<double>(n * 37)));
        values.push_back(std::pow(1.5, n * 9));
        values.push_back(1.0 / std::pow(7.0, n * 3));
    }
    return values;
}

std::vector<std::string> MagnitudeTexts()
{
    return {"0",        "1",      "42",      "999999", "3.14159",  "0.5",
            "  12.75 ", "1e-5",   "6.02e23", "1.5d3",  "0.333333", "123456.789",
            "7",        "2.5E-3", "1000000", "0.0001", "99.99",    "\t8\t"};
}

std::string Printf6g(double value)
{
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return std::string(buffer, static_cast<std::size_t>(length));
}

// printf writes at least two exponent digits, the results at least three.
std::string WidenExponent(std::string text)
{
    const std::size_t e = text.find('e');
    if (e != std::string::npos && text.size() - e == 4) {
        text.insert(e + 2, 1, '0');
    }
    return text;
}

// printf rounds the exact binary value, the results round its 17-digit expansion; they can only
// differ at ties, and not at all for the values above. printf's "-0" and its texts for infinity
// and not-a-number are different by design and not compared.
int CountMismatches(const std::vector<double>& values)
{
    int compared = 0;
    int mismatches = 0;
    for (double value : values) {
        if (!std::isfinite(value) || (value == 0.0 && std::signbit(value))) {
            continue;
        }
        ++compared;
        const std::string expected = WidenExponent(Printf6g(value));
        const std::string actual = FormatResult(value);
        if (actual != expected) {
            ++mismatches;
            std::printf("mismatch: %.17g gives %s, printf %s\n", value, actual.c_str(),
                        expected.c_str());
        }
    }
    std::printf("FormatResult against %%.6g: %d values compared, %d mismatches\n", compared,
                mismatches);
    return mismatches;
}

// Runs the body on every input in each iteration and counts the inputs as items.
template<class Input, class Body>
void OverAll(benchmark::State& state, const std::vector<Input>& inputs, Body body)
{
    for (auto _ : state) {
        for (const Input& input : inputs) {
            body(input);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputs.size()));
}

void BM_FormatResult(benchmark::State& state)
{
    OverAll(state, ResultValues(),
            [](double value) { benchmark::DoNotOptimize(FormatResult(value)); });
}
BENCHMARK(BM_FormatResult);

void BM_Snprintf6g(benchmark::State& state)
{
    char buffer[32];
    OverAll(state, ResultValues(), [&](double value) {
        benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.6g", value));
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_Snprintf6g);

// A stream insertion into a caller's 20-character buffer, with the stream's default precision, 6.
void BM_Ostrstream(benchmark::State& state)
{
    char buffer[20];
    OverAll(state, ResultValues(), [&](double value) {
        std::ostrstream stream(buffer, sizeof buffer);
        stream << value << std::ends;
        benchmark::DoNotOptimize(buffer);
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_Ostrstream);

void BM_FormatMagnitude(benchmark::State& state)
{
    OverAll(state, ResultValues(),
            [](double value) { benchmark::DoNotOptimize(FormatMagnitude(value)); });
}
BENCHMARK(BM_FormatMagnitude);

void BM_ParseMagnitude(benchmark::State& state)
{
    OverAll(state, MagnitudeTexts(),
            [](const std::string& text) { benchmark::DoNotOptimize(ParseMagnitude(text)); });
}
BENCHMARK(BM_ParseMagnitude);

void BM_Strtod(benchmark::State& state)
{
    OverAll(state, MagnitudeTexts(), [](const std::string& text) {
        char* end = nullptr;
        benchmark::DoNotOptimize(std::strtod(text.c_str(), &end));
        benchmark::DoNotOptimize(end);
    });
}
BENCHMARK(BM_Strtod);

} // namespace

int main(int argc, char** argv)
{
    // A formatter that disagrees with the reference is not worth timing.
    const int mismatches = CountMismatches(ResultValues());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return mismatches == 0 ? 0 : 1;
}
