/*
 * Applies the answers about the pilot, the battle checkpoint, quests and gifts to the managers,
 * then updates a screen or opens a pop-up. The checkpoint in local storage ties several of them
 * together: saveBattle and timemachine remove it, while jewels credited during a battle are
 * written into it. State is generally changed before the screen is told, since the screens read
 * from the managers.
 */
#include "game/net/ProgressAnswers.h"

#include "game/Game.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/BuffMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/EqpMgr.h"
#include "game/gameManager/QuestMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/manager/AdMgr.h"
#include "game/manager/OfferwallMgr.h"
#include "game/net/ServerLink.h"
#include "game/screens/InBattle.h"
#include "game/screens/InGame.h"
#include "game/screens/InSelect.h"
#include "game/ui/PopMsg.h"
#include "game/ui/panels/PopAttend.h"
#include "game/ui/panels/PopQuest.h"
#include "game/ui/promo/PopList.h"

namespace game::answers {
namespace {

using enum rules::Currency;

constexpr Refusal QUEST_NOT_DUE{"E2001", Msg::NetworkErrContinue};

void receiveItems(const nlohmann::json& rows) {
    for (const nlohmann::json& row : rows) EqpMgr::getInstance().inputBuyEqp(row);
}

/// The service's total lacks this battle's loot, and the checkpoint is going to replace it: the jewels go in there.
void addJewelsToBattle(int jewels) {
    // Without a credit there is nothing to record, and the local checkpoint is not rewritten.
    if (jewels <= 0) return;
    DataMgr::getInstance().incJewel(jewels);
    // A credit of 30 raises both counts by 30: the player's jewels and the battle's own, which the
    // checkpoint carries. Saving right after keeps the credit if the app stops before the upload.
    DataMgr::getInstance().incBattleJewel(jewels);
    SaveMgr::getInstance().saveBattleLocal();
}

}  // namespace

void saveChar(Game& game, const Answer& answer) {
    if (!answer.ok()) return explainRefusal(answer, {NO_ACCOUNT});
    DataMgr::getInstance().setUserChar(answer.integer("char"));
    game.getScreen<InSelect>().afterAni();
}

void saveBattle(Game& game, const Answer& answer) {
    // Has to come first, while the checkpoint and the save object still hold the battle.
    if (answer.ok()) game.getScreen<InGame>().updateBattleData();
    // A checkpoint that was refused once would be refused at every visit, so it goes too.
    SaveMgr::getInstance().removeBattleLocal();
    DataMgr::getInstance().initSaveObj();
    if (!answer.ok()) showMessage(Msg::NetworkErrIntro);
}

void timemachine(Game& game, const Answer& answer) {
    if (!answer.ok()) return;
    // Checked before anything is removed, so an answer without a player record leaves the local
    // files in place.
    if (!answer.value("user_info").is_object()) return showMessage(Msg::NetworkErrContinue);
    SaveMgr::getInstance().removeBattleLocal();
    // Setting the player's state equips what the local file names, so the old file must go first
    // or its items would be put on again.
    SaveMgr::getInstance().removeEqpLocal();
    DataMgr::getInstance().setUserInfo(answer.value("user_info"));
    game.getScreen<InBattle>().actTimemachine();
    // The count is read after setUserInfo and so belongs to the state that has just been loaded.
    QuestMgr::getInstance().chkQuest(QuestMgr::QUEST_TIMEMA, DataMgr::getInstance().getTimeMaNum(), true);
}

void updateQuest(Game&, const Answer& answer) {
    explainRefusal(answer, {QUEST_NOT_DUE});
}

void questReward(Game& game, const Answer& answer) {
    if (!answer.ok()) return explainRefusal(answer, {QUEST_NOT_DUE});
    // An unknown quest group leaves this empty. The rewards are still handed out then, and only
    // the quest's own update and the pop-up are skipped.
    const auto group = rules::enumAt<rules::QuestGroup>(answer.integer("qtype"), rules::QUEST_GROUP_NUM);
    const int index = answer.integer("qidx");

    takeTotalsAndCoupons(answer);
    if (group) QuestMgr::getInstance().afterGetReward(*group, index);
    // Each of the three values opens its own reward: sp1 the ret_eqp items, sp2 the speed buff,
    // sp3 the ret_wea items. Zero or less leaves the reward out.
    if (answer.integer("sp1") > 0) receiveItems(answer.list("ret_eqp"));
    if (answer.integer("sp2") > 0) BuffMgr::getInstance().actBuffEff(BuffMgr::BUFF_SPEED, rules::SPEED_REWARD_SECONDS);
    if (answer.integer("sp3") > 0) receiveItems(answer.list("ret_wea"));
    if (group) game.getCustomPopup<PopQuest>().updateQuestResult(*group, index);
}

void snsLink(Game& game, const Answer& answer) {
    if (!answer.ok()) return;
    DataMgr::getInstance().google = 1;
    game.getScreen<InGame>().updateShopSlot();
}

void upJewel(Game& game, const Answer& answer) {
    // The answer's code is not consulted; the amounts decide, and nothing is credited unless one
    // is above zero.
    const int credited = answer.integer("upjewel");
    if (credited > 0) OfferwallMgr::getInstance().makeJewel(credited);
    if (answer.integer("remad") > 0) {
        AdMgr::getInstance().setAdfree(true);
        AdMgr::getInstance().hideBanner();
    }
    // Suppose the service knows 100 jewels, the battle has added 20 that are not uploaded, and 30
    // are credited. Adding gives 150, while adopting the service's 130 would lose the 20.
    if (game.getNowScreen() == Screen::Battle) {
        addJewelsToBattle(credited);
    } else {
        takeTotal(answer, Jewel, "jewel");
    }
    // Outside the branch above, so coupons are taken during a battle as well.
    takeCoupons(answer, {rules::SLOT_EQP, Jewel});
    takeCoupons(answer, {rules::SLOT_WEA, Jewel});
}

void newGame(Game& game, const Answer& answer) {
    // The list has to be in place before the pop-up that presents it opens.
    BoardMgr::getInstance().setNewList(answer.list("new_list"));
    game.showCustomPopup<PopList>();
    recheckQuests(game);
}

void attend(Game& game, const Answer& answer) {
    if (!answer.ok()) return;
    // The pop-up gets the jewel amounts for display. They are not added to the wallet here, which
    // takes its totals from the same answer below.
    game.showCustomPopup<PopAttend>(CheckIn{.attendCnt = answer.integer("attend_cnt"),
                                            .showJewel = intsAt(answer.result(), "show_jewel"),
                                            .attendJewel = answer.integer("attend_jewel"),
                                            .evtJewel = answer.integer("evt_jewel")});
    takeTotals(answer);
    DataMgr::getInstance().setMyItemNum(rules::ITEM_MEAT, answer.integer("meat"));
}

void recheckQuests(Game& game) {
    // The check goes first, so that the mark on the lobby screen reflects its outcome.
    QuestMgr::getInstance().chkQuestAll();
    game.getScreen<InGame>().updateQuestNewMark();
}

}  // namespace game::answers
