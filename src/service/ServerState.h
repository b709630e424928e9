#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>

#include <boost/asio/ip/address.hpp>

#include "service/HttpServer.h"

namespace service {

/// What an HTTP server's connections share: the handlers, the limits, and the counts that the limits are held to.
/// Any thread may use it.
class ServerState {
public:
    ServerState(const Options& options, HttpHandlers given);

    const HttpHandlers handlers;
    const std::chrono::milliseconds deadline;
    const std::chrono::milliseconds sendTimeout;

    /// Counts a new connection from `peer`. False, counting nothing, when the cap or the share of that address, or of
    /// its IPv6 /64, is full.
    bool admit(const boost::asio::ip::address& peer);
    void release(const boost::asio::ip::address& peer);

    /// An answer is owed from when a request has been read until the answer is written or lost.
    void owe();
    void settle();

    /// From now on, requests that no handler has taken are refused. Returns once no answer is owed: every handler
    /// that had begun has returned, and its answer has been written or lost.
    void stop();
    bool stopping() const { return _stopping; }

private:
    const std::size_t _maxConnections;
    const std::size_t _maxPerAddress;
    std::mutex _mutex;
    std::condition_variable _settled;
    std::size_t _open = 0;
    /// By address, or by the /64 that an IPv6 one lies in.
    std::map<boost::asio::ip::address, std::size_t> _openFrom;
    std::size_t _owed = 0;
    std::atomic<bool> _stopping = false;
};

}  // namespace service
