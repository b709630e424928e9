#pragma once

#include <string>
#include <thread>

#include <httplib.h>

#include "game/Settings.h"

namespace test {

/// Stands in for one of the hosts from now on, to give answers that the real service never would.
class StubPeer {
public:
    explicit StubPeer(const httplib::Server::Handler& handler,
                      std::string game::Settings::*host = &game::Settings::actionHost) {
        _server.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
        game::Settings::getInstance().*host =
            "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~StubPeer() { _server.stop(); }

    /// Answers every request with that code and an empty result.
    static StubPeer refusing(const std::string& code) {
        return StubPeer([code](const httplib::Request&, httplib::Response& response) {
            response.body = R"({"info": {"errcode": ")" + code + R"("}, "result": {}})";
        });
    }

private:
    httplib::Server _server;
    std::jthread _thread;
};

}  // namespace test
