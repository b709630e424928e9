/*
 * Entering the lobby either uploads a local battle checkpoint, with the greeting as the upload's
 * callback, or initialises the save object and greets at once. The tutorial skips the greeting but
 * not the upload.
 */
#include "game/screens/lobby/LobbyArrival.h"

#include <utility>

#include "game/Main.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/PopMsg.h"

namespace game {
namespace {

constexpr int REVIEW_FROM_STAGE = 4;
constexpr double REVIEW_CHANCE = 0.3;

void queueNotices() {
    for (const NoticeData& notice : BoardMgr::getInstance().getNoticeData("notice_new", true)) {
        const std::string text = Localized<std::string>{notice.desc_k, notice.desc_e, notice.desc_e}.get();
        // Both ends of the version range count as inside, and a notice with no text in the current
        // language is skipped.
        if (!text.empty() && notice.ver_min <= Main::GAME_VERSION && Main::GAME_VERSION <= notice.ver_max)
            PopMsg::getInstance().reinit(Msg::Notice, {.text = text, .withCancel = notice.data.has_value()});
    }
}

void maybeAskForReview() {
    const DataMgr& data = DataMgr::getInstance();
    if (data.google == 0 && data.myMaxStage0 >= REVIEW_FROM_STAGE && randomUnit() < REVIEW_CHANCE)
        PopMsg::getInstance().reinit(Msg::ShopFreeGoogle);
}

}  // namespace

bool LobbyArrival::begin(bool tutorial) {
    const auto goOn = [this, tutorial] {
        if (!tutorial) greet();
    };
    if (SaveMgr::getInstance().isBattleLocal()) {
        ConnectMgr::getInstance().saveBattleData(goOn);
        return true;
    }
    DataMgr::getInstance().initSaveObj();
    goOn();
    return false;
}

void LobbyArrival::greet() {
    // The flag is cleared only when a greeting runs, so a tutorial entry leaves the notices for
    // the next `begin`. The review prompt is tried at every greeting.
    if (std::exchange(_firstPopFlag, false)) chkNotice();
    maybeAskForReview();
}

void LobbyArrival::chkNotice() {
    ConnectMgr::getInstance().getUpJewel();
    queueNotices();
    ConnectMgr::getInstance().connAttend();
}

}  // namespace game
