#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// A thread that does jobs in the order they were posted.
class Worker {
public:
    Worker();

    void post(std::function<void()> job);

    /// Waits for the job under way and drops the rest, as destruction does.
    void stop();

private:
    void run(const std::stop_token& stopping);

    std::mutex _mutex;
    std::condition_variable_any _posted;
    std::deque<std::function<void()>> _jobs;
    std::jthread _thread;
};

}  // namespace engine
