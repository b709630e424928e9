#pragma once

#include <atomic>
#include <optional>

#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "game/Main.h"
#include "game/Settings.h"
#include "game/net/RequestChannel.h"
#include "service/Service.h"

namespace test {

using game::Answer;
using game::Request;
using nlohmann::json;
using service::Account;

/// The game's own channel in front of a real service that holds one fresh account.
class ServiceTest : public testing::Test {
protected:
    static constexpr int DAY = 24 * 60 * 60;

    ServiceTest() {
        game::Main::DEVICE_ID = "another-device";
        game::Main::AD_ID = "";
        restart({});
    }

    /// Replaces the service. The account is opened again unless the database still has it.
    void restart(service::Options options) {
        options.clock = [this] { return now.load(); };
        options.seed = 7;
        server.emplace(std::move(options));
        auto& settings = game::Settings::getInstance();
        settings.actionHost = settings.versionHost = settings.gameListHost = server->url();
        custno = server->openAccount("device", "Rex");
    }

    static void runUntilQuiet() {
        for (auto& http = engine::HttpClient::getInstance(); http.busy(); engine::Clock::getInstance().tick()) {
            http.waitForTransfers();
        }
    }

    /// Nothing for a transport failure.
    std::optional<Answer> tryAsk(Request request) {
        std::optional<Answer> received;
        channel.send(std::move(request), [&](const Answer& answer) { received = answer; });
        runUntilQuiet();
        return received;
    }

    Answer ask(Request request) { return tryAsk(std::move(request)).value(); }
    Answer act(const std::string& flag, json::object_t keys = {}) {
        return ask(Request::action(flag, custno, std::move(keys)));
    }

    engine::HttpResponse get(const std::string& url) {
        engine::Scope scope;
        engine::HttpResponse received;
        engine::HttpClient::getInstance().get(scope, url, [&](const auto& response) { received = response; });
        runUntilQuiet();
        return received;
    }

    Account account() { return server->account(custno); }
    void edit(const std::function<void(Account&)>& change) { server->editAccount(custno, change); }
    int give(const std::string& code) { return server->giveItem(custno, code); }
    void setFunds(int gold, int energy, int jewels) {
        edit([&](Account& a) { std::tie(a.gold, a.energy, a.jewels) = std::tie(gold, energy, jewels); });
    }

    /// The request must get this code, tell the true totals and change nothing.
    void expectRefused(const std::string& code, const std::string& flag, json::object_t keys = {}) {
        SCOPED_TRACE(flag + " " + json(keys).dump());
        const Account before = account();
        const Answer answer = act(flag, std::move(keys));
        EXPECT_EQ(answer.code(), code);
        EXPECT_EQ(answer.total("user_gold"), before.gold);
        EXPECT_TRUE(account() == before);
    }

    std::atomic<std::int64_t> now = 20'000 * DAY + 100;
    std::optional<service::Service> server;
    std::string custno;
    game::RequestChannel channel;
};

}  // namespace test
