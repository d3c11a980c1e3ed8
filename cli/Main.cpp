// talvane-cli: the calculators' exercises from the command line, one at a time or one per line
// of a file, with the arithmetic and the result texts of the dialogs.

#include "cli/Batch.h"
#include "cli/Exercises.h"
#include "cli/Help.h"
#include "cli/Text.h"
#include "cli/WindowsStreams.h"
#include "version/Version.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kSolved = 0;
constexpr int kRefused = 1;
constexpr int kUsageError = 2;

constexpr std::string_view kProgram = "talvane-cli";

struct Options
{
    bool json = false;
    bool explain = false;
    bool exact = false;
    bool batch = false;
    std::string_view file; // empty or "-": standard input
    std::vector<std::string_view> exercise;
};

// Standard output through one large buffer: a million results are written in a few hundred
// system calls.
class COutput
{
public:
    COutput() { m_buffer.reserve(kFlushSize * 2); }

    std::string& Buffer() { return m_buffer; }

    void FlushIfFull()
    {
        if (m_buffer.size() >= kFlushSize) {
            Flush();
        }
    }

    void Flush()
    {
        const char* data = m_buffer.data();
        std::size_t left = m_buffer.size();
        while (left > 0 && m_bOk) {
            const ssize_t written = ::write(STDOUT_FILENO, data, left);
            if (written < 0) {
                const int error = errno;
                if (error == EINTR) {
                    continue;
                }
                m_bOk = false;
                m_nError = error;
                break;
            }
            data += written;
            left -= static_cast<std::size_t>(written);
        }
        m_buffer.clear();
    }

    bool Ok() const { return m_bOk; }
    int Error() const { return m_nError; }

private:
    static constexpr std::size_t kFlushSize = 1 << 16;
    std::string m_buffer;
    bool m_bOk = true;
    int m_nError = 0;
};

// Every message goes to the terminal escaped: it may quote a word of the input or a file name.
void WriteError(std::string_view text)
{
    std::string line;
    line += kProgram;
    line += ": ";
    AppendPlainText(line, text);
    line += '\n';
    // Nothing more can be said when standard error fails.
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
}

// Reports a lost output, naming what was lost; the batch and the program stop there.
int WriteFailed(const COutput& output, std::string_view what = "the results")
{
    WriteError("cannot write " + std::string(what) + ": " + std::strerror(output.Error()));
    return kUsageError;
}

// Reports an input that cannot be read, with the reason the failing call gave (its errno).
int ReadFailed(const std::string& what, int error)
{
    WriteError("cannot read " + what + ": " + std::strerror(error));
    return kUsageError;
}

int UsageError(std::string_view text)
{
    std::string message(text);
    message += " (см. ";
    message += kProgram;
    message += " --help)";
    WriteError(message);
    return kUsageError;
}

int RunBatch(const Options& options)
{
    int fd = STDIN_FILENO;
    const bool fromFile = !options.file.empty() && options.file != "-";
    const std::string path(options.file);
    if (fromFile) {
#ifdef _WIN32
        fd = talvane_cli_windows::OpenForReading(path);
#else
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
#endif
        if (fd < 0) {
            const int error = errno;
            return ReadFailed(path, error);
        }
    }

    COutput output;
    CBatch batch(options.json, options.explain, options.exact);
    // Whole lines are taken from each chunk as it arrives; the rest waits for the next one. A
    // chunk's results are written before the next read, so a batch fed line by line from a
    // pipe answers each line at once. The buffer holds the longest line with its CRLF, and never
    // grows: a line that fills it is refused and its bytes dropped up to its line end.
    std::vector<char> buffer(kMaxLineLength + 2);
    std::size_t kept = 0;     // the unfinished line, at the buffer's start
    std::size_t searched = 0; // how much of it is known to hold no line end
    bool skipping = false;    // inside a line too long, until its line end
    bool atStart = true;      // before the first line, where a byte-order mark may be
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    bool readFailed = false;
    while (output.Ok()) {
        const ssize_t got = ::read(fd, buffer.data() + kept, buffer.size() - kept);
        if (got < 0) {
            const int error = errno;
            if (error == EINTR) {
                continue;
            }
            ReadFailed(fromFile ? path : std::string("standard input"), error);
            readFailed = true;
            break;
        }
        if (got == 0) {
            break;
        }
        const char* data = buffer.data();
        const std::size_t end = kept + static_cast<std::size_t>(got);
        std::size_t start = 0;
        if (atStart) {
            // Editors on Windows begin a UTF-8 file with a byte-order mark; it is not part of
            // line 1. A pipe may hand it over a byte at a time.
            const std::string_view head(data, end);
            if (head.size() < kByteOrderMark.size() && kByteOrderMark.starts_with(head)) {
                kept = end;
                continue;
            }
            atStart = false;
            if (head.starts_with(kByteOrderMark)) {
                start = kByteOrderMark.size();
            }
        }
        // The search goes on where the last one stopped: a long line that arrives in many
        // small reads is searched once.
        std::size_t from = std::max(start, searched);
        while (const void* found = std::memchr(data + from, '\n', end - from)) {
            const std::size_t newline =
                static_cast<std::size_t>(static_cast<const char*>(found) - data);
            if (skipping) {
                skipping = false;
            } else {
                batch.Line(std::string_view(data + start, newline - start), output.Buffer());
                output.FlushIfFull();
            }
            start = newline + 1;
            from = start;
            if (!output.Ok()) {
                break;
            }
        }
        if (skipping) {
            kept = 0;
            searched = 0;
            continue;
        }
        kept = end - start;
        if (kept == buffer.size()) {
            batch.TooLong(output.Buffer());
            skipping = true;
            kept = 0;
        } else {
            std::memmove(buffer.data(), data + start, kept);
        }
        searched = kept;
        output.Flush();
    }
    if (output.Ok() && !readFailed && !skipping && kept > 0) {
        // The last line has no line end.
        batch.Line(std::string_view(buffer.data(), kept), output.Buffer());
    }
    output.Flush();
    if (fromFile) {
        ::close(fd);
    }
    if (!output.Ok()) {
        return WriteFailed(output);
    }
    if (readFailed) {
        return kUsageError;
    }
    return batch.Refused() ? kRefused : kSolved;
}

int RunOne(const Options& options)
{
    Words words;
    for (const std::string_view word : options.exercise) {
        words.Add(word);
    }
    COutput output;
    Solution solution;
    std::string error;
    const Outcome outcome = AnswerExercise(words, options.json, options.explain, 1, solution, error,
                                           output.Buffer(), options.exact);
    if (outcome != Outcome::Solved) {
        // A script that asked for JSON reads its answer on standard output, refused or not.
        if (options.json) {
            AppendJsonError(output.Buffer(), 1, error);
        } else {
            WriteError(error);
        }
    }
    output.Flush();
    if (!output.Ok()) {
        return WriteFailed(output);
    }
    // A word that names no exercise, or a wrong count, is a fault of the call itself; in a
    // batch the same line is one refused exercise among others.
    switch (outcome) {
    case Outcome::Solved:
        return kSolved;
    case Outcome::OperandRefused:
        return kRefused;
    case Outcome::NotAnExercise:
        break;
    }
    return kUsageError;
}

// --help, --exercises and --version: a text that did not arrive is no success.
int WriteOut(std::string_view text, std::string_view what)
{
    COutput output;
    output.Buffer() = text;
    output.Flush();
    return output.Ok() ? kSolved : WriteFailed(output, what);
}

} // namespace

int main(int argc, char** argv)
{
#ifdef _WIN32
    talvane_cli_windows::PrepareStreams(argc, argv);
#endif
    Options options;
    int i = 1;
    // Options come before the exercise: after it, "-3" is an operand.
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg.empty() || arg.front() != '-' || arg == "-") {
            break;
        }
        if (arg == "--help") {
            return WriteOut(HelpText(), "the help");
        }
        if (arg == "--exercises") {
            return WriteOut(ExerciseList(), "the list of exercises");
        }
        if (arg == "--version") {
            return WriteOut(std::string(kProgram) + " " TALVANE_VERSION "\n", "the version");
        }
        if (arg == "--json") {
            options.json = true;
        } else if (arg == "--explain") {
            options.explain = true;
        } else if (arg == "--exact") {
            options.exact = true;
        } else if (arg == "--batch") {
            options.batch = true;
        } else {
            std::string message = "неизвестный параметр ";
            AppendEchoedWord(message, arg);
            return UsageError(message);
        }
    }
    for (; i < argc; ++i) {
        options.exercise.emplace_back(argv[i]);
    }

    if (options.batch) {
        if (options.exercise.size() > 1) {
            return UsageError("--batch принимает один файл, а не " +
                              std::to_string(options.exercise.size()));
        }
        if (!options.exercise.empty()) {
            options.file = options.exercise.front();
        }
        return RunBatch(options);
    }
    if (options.exercise.empty()) {
        return UsageError("не задано упражнение");
    }
    return RunOne(options);
}
