#include "service/ConnectionCap.h"

#include <algorithm>

#include <sys/resource.h>

namespace service {
namespace {

/// A socket, and the file of the picture that it sends.
constexpr std::size_t FILES_PER_CONNECTION = 2;
/// The standard streams, the database and its log on both of the store's connections, SQLite's temporary files, the
/// listening socket, the event loop's own, a connection being refused, and the game's files when it runs the service.
constexpr std::size_t RESERVED_FILES = 64;
/// Each connection that sends a picture holds a piece of it, its parser and its buffers, about 39 KB: at this many, all
/// of them stalled, the service stays well within 512 MB, as the benchmark's scene "service-cap" shows.
constexpr std::size_t MOST_CONNECTIONS = 8192;

}  // namespace

std::size_t raiseOpenFileLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < limit.rlim_max) {
        const rlimit raised{.rlim_cur = limit.rlim_max, .rlim_max = limit.rlim_max};
        // Refused only where the hard limit is above what the system allows any process; the soft one then stays.
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    return static_cast<std::size_t>(limit.rlim_cur);
}

std::size_t connectionsWithin(std::size_t openFiles) {
    return std::max<std::size_t>(1, (std::max(openFiles, RESERVED_FILES) - RESERVED_FILES) / FILES_PER_CONNECTION);
}

std::size_t connectionCap(std::size_t openFiles) {
    return std::min(MOST_CONNECTIONS, connectionsWithin(openFiles));
}

}  // namespace service
