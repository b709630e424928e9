#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// The loopback address that a lone client comes from. Linux answers on all of 127.0.0.0/8, so tests can play clients
/// from several addresses.
inline constexpr std::string_view LOOPBACK = "127.0.0.1";
/// How many loopback addresses a crowd of clients comes from, so that none of them passes its share of connections.
inline constexpr int CROWD_ADDRESSES = 4;

/// The loopback address of the `index`th client of a crowd: each of `addresses` in turn, from 127.0.0.1.
std::string crowdAddress(int index, int addresses = CROWD_ADDRESSES);

/// Connections to a service on loopback that begin a request and never finish it: the trickling ones send one more
/// byte of a header whenever asked, the silent ones nothing at all. They come from a crowd's addresses in turn, as
/// slow clients on the internet come from many. Closed with this object.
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

// Plain sockets, for clients that behave as no HTTP library would let them.

/// A socket connected to the service's port on loopback from the address `from`. Throws when it cannot connect.
int connectTo(int port, std::string_view from = LOOPBACK);
/// False when the service has closed the connection.
bool sendAll(int socket, std::string_view bytes);
/// Neither closed nor answered.
bool isOpen(int socket);
/// All that comes on the socket until the service closes it; nothing when it is still open after `limit`.
std::optional<std::string> receiveAll(int socket, std::chrono::milliseconds limit);

/// Sends `request` on a new connection, and returns all that comes back until the service closes it; that is empty
/// when it closes without a word. Nothing when it is still open after `limit`.
std::optional<std::string> exchange(int port, std::string_view request, std::chrono::milliseconds limit,
                                    std::string_view from = LOOPBACK);

/// Returns once a request begun now has passed its deadline: when the service closes a connection that says nothing.
void waitOutADeadline(int port);

}  // namespace test
