#include <mutex>

#include "Targets.h"
#include "game/net/Answer.h"
#include "game/screens/InGame.h"
#include "game/ui/PopMsg.h"
#include "support/EveryRequest.h"
#include "support/Player.h"
#include "support/StubPeer.h"

namespace fuzz {
namespace {

using namespace game;

/// One game in the lobby, whose every request is answered with the input.
class DeceivedGame {
public:
    DeceivedGame() {
        Settings& settings = Settings::getInstance();
        settings.setHosts(std::string(settings.actionHost));
    }

    void feed(std::string_view input) {
        const auto answer = Answer::parse(input);
        if (!answer) return;
        const auto request = std::ranges::find(_requests, answer->flag(), &test::KnownRequest::flag);
        if (request == _requests.end() || request->leadsAway) return;

        // An answer before this one may have had the account forgotten.
        SaveMgr::getInstance().setCustno("me");
        setBody(input);
        (*request)();
        _player.waitForAnswer();
        PopMsg::getInstance().destroy();
        if (++_answered % ANSWERS_PER_PAUSE == 0) _player.wait(1s).game().getScreen<InGame>().gotoMainMenu();
    }

private:
    /// A pause lets the reveals that the answers started play on.
    static constexpr int ANSWERS_PER_PAUSE = 16;

    void setBody(std::string_view body) {
        const std::lock_guard lock(_mutex);
        _body = body;
    }

    const std::vector<test::KnownRequest> _requests = test::everyRequest();
    test::Player _player = test::Player::inLobby({.items = {"HC21", "HD11", "WB11"}});
    int _answered = 0;
    std::mutex _mutex;
    std::string _body;
    test::StubPeer _peer{[this](const httplib::Request&, httplib::Response& response) {
        const std::lock_guard lock(_mutex);
        response.body = _body;
    }};
};

}  // namespace

Feed clientAnswers() {
    return std::bind_front(&DeceivedGame::feed, std::make_shared<DeceivedGame>());
}

}  // namespace fuzz
