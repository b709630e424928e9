#include "service/ServerState.h"

#include <algorithm>

#include "service/ConnectionCap.h"

namespace service {
namespace {

namespace ip = boost::asio::ip;

/// The share of the connections that one address may hold unless the options say otherwise, and its most.
constexpr std::size_t ADDRESS_SHARE_DIVISOR = 4;
constexpr std::size_t MOST_FROM_ONE_ADDRESS = 225;
/// The bytes of an IPv6 address that name its /64.
constexpr std::size_t PREFIX_BYTES = 8;

/// Raises the open-file limit, as a server does at its start, whether or not the cap is given.
std::size_t capOf(const Options& options) {
    const std::size_t fitting = connectionCap(raiseOpenFileLimit());
    return options.maxConnections.value_or(fitting);
}

/// What a peer's share is counted on: one IPv6 client commonly holds a whole /64. An IPv4 client that reaches a
/// socket listening on IPv6 comes as a mapped address, and is counted as itself.
ip::address sharerOf(const ip::address& peer) {
    if (!peer.is_v6()) return peer;
    const ip::address_v6 v6 = peer.to_v6();
    if (v6.is_v4_mapped()) return ip::make_address_v4(ip::v4_mapped, v6);
    ip::address_v6::bytes_type prefix = v6.to_bytes();
    std::fill(prefix.begin() + PREFIX_BYTES, prefix.end(), 0);
    return ip::address_v6(prefix);
}

}  // namespace

ServerState::ServerState(const Options& options, HttpHandlers given)
    : handlers(std::move(given)),
      deadline(options.requestDeadline),
      sendTimeout(options.sendTimeout),
      _maxConnections(capOf(options)),
      _maxPerAddress(options.maxConnectionsPerAddress.value_or(
          std::clamp<std::size_t>(_maxConnections / ADDRESS_SHARE_DIVISOR, 1, MOST_FROM_ONE_ADDRESS))) {}

bool ServerState::admit(const ip::address& peer) {
    const std::scoped_lock lock(_mutex);
    const ip::address sharer = sharerOf(peer);
    std::size_t& fromPeer = _openFrom[sharer];
    if (_open >= _maxConnections || fromPeer >= _maxPerAddress) {
        if (fromPeer == 0) _openFrom.erase(sharer);
        return false;
    }
    ++_open;
    ++fromPeer;
    return true;
}

void ServerState::release(const ip::address& peer) {
    const std::scoped_lock lock(_mutex);
    --_open;
    const ip::address sharer = sharerOf(peer);
    if (--_openFrom.at(sharer) == 0) _openFrom.erase(sharer);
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
