// Code of a test run in a child process: killed at a moment the test picks, as by a crash or a
// power cut in the middle of a save, or under a limit on the size of the files it may write, as on
// a full disk. The child never returns into the test: it ends with its body's result.
#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace quorvane::test {

inline pid_t StartChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("cannot start a child process");
    if (pid == 0) {
        int result = 99;
        try {
            result = body();
        } catch (...) { }
        ::_exit(result);
    }
    return pid;
}

// The child's exit status, or -1 when a signal ended it.
inline int WaitForChild(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) { }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// SIGKILL after the delay; true when the child was still running then (it was killed, not
// already ended).
inline bool KillChildAfter(pid_t pid, std::chrono::microseconds delay) {
    std::this_thread::sleep_for(delay);
    ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) { }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Runs the body in a child that may write files of at most `bytes`: a write beyond fails with
// EFBIG, SIGXFSZ being ignored, as a write fails on a full disk. The child's exit status.
inline int RunWithFileSizeLimit(rlim_t bytes, const std::function<int()>& body) {
    return WaitForChild(StartChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit { bytes, bytes };
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 98;
        return body();
    }));
}

} // namespace quorvane::test
