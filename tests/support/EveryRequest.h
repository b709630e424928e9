/*
 * Builds a table of request kinds that a test can loop over. Each row pairs a request's flag with
 * a function that sends it and with the message expected when the answer is lost. Calling a row
 * hands the current ConnectMgr to its function and returns without waiting, so the caller has to
 * let the game run on before it looks at the outcome. One row also needs SaveMgr to hold an
 * account number beforehand.
 */
#pragma once

#include <optional>
#include <string_view>

#include "game/gameManager/SaveMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/Msg.h"

namespace test {

/// One kind of request, with arguments that will do for a peer that does not look at them.
struct KnownRequest {
    // A view of a string literal in the table, so copies of a row stay valid after the vector is
    // gone.
    std::string_view flag;
    /// What the player is told when no usable answer comes.
    std::optional<game::Msg> ifLost;
    // A plain function pointer, so the lambdas in the table may capture nothing.
    void (*send)(game::ConnectMgr&);
    /// Its success leads to another screen or another account.
    bool leadsAway = false;

    // Looks the manager up at each call, so a row holds no reference to the manager of an earlier
    // run.
    void operator()() const { send(game::ConnectMgr::getInstance()); }
};

// Returns a fresh vector, which a test may filter or reorder without changing what others get.
inline std::vector<KnownRequest> everyRequest() {
    using enum game::Msg;
    using Link = game::ConnectMgr&;
    // Static, because the lambdas that use it could not otherwise name it without a capture.
    static const game::EqpData ITEM(1, rules::EqpCode::parse("HD11").value(), {}, 0);
    // Sets the temporary user before sending. value() throws when SaveMgr has no account number,
    // so this row needs a device with an account.
    const auto continueUser = [](Link link) {
        auto& save = game::SaveMgr::getInstance();
        save.setTempUser(save.getCustno().value(), "Tester");
        link.continueUserDataDB();
    };
    // A row that stops after its function leaves leadsAway false.
    return {
        {"verchk", NetworkErrExit, [](Link link) { link.chkVersion(); }},
        {"chk_user_db", NetworkErrExit, [](Link link) { link.chkUserDataDB(); }},
        {"new_user_db", NetworkErrExit, [](Link link) { link.newUserDataDB("Rex"); }, true},
        {"continue_user_db_gameinfo", NetworkErrExit, continueUser},
        {"gameinfo", NetworkErrExit, [](Link link) { link.getGameInfo(); }},
        {"reset_user", NetworkErrContinue, [](Link link) { link.resetUser(); }, true},
        {"charge_gold", NetworkErrContinue, [](Link link) { link.chargeGold(0); }},
        {"buy_item", NetworkErrContinue, [](Link link) { link.buyItem(rules::ITEM_MEAT, 1); }},
        {"buy_eqp", NetworkErrContinue, [](Link link) { link.buyEqp({}); }},
        {"sell_eqp", NetworkErrContinue, [](Link link) { link.sellEqp(ITEM, 1); }},
        {"upg_eqp", NetworkErrContinue, [](Link link) { link.upgEqp(ITEM, {}, 1, 1); }},
        {"ex_slot", NetworkErrContinue, [](Link link) { link.exSlot(rules::Storage::Chests); }},
        {"open_box", NetworkErrContinue, [](Link link) { link.openBox(); }},
        {"upg_skill", NetworkErrContinue, [](Link link) { link.upgSkill(rules::SKILL_GUN, 0, 1); }},
        {"upg_rauk", NetworkErrContinue, [](Link link) { link.upgRauk(rules::RAUK_UPG_ATT, 0, 1); }},
        {"upg_shop_buff", NetworkErrContinue, [](Link link) { link.upgShopBuff(rules::SHOP_BUFF_BOX, 0, 1); }},
        {"save_char", NetworkErrContinue, [](Link link) { link.saveChar(1); }, true},
        {"save_battle", NetworkErrIntro, [](Link link) { link.saveBattleData(); }},
        {"timemachine", NetworkErrContinue, [](Link link) { link.timemachineUser(); }, true},
        {"update_quest", NetworkErrContinue, [](Link link) { link.updateQuestState(); }},
        {"quest_reward", NetworkErrContinue, [](Link link) { link.getQuestReward(rules::QUEST_KILL, 0); }},
        {"sns_link", NetworkErrContinue, [](Link link) { link.snsLinkCash(); }},
        {"upjewel", std::nullopt, [](Link link) { link.getUpJewel(); }},
        {"newgame", NetworkErrContinue, [](Link link) { link.getNewGameList(); }},
        {"attend", NetworkErrContinue, [](Link link) { link.connAttend(); }},
    };
}

}  // namespace test
