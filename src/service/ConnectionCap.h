#pragma once

#include <cstddef>

namespace service {

// How many connections the service holds at once: each takes descriptors, of which a process has a limited number,
// and memory.

/// Raises this process's soft limit on open files to its hard one, as a server does at its start, and returns the soft
/// limit then in force.
std::size_t raiseOpenFileLimit();

/// The most connections that `openFiles` descriptors hold, each with its socket and the picture that it sends, beside
/// the files that the service, or the game around it, holds for itself. At least one.
std::size_t connectionsWithin(std::size_t openFiles);

/// The cap unless the service's options set one: what the open-file limit holds, and never more than the service can
/// hold within 512 MB when every client stops reading a large picture.
std::size_t connectionCap(std::size_t openFiles);

}  // namespace service
