// The worker threads the strongest level spreads its play-outs over: started once, kept for the
// life of the program, and given one job at a time.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quorvane {

class PlayoutPool {
public:
    PlayoutPool() = default;
    ~PlayoutPool();
    PlayoutPool(const PlayoutPool&) = delete;
    PlayoutPool& operator=(const PlayoutPool&) = delete;

    // Runs job(worker) on workers 0..workers-1 at once and returns when every one has returned.
    // Meanwhile the calling thread calls idle every few milliseconds (the window's events, the
    // stop). One job at a time: a second caller waits for the first.
    void Run(int workers, const std::function<void(int)>& job, const std::function<void()>& idle);

    // The machine's cores, at least one.
    static int Cores();
    // The program's pool.
    static PlayoutPool& Shared();

private:
    void Work(int index, std::uint64_t seen);

    std::mutex runLock_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::thread> threads_;
    const std::function<void(int)>* job_ = nullptr;
    std::uint64_t generation_ = 0;
    int active_ = 0;
    int running_ = 0;
    bool quit_ = false;
};

} // namespace quorvane
