/*
 * Runs a shell script to its end and returns its two output streams and exit status. The script
 * gets a copy of the test's environment with TALVANE_CLI added, so the test process's own
 * environment is not changed.
 */
#include "CliScript.h"

#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::string ReadWhole(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

} // namespace

CliScriptRun RunCliScript(const std::string& script)
{
    // Creating both files empty here lets the opens below do without O_CREAT; the names differ
    // from those RunCli writes to.
    const std::string out = WriteTempFile("script-stdout", "");
    const std::string err = WriteTempFile("script-stderr", "");

    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        environment.emplace_back(*variable);
    }
    environment.push_back(std::string("TALVANE_CLI=") + TALVANE_CLI_PATH);
    std::vector<char*> envp;
    // Pointers are taken only once environment is complete, since a later push_back could move the
    // strings they point into.
    for (std::string& variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    std::string shell = "/bin/sh";
    std::string dashC = "-c";
    std::string text = script;
    char* argv[] = {shell.data(), dashC.data(), text.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_TRUNC, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, shell.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw std::runtime_error("cannot start " + shell);
    }
    int wstatus = 0;
    while (::waitpid(pid, &wstatus, 0) < 0) {
    }
    // The status is the shell's own, normally that of the script's last command; a shell killed by
    // a signal gives -1.
    return {{ReadWhole(out), ReadWhole(err), WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1}};
}
