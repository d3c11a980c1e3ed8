// Talvane.exe --version and --help, as a Windows user starts them: from a console, where the
// program (a window program) is given no standard output and must write to the console it was
// started from; and redirected to a file or a pipe, where it must write its UTF-8 bytes.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text)
{
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                          nullptr, nullptr);
    return utf8;
}

std::wstring CommandLine(const std::string& option)
{
    const std::string line = "\"" TALVANE_PROGRAM_PATH "\" " + option;
    return std::wstring(line.begin(), line.end()); // the path and the options are ASCII
}

// Starts the program with the option and waits for it; its exit status.
DWORD Run(const std::string& option, DWORD flags, STARTUPINFOW& startup, BOOL inherit)
{
    std::wstring line = CommandLine(option);
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, inherit, flags, nullptr, nullptr,
                          &startup, &process)) {
        ADD_FAILURE() << "cannot start " TALVANE_PROGRAM_PATH ", error " << ::GetLastError();
        return ~DWORD{0};
    }
    // A guard against a program that never ends, not a measure of its speed.
    EXPECT_EQ(::WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
    DWORD status = ~DWORD{0};
    ::GetExitCodeProcess(process.hProcess, &status);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return status;
}

struct Answer
{
    DWORD status;
    std::string text;
};

// In a console of this test's own, the program started with the creation flags given:
// DETACHED_PROCESS as a console starts a window program, with no console of its own and no
// standard handles; 0 hands it the console's handles (as Wine does for any program a console
// program starts). What the console then shows, row by row.
Answer InAConsole(const std::string& option, DWORD flags)
{
    const HANDLE savedOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
    const HANDLE savedError = ::GetStdHandle(STD_ERROR_HANDLE);
    const HANDLE savedInput = ::GetStdHandle(STD_INPUT_HANDLE);
    ::FreeConsole();
    Answer answer{~DWORD{0}, {}};
    if (!::AllocConsole()) {
        ADD_FAILURE() << "cannot make a console, error " << ::GetLastError();
        return answer;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    answer.status = Run(option, flags, startup, FALSE);
    const HANDLE console =
        ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (::GetConsoleScreenBufferInfo(console, &info)) {
        for (SHORT y = 0; y < info.dwCursorPosition.Y; ++y) {
            std::wstring row(static_cast<std::size_t>(info.dwSize.X), L' ');
            DWORD read = 0;
            ::ReadConsoleOutputCharacterW(console, row.data(), info.dwSize.X, COORD{0, y}, &read);
            row.resize(read);
            row.erase(row.find_last_not_of(L' ') + 1);
            answer.text += Utf8(row) + "\n";
        }
    } else {
        ADD_FAILURE() << "cannot read the console, error " << ::GetLastError();
    }
    ::CloseHandle(console);
    ::FreeConsole();
    ::SetStdHandle(STD_OUTPUT_HANDLE, savedOutput);
    ::SetStdHandle(STD_ERROR_HANDLE, savedError);
    ::SetStdHandle(STD_INPUT_HANDLE, savedInput);
    return answer;
}

std::string ReadAll(HANDLE handle)
{
    std::string bytes;
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(handle, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        bytes.append(buffer, got);
    }
    return bytes;
}

// Standard output redirected into a file, as "Talvane.exe --help > help.txt" does.
Answer IntoAFile(const std::string& option)
{
    char folder[MAX_PATH];
    char path[MAX_PATH];
    ::GetTempPathA(MAX_PATH, folder);
    ::GetTempFileNameA(folder, "tlv", 0, path);
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const HANDLE file = ::CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = file;
    startup.hStdError = file;
    Answer answer{Run(option, 0, startup, TRUE), {}};
    ::CloseHandle(file);
    const HANDLE reader = ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    answer.text = ReadAll(reader);
    ::CloseHandle(reader);
    ::DeleteFileA(path);
    return answer;
}

// Standard output into a pipe, as "Talvane.exe --help | more" does.
Answer IntoAPipe(const std::string& option)
{
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE reader = nullptr;
    HANDLE writer = nullptr;
    if (!::CreatePipe(&reader, &writer, &inherited, 1 << 16)) {
        ADD_FAILURE() << "cannot make a pipe";
        return {~DWORD{0}, {}};
    }
    ::SetHandleInformation(reader, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writer;
    startup.hStdError = writer;
    // The answers are far smaller than the pipe's buffer, so the program never waits for the
    // reader.
    Answer answer{Run(option, 0, startup, TRUE), {}};
    ::CloseHandle(writer);
    answer.text = ReadAll(reader);
    ::CloseHandle(reader);
    return answer;
}

const std::string kVersion = "Talvane " TALVANE_PROJECT_VERSION "\n";
const std::string kHelpStart = "Использование: Talvane [--help | --version]\n\n"
                               "Talvane — калькулятор для школьных упражнений";
const std::string kHelpEnd = "  --version  показать версию программы и выйти\n";

TEST(ConsoleOutput, RedirectedAnswersAreTheirUtf8Bytes)
{
    for (Answer (*run)(const std::string&) : {IntoAFile, IntoAPipe}) {
        const Answer version = run("--version");
        EXPECT_EQ(version.status, 0u);
        EXPECT_EQ(version.text, kVersion);
        const Answer help = run("--help");
        EXPECT_EQ(help.status, 0u);
        EXPECT_TRUE(help.text.starts_with(kHelpStart)) << help.text;
        EXPECT_TRUE(help.text.ends_with(kHelpEnd)) << help.text;
    }
}

// The console shows the very lines the redirected answer holds, Cyrillic included, whatever its
// code page.
TEST(ConsoleOutput, AnswersAppearInTheConsoleTheProgramWasStartedFrom)
{
    for (const DWORD flags : {DWORD{DETACHED_PROCESS}, DWORD{0}}) {
        for (const std::string option : {"--version", "--help"}) {
            SCOPED_TRACE(option + (flags ? " detached" : " with the console's handles"));
            const Answer shown = InAConsole(option, flags);
            EXPECT_EQ(shown.status, 0u);
            EXPECT_EQ(shown.text, IntoAFile(option).text);
            EXPECT_TRUE(shown.text.starts_with(option == "--help" ? kHelpStart : kVersion))
                << shown.text;
        }
    }
}

} // namespace
