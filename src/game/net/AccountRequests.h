#pragma once

#include "game/net/ServerLink.h"

namespace game {

/// The road from launch to a loaded account, and the way back through a reset.
class AccountRequests {
public:
    explicit AccountRequests(ServerLink& link) : _link(link) {}

    void chkVersion();
    void chkUserDataDB();
    void newUserDataDB(const std::string& nick);
    void continueUserDataDB();
    void getGameInfo();
    void resetUser();

private:
    /// Without these requests the game cannot go on, so losing one ends it.
    void askOrQuit(Request request, ServerLink::OnAnswer onAnswer);
    void onVersion(const Answer& answer);
    /// `adopted` is the account that becomes this device's own.
    void onGameInfo(const Answer& answer, const Request::Custno& adopted);

    ServerLink& _link;
    int _adidCnt = 0;
    Scope _scope;
};

}  // namespace game
