#include "service/Service.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

#include "service/Actions.h"
#include "service/Loot.h"
#include "service/Routes.h"
#include "service/Store.h"

namespace service {
namespace {

/// Also the most actions that can share a commit.
constexpr std::size_t WORKER_THREADS = 8;

std::int64_t systemSeconds() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
}

/// An HTTP server that starts and stops without delay.
class Listener : public httplib::Server {
public:
    Listener() {
        new_task_queue = [] { return new httplib::ThreadPool(WORKER_THREADS); };
        set_tcp_nodelay(true);
        // An idle connection kept alive would hold a worker, and the shutdown with it.
        set_keep_alive_max_count(1);
        // The library's default lets a second service share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    ~Listener() override {
        stop();
        if (_thread.joinable()) _thread.join();
    }

    /// Returns the port taken.
    int start(const std::string& host, int port) {
        const int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
        if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
        ::listen(svr_sock_, SOMAXCONN);  // The library's own backlog is five connections.

        _thread = std::thread([this] {
            listen_after_bind();
            _ended = true;
        });
        // A stop that comes before the accept loop runs would be lost.
        while (!is_running() && !_ended) std::this_thread::yield();
        return bound;
    }

private:
    std::atomic<bool> _ended = false;
    std::thread _thread;
};

}  // namespace

struct Service::Parts {
    explicit Parts(Options given)
        : options(std::move(given)),
          store(options.database),
          actions(store, options.config, options.clock ? options.clock : systemSeconds,
                  options.seed.value_or(std::random_device()())) {
        addRoutes(listener, actions, options.config);
        options.port = listener.start(options.host, options.port);
    }

    Options options;
    Store store;
    Actions actions;
    Listener listener;
};

Service::Service(Options options) : _parts(std::make_unique<Parts>(std::move(options))) {}

Service::~Service() = default;

int Service::port() const {
    return _parts->options.port;
}

std::string Service::url() const {
    const std::string& host = _parts->options.host;
    const bool ipv6 = host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", ipv6 ? "[" + host + "]" : host, port());
}

std::string Service::openAccount(const std::string& deviceId, const std::string& nick) {
    return _parts->actions.openAccount({.deviceId = deviceId, .adId = ""}, nick);
}

std::optional<std::string> Service::accountOfDevice(const std::string& deviceId) {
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
    const rules::EqpCode parsed = rules::EqpCode::parse(code).value();
    int idx = 0;
    _parts->actions.edit(custno, [&](Account& account, Dice& dice) { idx = account.add(rollStats(parsed, dice)).idx; });
    return idx;
}

}  // namespace service
