#pragma once

#include <functional>
#include <mutex>

namespace engine {

/// A second GL context that shares the textures of the current one, for driver calls that would hold up a frame.
class SideContext {
public:
    SideContext();
    ~SideContext();

    /// From any thread that has no context of its own. Leaves the job undone if the driver offers no second context.
    void tryToRun(const std::function<void()>& job);

private:
    std::mutex _mutex;
    void* _display;
    void* _main;
    /// Made at first use, to keep it out of the launch.
    void* _context = nullptr;
};

}  // namespace engine
