/*
 * Sleeping threads share one posted job, with lock_ guarding the state they agree on. Run starts
 * the threads it lacks, posts the job by raising generation_ and waits until running_ falls to
 * zero. Work sleeps on wake_ until the generation differs from the one it last saw. Threads beyond
 * active_ skip the job.
 */
#include "opponent/PlayoutPool.h"

#include <chrono>

namespace quorvane {

PlayoutPool::~PlayoutPool() {
    {
        std::lock_guard guard(lock_);
        // Set under lock_, so that a worker about to wait cannot miss it.
        quit_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

int PlayoutPool::Cores() {
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(n);
}

PlayoutPool& PlayoutPool::Shared() {
    static PlayoutPool pool;
    return pool;
}

void PlayoutPool::Work(int index, std::uint64_t seen) {
    for (;;) {
        std::unique_lock guard(lock_);
        wake_.wait(guard, [&] { return quit_ || generation_ != seen; });
        if (quit_)
            return;
        seen = generation_;
        // With 8 threads and a job for 3, workers 3 to 7 go back to waiting; running_ counts only
        // workers 0 to 2.
        if (index >= active_)
            continue;
        const std::function<void(int)>* job = job_;
        guard.unlock();
        (*job)(index);
        guard.lock();
        if (--running_ == 0)
            done_.notify_all();
    }
}

void PlayoutPool::Run(
    int workers, const std::function<void(int)>& job, const std::function<void()>& idle) {
    std::lock_guard one(runLock_);
    if (workers < 1)
        workers = 1;
    while (static_cast<int>(threads_.size()) < workers) {
        // Only Run changes the generation, and only one Run goes at a time: a worker started
        // here waits for the job about to be posted.
        const int index = static_cast<int>(threads_.size());
        const std::uint64_t current = generation_;
        threads_.emplace_back([this, index, current] { Work(index, current); });
    }
    {
        std::lock_guard guard(lock_);
        job_ = &job;
        active_ = workers;
        running_ = workers;
        ++generation_;
    }
    wake_.notify_all();
    std::unique_lock guard(lock_);
    while (running_ > 0) {
        done_.wait_for(guard, std::chrono::milliseconds(5));
        if (running_ > 0 && idle) {
            // Unlocked while idle runs, so that finishing workers can still lower running_.
            guard.unlock();
            idle();
            guard.lock();
        }
    }
    job_ = nullptr;
}

} // namespace quorvane
