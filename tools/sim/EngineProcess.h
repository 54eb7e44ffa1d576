// A program that plays a side, run as a child process without a shell: its standard input and
// output are pipes, lines are written and read with a time limit, and a program that hangs,
// floods or exits is killed and reaped, never waited on without a bound.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace quorvane::sim {

// Splits a command into its arguments, without a shell: words are separated by blanks; '...'
// keeps everything inside as it is; "..." keeps everything but \" and \\, which stand for " and
// \; outside quotes a backslash keeps the next character as it is. Nothing else is special (no
// variables, globs, pipes or redirections). Empty with the error set when the command is empty
// or a quote is left open.
std::vector<std::string> SplitCommand(const std::string& command, std::string& error);

class EngineProcess {
public:
    // The longest line read from an engine; a longer one is an error, the rest unread.
    static constexpr std::size_t MaxLine = 256 * 1024;

    EngineProcess() = default;
    ~EngineProcess();
    EngineProcess(const EngineProcess&) = delete;
    EngineProcess& operator=(const EngineProcess&) = delete;

    // Starts the program (looked up on PATH when the first argument has no '/'). Its standard
    // error is ours. False with the error set when it cannot be started.
    bool Start(const std::vector<std::string>& argv, std::string& error);
    bool Running() const { return pid_ > 0; }

    enum class Read { Line, Timeout, Closed, TooLong };
    // The next line without its end ("\n" or "\r\n"), waiting at most timeoutMs.
    Read ReadLine(std::string& line, int timeoutMs);
    // Writes the line and its "\n"; false when the program has closed its input or does not take
    // the line within timeoutMs.
    bool WriteLine(const std::string& line, int timeoutMs);
    // Closes its input and gives it graceMs to exit, then kills it; reaped either way.
    void Stop(int graceMs);
    // Kills it (and the process group it leads) at once and reaps it.
    void Kill();
    // How it ended, once it has: "exit status 3", "signal 9"; empty while it runs.
    const std::string& Ending() const { return ending_; }

private:
    void Reap(bool wait);
    void CloseFds();

    pid_t pid_ = -1;
    int in_ = -1; // we write, it reads
    int out_ = -1; // it writes, we read
    std::string buffer_;
    std::string ending_;
};

} // namespace quorvane::sim
