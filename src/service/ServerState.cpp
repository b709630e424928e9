#include "service/ServerState.h"

#include <algorithm>

#include "service/ConnectionCap.h"

namespace service {
namespace {

namespace ip = boost::asio::ip;

/// The share of the connections that one address may hold unless the options say otherwise, and its most.
constexpr std::size_t ADDRESS_SHARE_DIVISOR = 4;
constexpr std::size_t MOST_FROM_ONE_ADDRESS = 225;

/// Raises the open-file limit, as a server does at its start, whether or not the cap is given.
std::size_t capOf(const Options& options) {
    const std::size_t fitting = connectionCap(raiseOpenFileLimit());
    return options.maxConnections.value_or(fitting);
}

}  // namespace

ServerState::ServerState(const Options& options, HttpHandlers given)
    : handlers(std::move(given)),
      deadline(options.requestDeadline),
      _maxConnections(capOf(options)),
      _maxPerAddress(options.maxConnectionsPerAddress.value_or(
          std::clamp<std::size_t>(_maxConnections / ADDRESS_SHARE_DIVISOR, 1, MOST_FROM_ONE_ADDRESS))) {}

bool ServerState::admit(const ip::address& peer) {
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

void ServerState::release(const ip::address& peer) {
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

void ServerState::stopWithin(std::chrono::milliseconds patience) {
    _stopping = true;
    std::unique_lock lock(_mutex);
    _settled.wait_for(lock, patience, [this] { return _owed == 0; });
}

}  // namespace service
