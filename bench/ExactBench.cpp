// The exact working of each calculator at its worst, from the operands' texts to the lines the
// working window shows: the four-unknown system with 7-digit operands scaled by 1e-300, the
// largest form there is; a quadratic whose radicand has more than a thousand digits; the largest
// power that is still computed; a root of high degree. Each is meant to stay far below 10 ms.

#include "calculators/Exact.h"
#include "calculators/WorkingText.h"
#include "numbers/MagnitudeParse.h"

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// The operands as the command line writes them: "-3" is 3 with "--".
void BenchExact(benchmark::State& state, const char* name, const std::vector<std::string>& words)
{
    const Exercise& exercise = *FindExercise(name);
    std::vector<TypedOperand> typed;
    std::vector<std::string> texts;
    for (const std::string& word : words) {
        const bool minus = word.starts_with('-');
        texts.push_back(minus ? word.substr(1) : word);
        typed.push_back({ParseMagnitude(texts.back()).value_or(0.0), minus});
    }
    std::vector<ExactOperand> operands;
    for (std::size_t i = 0; i < texts.size(); ++i)
        operands.push_back({texts[i], typed[i].minus, typed[i].magnitude});
    Working working;
    SolveTyped(exercise, typed, working);
    for (auto _ : state) {
        const ExactWorking exact = SolveExact(exercise, operands, working);
        benchmark::DoNotOptimize(ExactLines(exact));
    }
}

void System4Largest(benchmark::State& state)
{
    BenchExact(state, "system4",
               {"1234567e-300",  "-2345678e-300", "3456789e-300",  "4567891e-300",  "1e-300",
                "5678912e-300",  "6789123e-300",  "-7891234e-300", "8912345e-300",  "2e-300",
                "-9123456e-300", "1234321e-300",  "2345432e-300",  "3456543e-300",  "3e-300",
                "4567654e-300",  "5678765e-300",  "6789876e-300",  "-7898789e-300", "4e-300"});
}
BENCHMARK(System4Largest)->Unit(benchmark::kMicrosecond);

// A system of small integers, as most exercises are: what "Ответ" adds for the exact section.
void System4Integers(benchmark::State& state)
{
    BenchExact(state, "system4", {"2", "1", "-1", "1",  "-2.5", "1",  "-3", "2", "-1", "12.5",
                                  "3", "2", "1",  "-2", "1",    "-1", "1",  "4", "3",  "10.5"});
}
BENCHMARK(System4Integers)->Unit(benchmark::kMicrosecond);

void System3Singular(benchmark::State& state)
{
    BenchExact(state, "system3",
               {"0.1234567", "0.2345678", "0.3580245", "1", "0.4567891", "0.5678912", "1.0246803",
                "2", "0.6789123", "0.7891234", "1.4680357", "3"});
}
BENCHMARK(System3Singular)->Unit(benchmark::kMicrosecond);

void QuadraticLongRadicand(benchmark::State& state)
{
    BenchExact(state, "quadratic", {"1.234567e-300", "9999999", "-7.654321e-300"});
}
BENCHMARK(QuadraticLongRadicand)->Unit(benchmark::kMicrosecond);

// Operands of the most digits the exact answers take: a radicand of about 2 000 digits.
void QuadraticLongestOperands(benchmark::State& state)
{
    const std::string digits = "0." + std::string(990, '3') + "1234567";
    BenchExact(state, "quadratic", {digits, "-1" + digits.substr(1), "-" + digits});
}
BENCHMARK(QuadraticLongestOperands)->Unit(benchmark::kMicrosecond);

void System4LongestOperands(benchmark::State& state)
{
    std::vector<std::string> operands;
    for (int i = 0; i < 20; ++i)
        operands.push_back("0." + std::string(990, static_cast<char>('1' + i % 9)) +
                           std::to_string(1000000 + 7919 * i));
    BenchExact(state, "system4", operands);
}
BENCHMARK(System4LongestOperands)->Unit(benchmark::kMicrosecond);

void QuadraticSevenDigits(benchmark::State& state)
{
    BenchExact(state, "quadratic", {"9999991", "-9999973", "-9999943"});
}
BENCHMARK(QuadraticSevenDigits)->Unit(benchmark::kMicrosecond);

void PowerLargestComputed(benchmark::State& state)
{
    BenchExact(state, "power", {"999999", "10000"});
}
BENCHMARK(PowerLargestComputed)->Unit(benchmark::kMicrosecond);

void PowerTooLarge(benchmark::State& state)
{
    BenchExact(state, "power", {"2", "999999"});
}
BENCHMARK(PowerTooLarge)->Unit(benchmark::kMicrosecond);

void PowerRadical(benchmark::State& state)
{
    BenchExact(state, "power", {"999983.5", "1.25"});
}
BENCHMARK(PowerRadical)->Unit(benchmark::kMicrosecond);

void RootHighDegree(benchmark::State& state)
{
    BenchExact(state, "root", {"0.123457e-300", "-99"});
}
BENCHMARK(RootHighDegree)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
