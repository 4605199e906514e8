/*
 * Runs a program in a child process, waits for it and returns how it ended and what it printed.
 * The output goes through a file that is read only after the child has ended.
 */
#include "tests/support/TwirlProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace TwirlTests {

TwirlProcess TwirlProcess::Run(const std::string& binary, const std::filesystem::path& outputFile, std::vector<std::string> args,
                               std::vector<std::string> env) {
    args.insert(args.begin(), binary);
    std::vector<char*> argv;
    // Pointers are taken after the insert above, which may move the strings.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& var : env) envp.push_back(var.data());
    envp.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        const int fd = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // _exit ends the child without running exit handlers or flushing stdio buffers copied from
        // the parent.
        if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0 || dup2(fd, STDERR_FILENO) < 0) _exit(127);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    TwirlProcess run;
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return run;
    run.exited = WIFEXITED(status);
    // After a normal exit this is the exit code, otherwise the number of the signal that ended the
    // child.
    run.status = run.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    std::ifstream in(outputFile);
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

}  // namespace TwirlTests
