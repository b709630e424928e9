/*
 * Carries the player from launch to a loaded account. The version check comes first and, when no
 * account number is stored on the device, leads to a lookup by device. A new account or one found
 * by that lookup then ends in the same handler as a plain reload, which fills the managers and
 * lets the intro screen go on. The account number is stored only after the service has answered.
 */
#include "game/net/AccountRequests.h"

#include "game/Game.h"
#include "game/Main.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/EqpMgr.h"
#include "game/gameManager/QuestMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/manager/AdMgr.h"
#include "game/manager/HouseAdMgr.h"
#include "game/manager/OfferwallMgr.h"
#include "game/screens/Intro.h"
#include "game/ui/PopMsg.h"

namespace game {
namespace {

constexpr int AD_ID_ATTEMPTS = 10;
constexpr Seconds AD_ID_WAIT = 0.1s;

// Sets the number for this run and also stores it, so the next launch finds it and skips the
// device lookup.
void adoptAccount(std::string custno) {
    SaveMgr::getInstance().setCustno(std::move(custno));
    SaveMgr::getInstance().saveCustnoLocal();
}

}  // namespace

void AccountRequests::askOrQuit(Request request, ServerLink::OnAnswer onAnswer) {
    _link.ask(std::move(request), std::move(onAnswer), Msg::NetworkErrExit);
}

void AccountRequests::chkVersion() {
    // The count rises before the test, so calls 1 to 9 wait and the tenth goes on without an id:
    // at most about 0.9 seconds. It is not set back, so a later check only has what is left of
    // these waits.
    if (++_adidCnt < AD_ID_ATTEMPTS && Main::AD_ID.empty()) {
        PopMsg::getInstance().showLoading();
        _scope.after(AD_ID_WAIT, [this] { chkVersion(); });
        return;
    }
    askOrQuit(Request::versionCheck(), [this](const Answer& answer) { onVersion(answer); });
}

void AccountRequests::onVersion(const Answer& answer) {
    if (Main::GAME_VERSION < answer.real("version")) {
        showMessage(Msg::VerErr);
    } else {
        HouseAdMgr::getInstance().init(answer.list("housead_list"), answer.text("housead_path"),
                                       answer.integer("housead_time"), answer.real("housealert_prob"));
        AdMgr::getInstance().init(answer.result(), _link.game());
    }
    OfferwallMgr::getInstance().prepareTNKVideoAd();
    if (!SaveMgr::getInstance().loadCustnoLocal()) chkUserDataDB();
}

void AccountRequests::chkUserDataDB() {
    askOrQuit(Request::deviceLookup(), [](const Answer& answer) {
        if (!answer.ok()) return showMessage(Msg::NetworkErrExit);
        // The found account is only set aside here. It becomes this device's own in onGameInfo, if
        // the player continues with it.
        SaveMgr::getInstance().setTempUser(answer.text("custno"), answer.text("nick"));
    });
}

void AccountRequests::newUserDataDB(const std::string& nick) {
    askOrQuit(Request::newUser(nick), [this](const Answer& answer) {
        if (!answer.ok()) return;
        // Must come before getGameInfo, which reads the number back from SaveMgr for its request.
        adoptAccount(answer.text("custno"));
        getGameInfo();
    });
}

void AccountRequests::continueUserDataDB() {
    const auto& found = SaveMgr::getInstance().getTempUser();
    // Without a found account no request is sent.
    if (!found) return;
    askOrQuit(Request::continueUser(found->custno),
              [this, custno = found->custno](const Answer& answer) { onGameInfo(answer, custno); });
}

void AccountRequests::getGameInfo() {
    askOrQuit(Request::gameInfo(SaveMgr::getInstance().getCustno()),
              [this](const Answer& answer) { onGameInfo(answer, std::nullopt); });
}

void AccountRequests::onGameInfo(const Answer& answer, const Request::Custno& adopted) {
    // Tested ahead of the general refusal below, because only this code wipes the local data;
    // other failures leave it as it is.
    if (answer.code() == "E1001") {
        SaveMgr::getInstance().wipeLocal();
        return showMessage(Msg::ErrCustnoExit);
    }
    const nlohmann::json& user = answer.value("user_info");
    // Nothing has been changed up to here, so an answer without a player record leaves the loaded
    // state alone.
    if (!answer.ok() || !user.is_object()) return showMessage(Msg::NetworkErrExit);

    // The player's state equips what the local file names, so both the wipe and the owned items come before it.
    if (textAt(user, "reset_flag") == "Y") SaveMgr::getInstance().resetAllLocal();
    if (adopted) adoptAccount(*adopted);
    BoardMgr::getInstance().setSvrTime(answer.integer("svrtime"));
    EqpMgr::getInstance().setUserEqpData(answer.value("eqp_list"), answer.value("wea_list"));
    DataMgr::getInstance().setUserInfo(user);
    QuestMgr::getInstance().init(answer.value("quest"));
    AdMgr::getInstance().allowBanner(answer.truth("bot_banner"));
    BoardMgr::getInstance().setNoticeData(answer.list("notice"));
    // Comes last, as the managers have to be filled before the game starts.
    _link.game().getScreen<Intro>().chkAndGoGame();
}

void AccountRequests::resetUser() {
    _link.ask(action("reset_user"), [this](const Answer& answer) {
        if (!answer.ok()) return;
        // The local data goes only once the service has confirmed the reset, so a refusal leaves
        // the player where they were.
        SaveMgr::getInstance().wipeLocal();
        _link.game().dispatch(NavigationEvent(NavigationEvent::gameToIntro));
    });
}

}  // namespace game
