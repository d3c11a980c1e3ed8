// What the journal costs where it is needed: reading a file of 10,000 entries (the first time
// the window opens), writing an entry's lines, and one append to the file.

#include "journal/Journal.h"
#include "journal/JournalFormat.h"
#include "platform/JournalFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Gives the three benchmarks the same entry. Its results are fixed texts, not solved from the
// operands, so no solver time enters any measurement.
JournalEntry System4Entry()
{
    JournalEntry entry;
    entry.time = 1798812307;
    entry.exercise = FindExercise("system4");
    // The magnitudes run from 0.1 (i = 0) through 1.35 (i = 1) to 23.85 (i = 19); the flag is true
    // for seven of them, i = 0, 3, ... 18.
    for (int i = 0; i < 20; ++i)
        entry.operands.push_back(OperandWord(i * 1.25 + 0.1, i % 3 == 0));
    entry.results = {{"Det", "-176"}, {"X", "1"}, {"Y", "-2"}, {"Z", "3"}, {"M", "0.5"}};
    return entry;
}

void BM_ReadTenThousandEntries(benchmark::State& state)
{
    QTemporaryDir folder;
    const QByteArray path = folder.filePath("journal.txt").toUtf8();
    {
        // The inner scope closes the file, which flushes QFile's buffer, before the first timed
        // read opens the same path.
        QFile file(QString::fromUtf8(path));
        file.open(QIODevice::WriteOnly);
        const std::string lines = EntryLines(System4Entry());
        for (std::size_t i = 0; i < Journal::kJournalLimit; ++i)
            file.write(lines.data(), static_cast<qint64>(lines.size()));
    }
    for (auto _ : state) {
        // A new reader for each pass keeps entries of the previous pass out of the count; its
        // construction and destruction are timed too.
        JournalReader reader(Journal::kJournalLimit);
        CString error;
        CJournalFile::ReadLines(
            path.constData(), kMaxJournalLine,
            {[&reader](std::string_view line, bool complete) { reader.Line(line, complete); },
             [&reader] { reader.TooLong(); }},
            error);
        reader.End();
        benchmark::DoNotOptimize(reader.Entries().size());
    }
}
BENCHMARK(BM_ReadTenThousandEntries)->Unit(benchmark::kMillisecond);

void BM_EntryLines(benchmark::State& state)
{
    const JournalEntry entry = System4Entry();
    for (auto _ : state)
        benchmark::DoNotOptimize(EntryLines(entry));
}
BENCHMARK(BM_EntryLines);

void BM_Append(benchmark::State& state)
{
    // Declared before the journal file, so the folder is removed only after that object is
    // destroyed.
    QTemporaryDir folder;
    CJournalFile file(folder.filePath("journal.txt").toUtf8().constData());
    const std::string lines = EntryLines(System4Entry());
    CString error;
    for (auto _ : state)
        benchmark::DoNotOptimize(file.Append(lines, error));
}
BENCHMARK(BM_Append);

} // namespace

int main(int argc, char** argv)
{
    // No widgets are created here, so a QCoreApplication is enough and no display platform has to
    // be chosen.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
