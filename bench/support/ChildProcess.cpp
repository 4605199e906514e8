/*
 * Starts a program with posix_spawn, waits for it and turns its wait status and resource usage
 * into one result. Failures to start or to wait return early, leaving the remaining fields at
 * their defaults.
 */
#include "bench/support/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

extern char** environ;

namespace {

// Output to /dev/null, so the run's own prints cost what a terminal-less
// run costs and never mix into the benchmark's table.
struct QuietActions {
    QuietActions() {
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        // Comes after the open, because the actions run in order and stderr copies what stdout is
        // by then.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    ~QuietActions() { posix_spawn_file_actions_destroy(&actions); }
    posix_spawn_file_actions_t actions;
};

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); }

}  // namespace

ChildProcess ChildProcess::Run(const std::vector<std::string>& args) {
    // posix_spawn wants mutable, null-terminated argument pointers. They point into these copies,
    // which must stay unchanged until the call.
    std::vector<std::string> copies = args;
    std::vector<char*> argv;
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);

    ChildProcess run;
    QuietActions quiet;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (args.empty() || posix_spawn(&child, argv[0], &quiet.actions, nullptr, argv.data(), environ) != 0) return run;
    run.started = true;
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, so earlier runs do not add to its figures.
    if (wait4(child, &status, 0, &usage) != child) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.exited = WIFEXITED(status);
    // Holds the exit code after a normal exit, otherwise the number of the signal that ended the
    // child.
    run.status = run.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    run.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    run.maxResidentKb = usage.ru_maxrss;
    return run;
}
