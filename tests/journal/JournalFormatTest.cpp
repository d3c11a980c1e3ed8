// The journal's lines: what an answer becomes in the file, what the file gives back, and that
// talvane-cli reads the journal's worksheet as its own batch.

#include "journal/JournalFormat.h"
#include "journal/Journal.h"
#include "numbers/MagnitudeParse.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/Worksheets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

namespace {

// Shared by the tests as a known instant: its text form is pinned once in the time test, and the
// expected lines and tables elsewhere spell out that same text.
constexpr std::int64_t kTime = 1798812307; // 2027-01-01T14:05:07Z

// Builds a complete entry for x1 and x2 without solving anything: the results are whatever texts
// the caller passes, so a test may give a refusal message, an empty text or one with a line break.
// FindExercise supplies the exercise pointer, which is what the entry keeps instead of a name.
JournalEntry Quadratic(std::vector<std::string> operands, std::string x1, std::string x2,
                       std::int64_t time = kTime)
{
    JournalEntry entry;
    entry.time = time;
    entry.exercise = FindExercise("quadratic");
    entry.operands = std::move(operands);
    entry.results = {{"X1", std::move(x1)}, {"X2", std::move(x2)}};
    return entry;
}

// Feeds a file's bytes to the reader as the file store splits them.
JournalReader Read(std::string_view bytes, std::size_t limit = Journal::kJournalLimit)
{
    // The limit is the number of entries the reader may keep, not bytes or lines. Tests of
    // ordinary files take the journal's own limit; the test of dropped entries passes 10 to stay
    // small.
    JournalReader reader(limit);
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        // Text after the last line break is a line whose writing was cut off. The false tells the
        // reader so, and it matters: "quadratic 1 -3 2" with no line break at the end counts as an
        // unread line. A file that ends in a line break leaves nothing here, so the loop simply
        // stops.
        if (end == std::string_view::npos) {
            reader.Line(bytes, false);
            break;
        }
        const std::string_view line = bytes.substr(0, end);
        // The length is taken without the line break, and a line of exactly kMaxJournalLine bytes
        // is still read. A longer one is reported without its text, so the reader learns only that
        // a line was there.
        if (line.size() > kMaxJournalLine)
            reader.TooLong();
        else
            reader.Line(line);
        // The extra one steps over the line break itself. Without it the next search would find
        // the same break at position 0 and the loop would never end.
        bytes.remove_prefix(end + 1);
    }
    // End comes once, after the last line and before entries or counts are asked for, and it is
    // called for an empty file too.
    reader.End();
    return reader;
}

// Exercises are compared by address, which works because the entries compared here both take
// theirs from the registry. The order of the results counts as well as their names and texts. The
// error and line that a refused batch line carries are not compared.
bool SameEntry(const JournalEntry& a, const JournalEntry& b)
{
    return a.time == b.time && a.exercise == b.exercise && a.operands == b.operands &&
           a.results == b.results;
}

TEST(JournalFormatTest, AnEntryIsItsBatchLineThenItsTimeAndResultsAsAComment)
{
    // The time is followed by a tab, and a tab also parts one result from the next. That is why a
    // tab or line break inside a result has to become a space, as the last case here shows: "2\n3"
    // is written as "2 3".
    EXPECT_EQ(EntryLines(Quadratic({"1", "-3", "2"}, "2", "1")),
              "quadratic 1 -3 2\n# 2027-01-01T14:05:07Z\tX1 = 2\tX2 = 1\n");
    EXPECT_EQ(EntryLines(Quadratic({"1", "2", "5"}, "Дискриминант меньше нуля!",
                                   "Дискриминант меньше нуля!")),
              "quadratic 1 2 5\n# 2027-01-01T14:05:07Z\tX1 = Дискриминант меньше нуля!\tX2 = "
              "Дискриминант меньше нуля!\n");
    // No text of a field can break its line or its column.
    EXPECT_EQ(EntryLines(Quadratic({"1", "-3", "2"}, "2\n3", "1\t")),
              "quadratic 1 -3 2\n# 2027-01-01T14:05:07Z\tX1 = 2 3\tX2 = 1 \n");
}

// Goes round in three steps for each number: the word OperandWord writes, the word the journal's
// reader gives back, and the double ParseMagnitude makes of it. The sign travels apart from the
// magnitude, so a minus typed before a zero survives as "-0".
TEST(JournalFormatTest, AnOperandIsWrittenSoThatItReadsBackAsTheSameDouble)
{
    struct Case
    {
        double magnitude;
        bool minus;
        const char* word;
    };
    // Infinity has no spelling of its own in the file. It is written as 1e999, which is beyond the
    // range of a double and so reads back as infinity, keeping the entry readable.
    const Case cases[] = {
        {1, false, "1"},
        {3, true, "-3"},
        {0, true, "-0"},
        {0.1, false, "0.1"},
        {1e-5, false, "1e-05"},
        {9999999, false, "9999999"},
        // Beyond the fifteen digits a field shows: the number the calculator computed with.
        {1.2345678901234567, false, "1.2345678901234567"},
        // A field that held 1e400 held infinity, which the range check refused.
        {std::numeric_limits<double>::infinity(), false, "1e999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(OperandWord(c.magnitude, c.minus), c.word);
        // The journal reads it back as the word it wrote.
        JournalReader reader =
            Read(EntryLines(Quadratic({OperandWord(c.magnitude, c.minus), "1", "1"}, "", "")));
        // The entry was written with both results empty and must still be kept: an empty result
        // text is not damage. The size is asserted first because the next line indexes the list.
        ASSERT_EQ(reader.Entries().size(), 1u);
        EXPECT_EQ(reader.Entries()[0].operands[0], c.word);
        // And a field, or talvane-cli, reads the very double the calculator held.
        std::string_view magnitude = c.word;
        // The table holds the magnitude without its sign, so the minus is taken off before the
        // comparison: "-3" is read as 3.
        if (c.minus)
            magnitude.remove_prefix(1);
        const std::optional<double> read = ParseMagnitude(magnitude);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, c.magnitude);
    }
}

// Checks both directions, then texts that each break one rule: a month 13, a 30th of February, an
// hour 24, a space in place of the T, no Z at the end, a signed second, and nothing at all. The
// calendar is checked, not just the shape.
TEST(JournalFormatTest, TheTimeIsUtcAndOnlyAWholeValidTimeIsRead)
{
    EXPECT_EQ(TimeText(0 + 86400), "1970-01-02T00:00:00Z");
    EXPECT_EQ(TimeText(kTime), "2027-01-01T14:05:07Z");
    std::int64_t time = 0;
    ASSERT_TRUE(ParseTimeText("2027-01-01T14:05:07Z", time));
    EXPECT_EQ(time, kTime);
    for (const char* bad :
         {"2027-13-01T14:05:07Z", "2027-02-30T14:05:07Z", "2027-01-01T24:05:07Z",
          "2027-01-01 14:05:07Z", "2027-01-01T14:05:07", "2027-01-01T14:05:-7Z", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseTimeText(bad, time));
    }
}

TEST(JournalFormatTest, EveryWorkedExampleReadsBackAsItWasWritten)
{
    // Each entry gets a time one second after the one before it, so entries that came back in
    // another order would fail the comparison even if their contents were alike.
    std::vector<JournalEntry> written;
    std::string file;
    std::int64_t time = kTime;
    for (const auto& example : talvane::examples::WorkedExamples()) {
        JournalEntry entry;
        entry.time = time++;
        entry.exercise = FindExercise(example.name);
        ASSERT_NE(entry.exercise, nullptr) << example.name;
        for (const std::string_view operand : example.operands)
            entry.operands.emplace_back(operand);
        for (const auto& result : example.results)
            entry.results.emplace_back(result.name, result.text);
        file += EntryLines(entry);
        written.push_back(std::move(entry));
    }
    JournalReader reader = Read(file);
    EXPECT_EQ(reader.UnreadLines(), 0u);
    // Equal sizes are asserted before the loop, which walks both lists with one index.
    ASSERT_EQ(reader.Entries().size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i)
        EXPECT_TRUE(SameEntry(reader.Entries()[i], written[i])) << EntryLines(written[i]);
}

// What a damaged file gives: the entries that can be read, and a count of the lines that cannot.
TEST(JournalFormatTest, ABadFileKeepsWhatCanBeReadAndCountsTheRest)
{
    // Two sound entries of two lines each. Most cases set them around the damage, so that the kept
    // count shows whether reading recovers after it.
    const std::string a = EntryLines(Quadratic({"1", "-3", "2"}, "2", "1"));
    const std::string b = EntryLines(Quadratic({"1", "0", "-4"}, "2", "-2"));
    struct Case
    {
        const char* what;
        std::string bytes;
        std::size_t kept;
        std::size_t unread;
    };
    // The unread count is in lines, not entries. An unknown exercise costs two, its own line and
    // the results left without an owner. Results with a damaged time cost one: that line passes
    // for an ordinary comment, and only the exercise before it is counted. The binary case gives
    // its length explicitly because the text holds zero bytes, at which a plain C string would
    // end.
    const Case cases[] = {
        {"whole", a + b, 2, 0},
        {"comments, blank lines and line ends with a carriage return",
         "# Журнал\n\n" + a + "   \r\n" + "quadratic 1 0 -4\r\n# 2027-01-01T14:05:07Z\tX1 = 2\r\n",
         2, 0},
        {"a line that is not an exercise", a + "hello world\n" + b, 2, 1},
        {"an unknown exercise", a + "cubic 1 2 3 4\n# 2027-01-01T14:05:07Z\tX = 1\n" + b, 2, 2},
        {"an operand too many", "quadratic 1 -3 2 7\n# 2027-01-01T14:05:07Z\tX1 = 2\n" + b, 1, 2},
        {"an operand that is not a number", "quadratic 1 x 2\n# 2027-01-01T14:05:07Z\tX1 = 2\n", 0,
         2},
        {"an exercise without its results", "quadratic 1 -3 2\n" + b, 1, 1},
        {"results without their exercise", "# 2027-01-01T14:05:07Z\tX1 = 2\n" + b, 1, 1},
        {"results with a damaged time", "quadratic 1 -3 2\n# 2027-01-01T99:05:07Z\tX1 = 2\n", 0, 1},
        {"results without a name", "quadratic 1 -3 2\n# 2027-01-01T14:05:07Z\t = 2\n", 0, 1},
        {"a last line cut short", a + b.substr(0, b.size() - 5), 1, 2},
        {"a last exercise line cut short", a + "quadratic 1 -3 2", 1, 1},
        {"binary garbage",
         a +
             std::string("\x7F"
                         "ELF\x02\x01\x01\0\0\0\x03\xff\xfe\n",
                         14) +
             b,
         2, 1},
        {"bytes that are not UTF-8 in a result",
         "quadratic 1 -3 2\n# 2027-01-01T14:05:07Z\tX1 = \xc3\n", 0, 2},
        {"nothing", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JournalReader reader = Read(c.bytes);
        EXPECT_EQ(reader.Entries().size(), c.kept);
        EXPECT_EQ(reader.UnreadLines(), c.unread);
    }
}

TEST(JournalFormatTest, ALineTooLongIsCountedAndBreaksNoEntryAroundIt)
{
    // Calls the reader directly, so no text longer than kMaxJournalLine has to be built. The long
    // line falls between two complete pairs and costs one unread line, while both pairs are kept.
    JournalReader reader(Journal::kJournalLimit);
    reader.Line("quadratic 1 -3 2");
    reader.Line("# 2027-01-01T14:05:07Z\tX1 = 2\tX2 = 1");
    reader.TooLong();
    reader.Line("power 2 10");
    reader.Line("# 2027-01-01T14:05:07Z\tK = 1024");
    reader.End();
    EXPECT_EQ(reader.Entries().size(), 2u);
    EXPECT_EQ(reader.UnreadLines(), 1u);
}

TEST(JournalFormatTest, OnlyTheNewestEntriesAreKept)
{
    std::string file;
    // Writes 25 entries with first operands 1 to 25. With a limit of 10 the first 15 are dropped,
    // leaving 16 to 25 in file order. Dropped entries were read properly, so they are not counted
    // as unread.
    for (int i = 0; i < 2 * 10 + 5; ++i)
        file += EntryLines(Quadratic({std::to_string(i + 1), "0", "-1"}, "1", "-1", kTime + i));
    JournalReader reader = Read(file, 10);
    ASSERT_EQ(reader.Entries().size(), 10u);
    EXPECT_EQ(reader.DroppedEntries(), 15u);
    EXPECT_EQ(reader.UnreadLines(), 0u);
    EXPECT_EQ(reader.Entries().front().operands[0], "16");
    EXPECT_EQ(reader.Entries().back().operands[0], "25");

    // The journal in memory holds to its limit as well. The operands start at 0 here, so three
    // entries too many push out 0, 1 and 2, and the oldest one left is 3.
    Journal journal;
    for (std::size_t i = 0; i < Journal::kJournalLimit + 3; ++i)
        journal.Add(Quadratic({std::to_string(i), "0", "-1"}, "1", "-1"), true);
    EXPECT_EQ(journal.Size(), Journal::kJournalLimit);
    EXPECT_EQ(journal.At(0).operands[0], "3");
}

TEST(JournalFormatTest, ARowReadsAsOneSentence)
{
    Journal journal;
    journal.Add(Quadratic({"1", "-3", "2"}, "2", "1"), true);
    // The operand "+10" tests that a row shows the number without its plus, as "n = 10". The minus
    // of "-3" in the row above is shown as a true minus sign, not a hyphen.
    JournalEntry power;
    power.time = kTime;
    power.exercise = FindExercise("power");
    power.operands = {"2", "+10"};
    power.results = {{"K", "1024"}};
    journal.Add(power, true);
    JournalEntry system;
    system.time = kTime;
    system.exercise = FindExercise("system3");
    system.operands.assign(12, "0");
    system.results = {{"Det", "Определитель равен нулю!"}, {"X", ""}, {"Y", ""}, {"Z", ""}};
    journal.Add(system, true);

    // The clock is local time, so the expected text is made with the same function; a fixed text
    // would hold only in one time zone.
    const std::string clock = LocalClock(kTime);
    EXPECT_EQ(journal.RowText(0),
              clock + ", квадратное уравнение, A = 1, B = −3, C = 2: X1 = 2, X2 = 1");
    EXPECT_EQ(journal.RowText(1), clock + ", возведение в степень, A = 2, n = 10: K = 1024");
    // Fields the answer emptied are left out.
    EXPECT_TRUE(journal.RowText(2).ends_with("k3 = 0: Det = Определитель равен нулю!"))
        << journal.RowText(2);

    // Copied rows differ from shown rows in two ways: they carry the date as well as the clock,
    // and each ends in a line break.
    const std::size_t rows[] = {0, 1};
    EXPECT_EQ(journal.CopyText(rows),
              LocalDateTime(kTime) +
                  ", квадратное уравнение, A = 1, B = −3, C = 2: X1 = 2, X2 = 1\n" +
                  LocalDateTime(kTime) + ", возведение в степень, A = 2, n = 10: K = 1024\n");
}

TEST(JournalFormatTest, AnEntryNotWrittenToTheFileOutlivesReadingTheFile)
{
    Journal journal;
    journal.Add(Quadratic({"1", "-3", "2"}, "2", "1"), true);
    journal.Add(Quadratic({"1", "0", "-4"}, "2", "-2"), false); // the disk was full
    std::vector<JournalEntry> fromFile = {Quadratic({"9", "0", "-1"}, "0.333333", "-0.333333"),
                                          Quadratic({"1", "-3", "2"}, "2", "1")};
    // Replace takes the file's entries and puts after them those that were added with false. The
    // entry added with true is not kept a second time, since the file already gives it: two from
    // the file and one unsaved make three, not four.
    journal.Replace(fromFile);
    ASSERT_EQ(journal.Size(), 3u);
    EXPECT_EQ(journal.At(0).operands[0], "9");
    EXPECT_EQ(journal.At(1).operands[0], "1");
    EXPECT_EQ(journal.At(2).operands[2], "-4");
}

// The journal's worksheet is a batch: talvane-cli answers each exercise with the very texts
// the comment after it holds, which are the dialogs' texts.
TEST(JournalFormatTest, TalvaneCliReplaysTheWorksheetWithTheSameAnswers)
{
    std::string batch;
    for (const auto& example : talvane::examples::WorkedExamples()) {
        batch += example.name;
        for (const std::string_view operand : example.operands) {
            batch += ' ';
            batch += operand;
        }
        batch += '\n';
    }
    // The time given here is for lines that bring none of their own, which is all of them in this
    // batch.
    BatchReader answered(kTime, Journal::kJournalLimit);
    std::istringstream lines(batch);
    for (std::string line; std::getline(lines, line);)
        answered.Line(line);
    Journal journal;
    // A refused line is also an entry, one with no exercise and an error text, so the pointer is
    // checked before the entry goes into the journal. The entries are moved out, and the reader's
    // list is not used after this loop.
    for (JournalEntry& entry : answered.Entries()) {
        ASSERT_NE(entry.exercise, nullptr) << entry.error;
        journal.Add(std::move(entry), true);
    }
    ASSERT_EQ(journal.Size(), talvane::examples::WorkedExamples().size());

    // The answers are the worked examples' texts, which the dialogs show.
    for (std::size_t i = 0; i < journal.Size(); ++i) {
        // The same index serves both lists, which relies on the sizes asserted equal above and on
        // the reader keeping the order of the batch.
        const auto& example = talvane::examples::WorkedExamples()[i];
        for (const auto& expected : example.results) {
            bool found = false;
            // Results are looked up by name, so an answer may hold more results than the example
            // lists, but each listed one must be there with the same text.
            for (const auto& [name, text] : journal.At(i).results) {
                if (name == expected.name) {
                    found = true;
                    EXPECT_EQ(text, expected.text) << example.name << " " << name;
                }
            }
            EXPECT_TRUE(found) << example.name << " " << expected.name;
        }
    }

    const std::string worksheet = journal.WorksheetText({});
    const CliRun run = RunCli({"--batch", WriteTempFile("worksheet.txt", worksheet)});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Each answer is the results comment after its exercise, the time left out.
    std::string expected;
    std::istringstream sheet(worksheet);
    for (std::string line; std::getline(sheet, line);) {
        // Cuts off the "# " (2), the time (20) and the tab (1), leaving for example "X1 = 2\tX2 =
        // 1", which is the form in which talvane-cli prints an answer.
        if (line.starts_with("# "))
            expected += line.substr(2 + 20 + 1) + "\n";
    }
    EXPECT_EQ(run.out, expected);
}

TEST(JournalFormatTest, AnOpenedBatchAnswersEachLineAndListsTheRefusedWithTheirErrors)
{
    BatchReader reader(kTime, Journal::kJournalLimit);
    for (const char* line : {"power 2 10", "# 2026-05-04T10:00:00Z\tK = 1024", "# a comment",
                             "power x 2", "", "cubic 1", "root 16 -4\r"})
        reader.Line(line);
    reader.TooLong();
    const std::vector<JournalEntry>& entries = reader.Entries();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].exercise, FindExercise("power"));
    EXPECT_EQ(entries[0].results,
              (std::vector<std::pair<std::string, std::string>>{{"K", "1024"}}));
    std::int64_t then = 0;
    ASSERT_TRUE(ParseTimeText("2026-05-04T10:00:00Z", then));
    EXPECT_EQ(entries[0].time, then); // the worksheet's own time
    // The errors as talvane-cli gives them for the same lines.
    const CliRun run = RunCli({"--batch"}, "power 2 10\n# 2026-05-04T10:00:00Z\tK = 1024\n"
                                           "# a comment\npower x 2\n\ncubic 1\nroot 16 -4\r\n");
    // Output and errors are searched together, so the test asks only that the program gives the
    // same message, not on which stream.
    EXPECT_NE((run.out + run.err).find(entries[1].error), std::string::npos) << run.out;
    EXPECT_NE((run.out + run.err).find(entries[2].error), std::string::npos) << run.out;
    EXPECT_EQ(entries[1].exercise, nullptr);
    EXPECT_EQ(entries[1].error, "строка 4: A: Please enter a number.");
    EXPECT_EQ(entries[1].line, "power x 2");
    EXPECT_TRUE(entries[2].error.starts_with("строка 6: неизвестное упражнение"))
        << entries[2].error;
    // 16 to the power of -1/4 is 0.5. The carriage return at the end of this line must not become
    // part of the operand -4. With no time comment after it, the entry has the time the reader was
    // given.
    EXPECT_EQ(entries[3].results, (std::vector<std::pair<std::string, std::string>>{{"K", "0.5"}}));
    EXPECT_EQ(entries[3].time, kTime);
    EXPECT_EQ(entries[4].error, "строка 8: слишком длинная строка");

    // A batch of any length keeps only the newest.
    BatchReader many(kTime, 10);
    // Of first operands 1 to 35 the last ten are kept, 26 to 35.
    for (int i = 1; i <= 35; ++i)
        many.Line("power " + std::to_string(i) + " 2");
    ASSERT_EQ(many.Entries().size(), 10u);
    EXPECT_EQ(many.Entries().front().operands[0], "26");
    EXPECT_EQ(many.Entries().back().operands[0], "35");
}

} // namespace
