/*
 * Joins the store, the actions and the HTTP server into one running service, and gives its owner
 * direct access to accounts. Building the parts starts it and destroying them ends it. The direct
 * calls go through the same actions and store as the requests do.
 */
#include "service/Service.h"

#include <chrono>
#include <random>

#include <fmt/core.h>

#include "service/Actions.h"
#include "service/HttpServer.h"
#include "service/Loot.h"
#include "service/Routes.h"
#include "service/Store.h"

namespace service {
namespace {

std::int64_t systemSeconds() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
}

/// Refuses settings that the service cannot serve.
Options checked(Options options) {
    requirePictureFolder(options.config);
    return options;
}

}  // namespace

// Whatever can refuse the start is tried before the store opens the database, which makes the file or folds the log
// that a crash left into it.
struct Service::Parts {
    // The later initializers read the member `options`, since `given` has been moved from by then.
    explicit Parts(Options given)
        : options(checked(std::move(given))),
          address(options),
          store(options.database),
          actions(store, options.config, options.clock ? options.clock : systemSeconds,
                  options.seed.value_or(std::random_device()())),
          server(std::move(address), options, routesFor(actions, options.config)) {
        // A requested port of 0 gives way to the server's own, which port() and url() report.
        options.port = server.port();
    }

    // Members are built in this order and destroyed in reverse. The server's routes hold
    // references to `actions` and `options.config`, so it must come last and go first.
    Options options;
    HttpAddress address;  ///< Handed to the server once the store is open.
    Store store;
    Actions actions;
    HttpServer server;
};

Service::Service(Options options) : _parts(std::make_unique<Parts>(std::move(options))) {}

// Defaulted here, where Parts is complete, as unique_ptr needs to delete it.
Service::~Service() = default;

int Service::port() const {
    return _parts->options.port;
}

std::string Service::url() const {
    const std::string& host = _parts->options.host;
    // A colon marks an IPv6 host, which needs brackets to keep it apart from the port: "::1"
    // becomes "[::1]".
    const bool ipv6 = host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", ipv6 ? "[" + host + "]" : host, port());
}

std::string Service::openAccount(const std::string& deviceId, const std::string& nick) {
    return _parts->actions.openAccount({.deviceId = deviceId, .adId = ""}, nick);
}

std::optional<std::string> Service::accountOfDevice(const std::string& deviceId) {
    // transact() returns only once the work is committed, and rethrows a failure, so the captured
    // local is set by the return.
    std::optional<std::string> custno;
    _parts->store.transact(
        [&](Store::Transaction& transaction) { custno = transaction.findNumber({.deviceId = deviceId, .adId = ""}); });
    return custno;
}

Account Service::account(const std::string& custno) {
    std::optional<Account> account;
    _parts->store.transact([&](Store::Transaction& transaction) { account = transaction.load(custno); });
    if (!account) throw std::out_of_range("no such account");
    return *account;
}

void Service::editAccount(const std::string& custno, const std::function<void(Account&)>& edit) {
    _parts->actions.edit(custno, [&](Account& account, Dice&) { edit(account); });
}

int Service::giveItem(const std::string& custno, const std::string& code) {
    // An unreadable code throws here, before the account is touched.
    const rules::EqpCode parsed = rules::EqpCode::parse(code).value();
    int idx = 0;
    _parts->actions.edit(custno, [&](Account& account, Dice& dice) { idx = account.add(rollStats(parsed, dice)).idx; });
    return idx;
}

}  // namespace service
