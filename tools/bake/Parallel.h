#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace bake {

/// Calls `work(i)` for every i below `count` on several threads, and passes on a failure once they have all stopped.
template <class Work>
void inParallel(size_t count, const Work& work, size_t threads = std::thread::hardware_concurrency()) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(std::min(count, std::max<size_t>(threads, 1)));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t i = next++; i < count; i = next++) work(i);
        });
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace bake
