/*
 * Runs a child program and exchanges text lines with it through two non-blocking pipes, one to its
 * standard input and one from its standard output. Start spawns the child and sets the process id
 * and both descriptors, where -1 stands for gone or closed. WriteLine and ReadLine then poll
 * against a deadline, so a silent or stuck child costs at most the given timeout. Stop gives the
 * child time to leave by itself and ends in Kill, which Start and the destructor also use, so one
 * object holds one child at a time.
 */
#include "EngineProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quorvane::sim {

namespace {
using Clock = std::chrono::steady_clock;

// Clamped at zero because poll takes a negative timeout as "wait for ever".
int MsLeft(Clock::time_point deadline) {
    const auto left
        = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

// A write to an engine that has gone must fail with EPIPE, not end the simulator.
void IgnoreSigpipe() {
    // The static initialiser runs once however many engines are started; the setting holds for the
    // whole process.
    static const bool done = [] {
        std::signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)done;
}
} // namespace

// Splits much as a shell does, but expands nothing. Neighbouring pieces join into one word: a'b
// c'd "e f" gives the two words "ab cd" and "e f". On failure the result is empty and the error is
// set.
std::vector<std::string> SplitCommand(const std::string& command, std::string& error) {
    std::vector<std::string> words;
    std::string word;
    // Kept apart from word.empty() so that a bare '' or "" still yields an empty argument, while a
    // run of blanks yields none.
    bool inWord = false;
    error.clear();
    for (std::size_t i = 0; i < command.size(); ++i) {
        const char c = command[i];
        if (c == ' ' || c == '\t' || c == '\n') {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else if (c == '\'') {
            const std::size_t end = command.find('\'', i + 1);
            if (end == std::string::npos) {
                error = "a ' is not closed";
                return {};
            }
            word += command.substr(i + 1, end - i - 1);
            inWord = true;
            // Leaves i on the closing quote; the loop's own increment steps past it.
            i = end;
        } else if (c == '"') {
            inWord = true;
            bool closed = false;
            for (++i; i < command.size(); ++i) {
                if (command[i] == '"') {
                    closed = true;
                    break;
                }
                // Within double quotes a backslash escapes only a quote or another backslash;
                // before anything else it stays in the word.
                if (command[i] == '\\' && i + 1 < command.size()
                    && (command[i + 1] == '"' || command[i + 1] == '\\'))
                    ++i;
                word += command[i];
            }
            if (!closed) {
                error = "a \" is not closed";
                return {};
            }
        } else if (c == '\\') {
            if (i + 1 >= command.size()) {
                error = "a \\ ends the command";
                return {};
            }
            word += command[++i];
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    if (words.empty())
        error = "the command is empty";
    return words;
}

EngineProcess::~EngineProcess() {
    Kill();
}

bool EngineProcess::Start(const std::vector<std::string>& argv, std::string& error) {
    Kill();
    IgnoreSigpipe();
    buffer_.clear();
    // Cleared after Kill, since reaping the previous child fills it in.
    ending_.clear();
    if (argv.empty()) {
        error = "no command";
        return false;
    }
    int toChild[2];
    int fromChild[2];
    // Close-on-exec keeps the pipe ends themselves out of the child; only the dup2 copies on its
    // stdin and stdout survive the exec. If the child held the write end of its own input, closing
    // ours would never give it an end of file.
    if (::pipe2(toChild, O_CLOEXEC) != 0) {
        error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return false;
    }
    if (::pipe2(fromChild, O_CLOEXEC) != 0) {
        error = std::string("cannot make a pipe: ") + std::strerror(errno);
        ::close(toChild[0]);
        ::close(toChild[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // Its own process group, so that a kill reaches what it started; SIGPIPE back to its
    // default, as ignored signals would stay ignored across the exec.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    // Looks the program up in PATH and returns the error number itself, hence strerror(rc) below
    // and not errno.
    const int rc = ::posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    if (rc != 0) {
        ::close(toChild[1]);
        ::close(fromChild[0]);
        error = "cannot run " + argv[0] + ": " + std::strerror(rc);
        return false;
    }
    pid_ = pid;
    in_ = toChild[1];
    out_ = fromChild[0];
    ::fcntl(in_, F_SETFL, ::fcntl(in_, F_GETFL) | O_NONBLOCK);
    ::fcntl(out_, F_SETFL, ::fcntl(out_, F_GETFL) | O_NONBLOCK);
    return true;
}

// Serves buffered lines before touching the pipe, so lines received earlier still come out after
// the child has closed its output. A timeout leaves a partial line in the buffer for the next call
// to complete. TooLong removes nothing, so it repeats until Start or Kill empties the buffer.
EngineProcess::Read EngineProcess::ReadLine(std::string& line, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const std::size_t end = buffer_.find('\n');
        if (end != std::string::npos) {
            if (end > MaxLine)
                return Read::TooLong;
            line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return Read::Line;
        }
        if (buffer_.size() > MaxLine)
            return Read::TooLong;
        if (out_ < 0)
            return Read::Closed;
        pollfd p { out_, POLLIN, 0 };
        const int ready = ::poll(&p, 1, MsLeft(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0)
            return Read::Timeout;
        // A chunk may hold part of a line or several lines; going round the loop again looks for
        // the first newline.
        char chunk[4096];
        const ssize_t n = ::read(out_, chunk, sizeof chunk);
        if (n > 0) {
            buffer_.append(chunk, static_cast<std::size_t>(n));
        } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
            ::close(out_);
            out_ = -1;
            return Read::Closed;
        } else if (MsLeft(deadline) == 0 && errno == EAGAIN) {
            return Read::Timeout;
        }
    }
}

// A full pipe accepts only part of the text, so the loop keeps count and waits for room. After
// false, the child may already have received the start of the line.
bool EngineProcess::WriteLine(const std::string& line, int timeoutMs) {
    if (in_ < 0)
        return false;
    const std::string text = line + "\n";
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(in_, text.data() + done, text.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            return false; // EPIPE: it has closed its input or exited
        pollfd p { in_, POLLOUT, 0 };
        const int left = MsLeft(deadline);
        if (left == 0 || ::poll(&p, 1, left) == 0)
            return false;
    }
    return true;
}

void EngineProcess::CloseFds() {
    if (in_ >= 0)
        ::close(in_);
    if (out_ >= 0)
        ::close(out_);
    in_ = out_ = -1;
}

// Without wait this only looks: waitpid gives 0 while the child is still running, and the state
// stays as it is.
void EngineProcess::Reap(bool wait) {
    if (pid_ <= 0)
        return;
    int status = 0;
    pid_t got = 0;
    do {
        got = ::waitpid(pid_, &status, wait ? 0 : WNOHANG);
    } while (got < 0 && errno == EINTR);
    if (got == 0)
        return;
    if (got == pid_) {
        if (WIFEXITED(status))
            ending_ = "exit status " + std::to_string(WEXITSTATUS(status));
        else if (WIFSIGNALED(status))
            ending_ = "signal " + std::to_string(WTERMSIG(status));
    }
    // Forgotten once collected, because the system may give the same id to another process, which
    // a later kill would hit.
    pid_ = -1;
}

// Closing the child's input is the request to leave; its exit is then checked every 2 ms until the
// grace time is over. Even a grace of 0 checks once.
void EngineProcess::Stop(int graceMs) {
    if (pid_ <= 0) {
        CloseFds();
        return;
    }
    if (in_ >= 0) {
        ::close(in_);
        in_ = -1;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(graceMs);
    for (;;) {
        Reap(false);
        if (pid_ <= 0 || MsLeft(deadline) == 0)
            break;
        ::usleep(2000);
    }
    // Forces the end only if the child is still there; otherwise it just closes the output and
    // drops unread text.
    Kill();
}

void EngineProcess::Kill() {
    if (pid_ > 0) {
        ::kill(-pid_, SIGKILL);
        ::kill(pid_, SIGKILL);
        // Waiting without a limit is acceptable here, as SIGKILL cannot be caught or ignored. The
        // ending recorded is then normally "signal 9", and it stays until the next Start.
        Reap(true);
    }
    CloseFds();
    buffer_.clear();
}

} // namespace quorvane::sim
