/*
 * Passes jobs through a locked queue to one thread, which runs them one at a time.
 */
#include "engine/audio/Worker.h"

namespace engine {

Worker::Worker() : _thread([this](const std::stop_token& stopping) { run(stopping); }) {}

void Worker::post(std::function<void()> job) {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    _posted.notify_one();
}

void Worker::stop() {
    // Assigning over a running `jthread` requests a stop, which also wakes the wait in `run`, and
    // then joins.
    _thread = {};
}

void Worker::run(const std::stop_token& stopping) {
    while (!stopping.stop_requested()) {
        std::unique_lock lock(_mutex);
        if (!_posted.wait(lock, stopping, [this] { return !_jobs.empty(); })) return;
        const std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        // Unlocked first, so that a job may post another without deadlock.
        lock.unlock();
        job();
    }
}

}  // namespace engine
