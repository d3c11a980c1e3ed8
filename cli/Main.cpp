// talvane-cli: the calculators' exercises from the command line, one at a time or one per line
// of a file, with the arithmetic and the result texts of the dialogs.

#include "cli/Exercises.h"
#include "cli/WindowsStreams.h"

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

constexpr std::string_view kHelp =
    R"(Использование:
  talvane-cli [--json] [--explain] УПРАЖНЕНИЕ ОПЕРАНД...
  talvane-cli [--json] [--explain] --batch [ФАЙЛ]

Решает упражнения калькулятора Talvane с той же арифметикой и теми же текстами
результатов, что и его окна.

Упражнения и их операнды:
  quadratic A B C            корни X1, X2 уравнения A·x² + B·x + C = 0
  power A n                  K — число A в степени n
  root M N                   K — корень степени N из числа M (M без знака)
  system3 a11 a12 a13 k1 a21 a22 a23 k2 a31 a32 a33 k3
                             система с 3-мя неизвестными: Det, X, Y, Z
  system4 a11 a12 a13 a14 k1 a21 ... a24 k2 a31 ... a34 k3 a41 ... a44 k4
                             система с 4-мя неизвестными: Det, X, Y, Z, M
Каждая строка системы задаётся своими коэффициентами, затем свободным членом.

Операнд — необязательный знак «-» или «+» и модуль числа от 0 до 999999
(в quadratic — до 9999999), например -3, +1.5, 2e3, 15d-1.

Параметры:
  --batch [ФАЙЛ]  решать по одному упражнению в строке ФАЙЛА (без ФАЙЛА или
                  с «-» — стандартного ввода); пустые строки и строки,
                  начинающиеся с «#», пропускаются
  --json          выводить каждое упражнение объектом JSON в одной строке
  --explain       после каждого результата показывать промежуточные значения
  --help          показать эту справку и выйти
  --version       показать версию и выйти
Параметры пишутся перед упражнением.

Вывод: по строке на упражнение, пары «ИМЯ = текст», разделённые табуляцией,
например «X1 = 2	X2 = 1».

Код возврата: 0 — все упражнения решены; 1 — хотя бы одно упражнение
отклонено; 2 — ошибка вызова (неизвестный параметр, нечитаемый файл,
нет упражнения).
)";

struct Options
{
    bool json = false;
    bool explain = false;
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
                if (errno == EINTR) {
                    continue;
                }
                m_bOk = false;
                break;
            }
            data += written;
            left -= static_cast<std::size_t>(written);
        }
        m_buffer.clear();
    }

    bool Ok() const { return m_bOk; }

private:
    static constexpr std::size_t kFlushSize = 1 << 16;
    std::string m_buffer;
    bool m_bOk = true;
};

void WriteError(std::string_view text)
{
    std::string line;
    line += kProgram;
    line += ": ";
    line += text;
    line += '\n';
    // Nothing more can be said when standard error fails.
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
}

int UsageError(std::string_view text)
{
    std::string message(text);
    message += " (see ";
    message += kProgram;
    message += " --help)";
    WriteError(message);
    return kUsageError;
}

// Solves one line of a batch, or the exercise of the command line, into out. Returns false when
// the exercise was refused; error then holds the reason.
bool Run(const Words& words, const Options& options, long line, Solution& solution,
         std::string& error, std::string& out)
{
    if (!SolveExercise(words, options.explain, solution, error)) {
        return false;
    }
    if (options.json) {
        AppendJson(out, line, words, solution, options.explain);
    } else {
        AppendPlain(out, solution, options.explain);
    }
    return true;
}

class CBatch
{
public:
    CBatch(const Options& options, COutput& output) : m_options(options), m_output(output) {}

    void Line(std::string_view line)
    {
        ++m_nLine;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (IsSkippedLine(line)) {
            return;
        }
        SplitWords(line, m_words);
        std::string& out = m_output.Buffer();
        if (!Run(m_words, m_options, m_nLine, m_solution, m_error, out)) {
            m_bRefused = true;
            if (m_options.json) {
                AppendJsonError(out, m_nLine, m_error);
            } else {
                out += "line ";
                out += std::to_string(m_nLine);
                out += ": ";
                out += m_error;
                out += '\n';
            }
        }
        m_output.FlushIfFull();
    }

    bool Refused() const { return m_bRefused; }

private:
    const Options& m_options;
    COutput& m_output;
    long m_nLine = 0;
    bool m_bRefused = false;
    Words m_words;
    Solution m_solution;
    std::string m_error;
};

int RunBatch(const Options& options)
{
    int fd = STDIN_FILENO;
    const bool fromFile = !options.file.empty() && options.file != "-";
    const std::string path(options.file);
    if (fromFile) {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            WriteError("cannot read " + path + ": " + std::strerror(errno));
            return kUsageError;
        }
    }

    COutput output;
    CBatch batch(options, output);
    // Whole lines are taken from each chunk as it arrives; the rest waits for the next one. A
    // chunk's results are written before the next read, so a batch fed line by line from a
    // pipe answers each line at once.
    std::vector<char> buffer(1 << 20);
    std::size_t kept = 0;
    bool readFailed = false;
    while (true) {
        if (kept == buffer.size()) {
            buffer.resize(buffer.size() * 2); // a line longer than the buffer
        }
        const ssize_t got = ::read(fd, buffer.data() + kept, buffer.size() - kept);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            WriteError("cannot read " + (fromFile ? path : std::string("standard input")) + ": " +
                       std::strerror(errno));
            readFailed = true;
            break;
        }
        if (got == 0) {
            break;
        }
        const char* data = buffer.data();
        const std::size_t end = kept + static_cast<std::size_t>(got);
        std::size_t start = 0;
        while (const void* found = std::memchr(data + start, '\n', end - start)) {
            const std::size_t newline =
                static_cast<std::size_t>(static_cast<const char*>(found) - data);
            batch.Line(std::string_view(data + start, newline - start));
            start = newline + 1;
        }
        kept = end - start;
        std::memmove(buffer.data(), data + start, kept);
        output.Flush();
    }
    if (!readFailed && kept > 0) {
        batch.Line(std::string_view(buffer.data(), kept)); // the last line has no line end
    }
    output.Flush();
    if (fromFile) {
        ::close(fd);
    }
    if (!output.Ok()) {
        WriteError(std::string("cannot write the results: ") + std::strerror(errno));
        return kUsageError;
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
    if (!Run(words, options, 1, solution, error, output.Buffer())) {
        WriteError(error);
        return kRefused;
    }
    output.Flush();
    if (!output.Ok()) {
        WriteError(std::string("cannot write the results: ") + std::strerror(errno));
        return kUsageError;
    }
    return kSolved;
}

void WriteOut(std::string_view text)
{
    COutput output;
    output.Buffer() = text;
    output.Flush();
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
            WriteOut(kHelp);
            return kSolved;
        }
        if (arg == "--version") {
            WriteOut(std::string(kProgram) + " " TALVANE_CLI_VERSION "\n");
            return kSolved;
        }
        if (arg == "--json") {
            options.json = true;
        } else if (arg == "--explain") {
            options.explain = true;
        } else if (arg == "--batch") {
            options.batch = true;
        } else {
            return UsageError("unknown option " + std::string(arg));
        }
    }
    for (; i < argc; ++i) {
        options.exercise.emplace_back(argv[i]);
    }

    if (options.batch) {
        if (options.exercise.size() > 1) {
            return UsageError("--batch takes one file, not " +
                              std::to_string(options.exercise.size()));
        }
        if (!options.exercise.empty()) {
            options.file = options.exercise.front();
        }
        return RunBatch(options);
    }
    if (options.exercise.empty()) {
        return UsageError("no exercise");
    }
    return RunOne(options);
}
