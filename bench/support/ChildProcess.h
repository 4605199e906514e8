#pragma once
#include <string>
#include <vector>

// One run of a program in a child process, its output thrown away, timed
// from just before the start to just after the end (wall clock), with the
// processor time it used (user and system) and the largest resident set it
// reached.
struct ChildProcess {
    bool started = false;
    bool exited = false;  // false: killed by a signal, such as a crash
    int status = -1;
    double seconds = 0.0;
    double cpuSeconds = 0.0;
    long maxResidentKb = 0;

    // args[0] is the program's path; it runs with this process's environment.
    static ChildProcess Run(const std::vector<std::string>& args);
};
