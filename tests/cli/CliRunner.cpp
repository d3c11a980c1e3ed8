/*
 * Runs the command-line program as a child process for the tests and hands back what it wrote to
 * standard output and standard error, with its exit status. RunCli saves the input text to a file,
 * Spawn starts the child with its three standard streams bound to files and waits for it to end,
 * and only then are the two outputs read back. Spawn has a Windows and a POSIX body with the same
 * signature, picked at compile time. The stream files keep the same names in one folder per
 * process, so each run overwrites the previous one's, and two runs must not overlap within a
 * process.
 */
#include "CliRunner.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program; Spawn passes it on so that the child gets the
// test's own environment.
extern char** environ;
#endif

#include <gtest/gtest.h>

// Where the build machine's root lies for the test program (Wine's drive Z: when the Windows
// build runs there); empty where the test sees the same paths as the build.
#ifndef TALVANE_CLI_DRIVE
#define TALVANE_CLI_DRIVE ""
#endif

namespace {

// One folder per test process, so that tests running in parallel never share files.
const std::string& TempFolder()
{
    // The folder is made on the first call and reused afterwards; if making it throws, the next
    // call tries again.
    static const std::string folder = [] {
#ifdef _WIN32
        const std::string base = testing::TempDir() + "talvane-cli-test-" +
                                 std::to_string(::GetCurrentProcessId()) + "-";
        for (int attempt = 0; attempt < 1000; ++attempt) {
            const std::string candidate = base + std::to_string(attempt);
            std::error_code error;
            // False without an error means the folder already exists, perhaps from an earlier
            // process with the same id, so the next number is tried.
            if (std::filesystem::create_directory(candidate, error)) {
                return candidate;
            }
        }
        throw std::runtime_error("cannot create " + base + "N");
#else
        std::string pattern = testing::TempDir() + "talvane-cli-test-XXXXXX";
        // mkdtemp replaces the six X's in place, so the pattern must be writable and afterwards
        // holds the real folder name.
        if (!::mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot create " + pattern);
        }
        return pattern;
#endif
    }();
    return folder;
}

std::string ReadFile(const std::string& path)
{
    // Binary mode keeps line ends exactly as the child wrote them.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

#ifdef _WIN32

std::wstring Widen(std::string_view utf8)
{
    // MultiByteToWideChar reports a length of zero as an error, so empty text is answered here.
    if (utf8.empty()) {
        return {};
    }
    // The first call only measures. As the length is given explicitly, the size counts no
    // terminating null.
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                          size);
    return wide;
}

// One argument as the C runtime's command-line parser reads it back: quoted when it is empty or
// holds a blank or a quote; backslashes doubled only before a quote.
void AppendArgument(std::wstring& line, const std::wstring& arg)
{
    if (!line.empty()) {
        line += L' ';
    }
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += arg;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Before a quote, n backslashes become 2n + 1: a\"b, with one backslash, is written with
        // three, which read back as one backslash and a literal quote. Before any other character
        // they stay as they are.
        line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

HANDLE OpenForChild(const std::string& path, DWORD access, DWORD disposition)
{
    // TRUE makes the handle inheritable; without it the child could not use it as a standard
    // stream.
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE file = ::CreateFileW(Widen(path).c_str(), access, FILE_SHARE_READ, &inherited,
                                      disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        throw std::runtime_error("cannot open " + path);
    }
    return file;
}

int Spawn(const std::string& program, const std::vector<std::string>& args, const std::string& in,
          const std::string& out, const std::string& err)
{
    const std::wstring application = Widen(program);
    std::wstring line;
    // The program's own name comes first, since the child takes the first item of its command line
    // as argv[0].
    AppendArgument(line, application);
    for (const std::string& arg : args) {
        AppendArgument(line, Widen(arg));
    }
    const HANDLE input = OpenForChild(in, GENERIC_READ, OPEN_EXISTING);
    const HANDLE output = OpenForChild(out, GENERIC_WRITE, CREATE_ALWAYS);
    const HANDLE error = OpenForChild(err, GENERIC_WRITE, CREATE_ALWAYS);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = error;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, hence a mutable buffer. The TRUE lets the
    // child inherit the three handles.
    const BOOL started = ::CreateProcessW(application.c_str(), line.data(), nullptr, nullptr, TRUE,
                                          0, nullptr, nullptr, &startup, &process);
    ::CloseHandle(input);
    ::CloseHandle(output);
    ::CloseHandle(error);
    if (!started) {
        throw std::runtime_error("cannot start " + program + " (error " +
                                 std::to_string(::GetLastError()) + ")");
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    const BOOL exited = ::GetExitCodeProcess(process.hProcess, &status);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return exited ? static_cast<int>(status) : -1;
}

#else

int Spawn(const std::string& program, const std::vector<std::string>& args, const std::string& in,
          const std::string& out, const std::string& err)
{
    std::vector<char*> argv;
    std::string name = program;
    argv.push_back(name.data());
    // argv wants mutable pointers, so the arguments are copied; the copies must stay alive and
    // unresized until the spawn.
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw std::runtime_error("cannot start " + program);
    }
    int wstatus = 0;
    // waitpid can be interrupted by a signal before the child ends, so it is called again.
    while (::waitpid(pid, &wstatus, 0) < 0) {
    }
    // A child ended by a signal has no exit code and gives -1, which no normal exit (0 to 255)
    // can.
    return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
}

#endif

} // namespace

std::string WriteTempFile(std::string_view name, std::string_view content)
{
    const std::string path = TempFolder() + "/" + std::string(name);
    // The name is UTF-8 and may hold folders: made through a path, which Windows gets in UTF-16.
    const std::filesystem::path native(
        std::u8string(reinterpret_cast<const char8_t*>(path.data()), path.size()));
    std::filesystem::create_directories(native.parent_path());
    // The stream closes on return, so the content is flushed before the caller hands the path to a
    // child.
    std::ofstream file(native, std::ios::binary | std::ios::trunc);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    return path;
}

CliRun RunCli(const std::vector<std::string>& args, std::string_view input)
{
    // Files rather than pipes: nothing can block however much either side writes.
    const std::string in = WriteTempFile("stdin", input);
    const std::string out = TempFolder() + "/stdout";
    const std::string err = TempFolder() + "/stderr";
    // The two macros are adjacent string literals joined by the compiler: a drive of "Z:" and a
    // path of "/b/cli" give "Z:/b/cli".
    const int status = Spawn(TALVANE_CLI_DRIVE TALVANE_CLI_PATH, args, in, out, err);
    return {ReadFile(out), ReadFile(err), status};
}
