// peak-memory FILE PROGRAM [ARGUMENT...]: runs PROGRAM, writes the largest resident set it had,
// in kilobytes, to FILE, and exits as it did.
//
// A process's peak is kept across exec and starts from that of the process it was made from, so
// a program started by a large test process would be charged that process's memory. Started from
// this small one, it is charged its own, give or take this program's few hundred kilobytes.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: peak-memory FILE PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) < 0) {
        std::perror("peak-memory");
        return 2;
    }
    FILE* out = std::fopen(argv[1], "w");
    if (!out || std::fprintf(out, "%ld\n", usage.ru_maxrss) < 0 || std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 2;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
