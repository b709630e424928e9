/*
 * Runs the game's known requests against a peer that fails or talks nonsense, and checks that the
 * player's progress survives. The fixture puts a player in the lobby, adds loot to it and saves a
 * checkpoint. Each fault is then a handler given to a StubPeer, after which the hosts are rerouted
 * and the requests run one by one. One test compares full snapshots around each request, the other
 * only the gold, jewels and stage.
 */
#include "engine/net/HttpClient.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/EqpMgr.h"
#include "game/ui/PopMsg.h"
#include "support/EveryRequest.h"
#include "support/Player.h"
#include "support/StubPeer.h"

namespace test {
namespace {

using namespace game;
using nlohmann::json;
using Reply = httplib::Server::Handler;

std::string successWith(const json& result) {
    return json{{"info", {{"errcode", "TRUE"}}}, {"result", result}}.dump();
}

Reply replying(const std::string& body, int status = 200) {
    // Captures by copy, because the handler runs long after a temporary `body` has gone.
    return [=](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.body = body;
    };
}

/// Promises more bytes than it sends. What does arrive is a whole envelope.
void hangUpEarly(const httplib::Request&, httplib::Response& response) {
    // Static, because the provider below still reads it after this function has returned.
    static const std::string BODY = successWith(json::object());
    response.set_content_provider(BODY.size() + 1, "application/json", [](auto, auto, httplib::DataSink& sink) {
        sink.write(BODY.data(), BODY.size());
        return false;
    });
}

/// A player in the lobby whose loot so far is only on the device, in the checkpoint.
class Network : public testing::Test {
protected:
    Network() {
        DataMgr::getInstance().incGold(234);
        SaveMgr::getInstance().saveBattleLocal();
    }

    static void routeAllToTheActionHost() {
        Settings& settings = Settings::getInstance();
        settings.setHosts(std::string(settings.actionHost));
    }

    /// The message that the request ends in, which it closes.
    std::optional<Msg> outcomeOf(const KnownRequest& request) {
        // The message has to be read before `destroy()` closes it, and closing it keeps it from
        // being taken for the next request's outcome.
        request();
        player.waitForAnswer();
        const auto message = PopMsg::getInstance().shown();
        PopMsg::getInstance().destroy();
        return message;
    }

    // A failed ASSERT leaves only this helper, so the remaining requests are skipped for this
    // fault while the calling test goes on to its next one.
    void expectEveryRequestLost(std::string_view fault) {
        const auto progress = [] {
            const SaveMgr& save = SaveMgr::getInstance();
            auto snapshot = DataMgr::getInstance().getSaveObj().value().toRecord();
            return std::tuple(snapshot, save.getCustno(), save.loadBattleLocal(), save.loadEqpLocal(),
                              EqpMgr::getInstance().getAll(rules::SLOT_EQP));
        };
        routeAllToTheActionHost();
        for (const KnownRequest& request : everyRequest()) {
            // Taken anew for each request, so a difference is pinned on the request that caused
            // it.
            const auto before = progress();
            ASSERT_EQ(outcomeOf(request), request.ifLost) << request.flag << " with " << fault;
            ASSERT_EQ(progress(), before) << request.flag << " with " << fault;
        }
    }

    // Being a member, this is built before the constructor's body runs, so the 234 gold is added
    // to these 5000.
    Player player = Player::inLobby({.gold = 5000, .jewels = 70, .stage = 2, .worn = {"HB11"}});
};

TEST_F(Network, ARequestWithoutAUsableAnswerSaysSoAndLosesNothing) {
    player.setOnline(false);
    expectEveryRequestLost("no connection");

    // The half body is 47 bytes when whole, so keeping 45 drops just the two closing braces. The
    // stage is 4294967296, whose low 32 bits are all 0.
    const std::pair<const char*, Reply> faults[] = {
        {"a 500", replying(successWith(json::object()), 500)},
        {"a connection that is cut", hangUpEarly},
        {"half a body", replying(successWith({{"gold", 1}}).substr(0, 45))},
        {"a number for a result", replying(successWith(7))},
        {"a list for a total", replying(successWith({{"user_gold", {1, 2}}}))},
        {"a word for a total", replying(successWith({{"jewel", "many"}}))},
        {"a word for the player", replying(successWith({{"user_info", "Tester"}}))},
        {"a record for the chests", replying(successWith({{"user_info", {{"box_data", {{"a", 1}}}}}}))},
        {"a huge total", replying(successWith({{"gold", 1e300}}))},
        {"a stage that wraps to 0", replying(successWith({{"user_info", {{"now_stage0", 1LL << 32}}}}))},
    };
    for (const auto& [fault, reply] : faults) {
        const StubPeer peer(reply);
        expectEveryRequestLost(fault);
    }
    {
        // Stays silent until the game has given up.
        const StubPeer peer([](const httplib::Request&, httplib::Response& response) {
            // Promises one byte and never writes it. The provider is called again until the client
            // hangs up, when `is_writable()` turns false and ends the response.
            response.set_content_provider(1, "text/plain", [](auto, auto, auto& sink) {
                std::this_thread::yield();
                return sink.is_writable();
            });
        });
        engine::HttpClient::getInstance().setTimeout(0.01s);
        expectEveryRequestLost("a time-out");
    }

    const service::Account account = player.restartGame().account();
    // The 5234 is the 5000 from the start plus the 234 from the checkpoint, so the loot must have
    // reached the account by now.
    EXPECT_EQ(std::tuple(account.gold, account.jewels, account.stage), std::tuple(5234, 70, 2));
}

TEST_F(Network, NonsenseBesideSoundTotalsLeavesTheWalletAlone) {
    constexpr const char* DETAILS[] = {
        "housead_list", "housead_time", "admob_exit_house", "new_list",   "svrtime",      "eqp_list", "quest",
        "notice",       "buy_type",     "item_list",        "sell_type",  "sell_idx",     "upg_type", "upg_idx",
        "upg_exp",      "mat_idx_list", "slot_type",        "reward_arr", "skill_idx",    "skill_lv", "raukup_idx",
        "raukup_lv",    "buff_idx",     "buff_lv",          "qtype",      "qidx",         "sp1",      "sp3",
        "ret_eqp",      "ret_wea",      "attend_cnt",       "show_jewel", "attend_jewel", "evt_jewel"};
    for (const json& nonsense : json::parse(R"(["x", true, {"a": 1}, [[], "", 7], 2147483647, -2147483648, 1e300])")) {
        // These totals equal what the player already has, so a request that adopts them changes
        // nothing, and a different wallet or stage points to one of the details.
        json result{{"gold", 5234}, {"user_gold", 5234}, {"jewel", 70}, {"user_jewel", 70}};
        for (const char* key : DETAILS) result[key] = nonsense;
        const StubPeer peer(replying(successWith(result)));
        routeAllToTheActionHost();
        for (const KnownRequest& request : everyRequest()) {
            if (request.leadsAway) continue;
            // The message is ignored, as nonsense may be accepted or refused, but the call still
            // waits for the answer and clears the screen for the next request.
            outcomeOf(request);
            const DataMgr& data = DataMgr::getInstance();
            ASSERT_EQ(std::tuple(data.getGold(), data.getJewel(), data.myNowStage0), std::tuple(5234, 70, 2))
                << request.flag << " with " << nonsense;
        }
    }
}

}  // namespace
}  // namespace test
