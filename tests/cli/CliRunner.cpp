#include "CliRunner.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

extern char** environ;

namespace {

// One folder per test process, so that tests running in parallel never share files.
const std::string& TempFolder()
{
    static const std::string folder = [] {
        std::string pattern = testing::TempDir() + "talvane-cli-test-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot create " + pattern);
        }
        return pattern;
    }();
    return folder;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

} // namespace

std::string WriteTempFile(std::string_view name, std::string_view content)
{
    const std::string path = TempFolder() + "/" + std::string(name);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    return path;
}

CliRun RunCli(const std::vector<std::string>& args, std::string_view input)
{
    // Files rather than pipes: nothing can block however much either side writes.
    const std::string in = WriteTempFile("stdin", input);
    const std::string out = TempFolder() + "/stdout";
    const std::string err = TempFolder() + "/stderr";

    std::vector<char*> argv;
    std::string program = TALVANE_CLI_PATH;
    argv.push_back(program.data());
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
    while (::waitpid(pid, &wstatus, 0) < 0) {
    }
    return {ReadFile(out), ReadFile(err), WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1};
}
