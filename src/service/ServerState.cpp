#include "service/ServerState.h"

#include <algorithm>

namespace service {
namespace {

/// The share of the connections that one address may hold unless the options say otherwise.
constexpr std::size_t ADDRESS_SHARE_DIVISOR = 4;

}  // namespace

ServerState::ServerState(const Options& options, HttpHandlers given)
    : handlers(std::move(given)),
      deadline(options.requestDeadline),
      sendTimeout(options.sendTimeout),
      _maxConnections(options.maxConnections),
      _maxPerAddress(options.maxConnectionsPerAddress.value_or(
          std::max<std::size_t>(1, options.maxConnections / ADDRESS_SHARE_DIVISOR))) {}

bool ServerState::admit(const boost::asio::ip::address& peer) {
    const std::scoped_lock lock(_mutex);
    std::size_t& fromPeer = _openFrom[peer];
    if (_open >= _maxConnections || fromPeer >= _maxPerAddress) {
        if (fromPeer == 0) _openFrom.erase(peer);
        return false;
    }
    ++_open;
    ++fromPeer;
    return true;
}

void ServerState::release(const boost::asio::ip::address& peer) {
    const std::scoped_lock lock(_mutex);
    --_open;
    if (--_openFrom.at(peer) == 0) _openFrom.erase(peer);
}

void ServerState::owe() {
    const std::scoped_lock lock(_mutex);
    ++_owed;
}

void ServerState::settle() {
    const std::scoped_lock lock(_mutex);
    if (--_owed == 0) _settled.notify_all();
}

void ServerState::stop() {
    _stopping = true;
    std::unique_lock lock(_mutex);
    _settled.wait(lock, [this] { return _owed == 0; });
}

}  // namespace service
