#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// Connections to a service on loopback that begin a request and never finish it: the trickling ones send one more
/// byte of a header whenever asked, the silent ones nothing at all. Closed with this object.
class SlowConnections {
public:
    SlowConnections(int port, int trickling, int silent);
    SlowConnections(const SlowConnections&) = delete;
    SlowConnections& operator=(const SlowConnections&) = delete;
    ~SlowConnections();

    /// One more byte on each trickling connection that is still open.
    void trickle();
    /// How many of them all the service still keeps open.
    int open() const;

private:
    std::vector<int> _trickling;
    std::vector<int> _silent;
};

/// Sends `request` on a new connection, and returns all that comes back until the service closes it; that is empty
/// when it closes without a word. Nothing when it is still open after `limit`.
std::optional<std::string> exchange(int port, std::string_view request, std::chrono::milliseconds limit);

}  // namespace test
