#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "service/Account.h"
#include "service/Config.h"

namespace service {

/// Whole seconds since 1970. Called from the service's own threads.
using Clock = std::function<std::int64_t()>;

/// Where a service listens and what it runs on.
struct Options {
    std::filesystem::path database = ":memory:";
    std::string host = "127.0.0.1";
    int port = 0;  ///< 0 takes any free port.
    Config config = {};
    Clock clock = {};                        ///< The system's clock when empty.
    std::optional<std::uint64_t> seed = {};  ///< Fixes the loot. Account numbers never follow it.
    /// For the whole of a request, header and body, however steadily the client trickles it in, and its wait for a
    /// handler: one that no handler has taken by then is told 503.
    std::chrono::milliseconds requestDeadline = std::chrono::seconds(5);
    /// How long an answer waits for its client to take any of it. A client that goes on taking some, however slowly
    /// and in whatever bursts, gets an answer of any size; one that takes nothing for this long is closed.
    std::chrono::milliseconds sendTimeout = std::chrono::seconds(60);
    /// Past it a new connection is told 503 and closed. When empty, what the open-file limit holds once the service
    /// has raised it to the hard limit, as `connectionCap` says. One that is set is taken as it is.
    std::optional<std::size_t> maxConnections = {};
    /// Of those, how many one peer address, or one IPv6 /64, may hold: past it that address alone is told 503. When
    /// empty, a quarter of the cap and at most 225.
    std::optional<std::size_t> maxConnectionsPerAddress = {};
};

/// The web service, answering on threads of its own from construction to destruction.
class Service {
public:
    /// Throws std::runtime_error when the database, the picture folder or the address cannot be used. The picture
    /// folder and the address are tried first, so that their refusal leaves the database's files as they were.
    explicit Service(Options options = {});
    /// Answers the requests that it has begun and refuses the others. Its handlers are done within two of the
    /// database's busy timeouts (3 s each), for the commit under way and the one after it, beyond the disk's own time;
    /// their answers then have one send timeout to go.
    ~Service();

    int port() const;
    /// Scheme, host and port, such as "http://127.0.0.1:40213".
    std::string url() const;

    // The back office: direct access to accounts for whoever runs the service, tests above all.

    /// Opens an account as signing up from that device would, and returns its number.
    std::string openAccount(const std::string& deviceId, const std::string& nick);
    /// The number of the device's account, if it has one.
    std::optional<std::string> accountOfDevice(const std::string& deviceId);
    /// These three throw std::out_of_range for an unknown account number.
    Account account(const std::string& custno);
    void editAccount(const std::string& custno, const std::function<void(Account&)>& edit);
    /// Adds an item such as "HB12" with freshly rolled stats, and returns its id.
    int giveItem(const std::string& custno, const std::string& code);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace service
