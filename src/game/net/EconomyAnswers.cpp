/*
 * Applies the answers to shop, inventory and upgrade requests to the player's data and reports
 * them to the lobby screen. The answers repeat what was asked for, such as the slot or the
 * inventory, so the handlers keep nothing between a request and its answer. Wallet totals in an
 * answer replace the local ones. Refusals go through refusePurchase, which also corrects the
 * wallet, or through explainRefusal with a list of codes and messages; a refused sale is passed
 * over in silence.
 */
#include "game/net/EconomyAnswers.h"

#include <charconv>

#include "game/Game.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/EqpMgr.h"
#include "game/gameManager/QuestMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ServerLink.h"
#include "game/screens/InGame.h"
#include "game/ui/PopMsg.h"

namespace game::answers {
namespace {

using enum rules::Currency;

constexpr Refusal OUT_OF_STEP{"E2001", Msg::NetworkErrIntro};

/// A purchase refused for want of a currency.
struct Shortage {
    std::string_view code;
    Msg message;
    /// The totals that set the player's wallet right, each with its key.
    std::vector<std::pair<rules::Currency, std::string_view>> totals;
};

// Picks the reaction by the answer's code. The list holds the shortages that the purchase at hand
// can meet, since the same shortage has different codes and total keys from one request to
// another.
void refusePurchase(const Answer& answer, std::initializer_list<Shortage> shortages) {
    // A missing account is settled first, and no totals are taken from such an answer.
    if (answer.code() == NO_ACCOUNT.code) {
        showMessage(NO_ACCOUNT.message);
        return SaveMgr::getInstance().wipeLocal();
    }
    const auto* shortage = std::ranges::find(shortages, answer.code(), &Shortage::code);
    // A code that the list does not name changes nothing and shows nothing.
    if (shortage == shortages.end()) return;
    // The wallet is set right before the message appears. For chargeGold, E1003 takes the jewel
    // and energy totals and then shows NotEnoughEnergy.
    for (const auto& [currency, key] : shortage->totals) takeTotal(answer, currency, key);
    showMessage(shortage->message);
}

/// The end of every answer to one of the three kinds of upgrade.
void settleUpgrade(const Answer& answer) {
    explainRefusal(answer, {NO_ACCOUNT, OUT_OF_STEP, {"E2002", Msg::NotEnoughGold}, {"E2003", Msg::NotEnoughJewel}});
    // Taken after a refusal as well as a success, so a balance sent along with "not enough gold"
    // still corrects the wallet.
    takeTotal(answer, Gold, "user_gold");
    takeTotal(answer, Jewel, "user_jewel");
}

/// The slot that a key such as "item0" names; -1, which holds nothing, for any other text.
int itemSlotOf(std::string_view key) {
    constexpr std::string_view PREFIX = "item";
    int slot = -1;
    // "item2" gives 2. For "item" alone from_chars finds no digits and leaves the slot at -1.
    if (key.starts_with(PREFIX)) std::from_chars(key.data() + PREFIX.size(), key.data() + key.size(), slot);
    return slot;
}

rules::Inventory inventoryAt(const Answer& answer, std::string_view key) {
    // A missing or unknown inventory name is read as SLOT_WEA.
    return rules::parseInventory(answer.text(key)).value_or(rules::SLOT_WEA);
}

UpgradeSuccess successOf(std::string_view mode) {
    // Any other text, an empty one included, counts as a normal success.
    return mode == "GREAT" ? UpgradeSuccess::GREAT : mode == "GOOD" ? UpgradeSuccess::GOOD : UpgradeSuccess::NORMAL;
}

/// An item row, which joins the owned lists, or a text such as "g500". What cannot be read becomes a null item.
BoxReward takeBoxReward(const nlohmann::json& entry) {
    if (!entry.is_string()) return EqpMgr::getInstance().inputBuyEqp(entry);
    const std::string text = entry.get<std::string>();
    // The first character names the currency and the rest is the amount, so "g500" splits into 'g'
    // and 500. Reading text[0] is defined for an empty string too, where it yields the null
    // character.
    const auto currency = rules::parseCurrency(text[0]);
    if (!currency) return EqpPtr{};
    rules::Price reward{*currency};
    // If no number follows, the amount keeps the value it started with.
    std::from_chars(text.data() + 1, text.data() + text.size(), reward.amount);
    return reward;
}

}  // namespace

void chargeGold(Game&, const Answer& answer) {
    if (!answer.ok())
        return refusePurchase(answer, {{"E1001", Msg::NotEnoughJewel, {{Jewel, "jewel"}}},
                                       {"E1003", Msg::NotEnoughEnergy, {{Jewel, "jewel"}, {Energy, "energy"}}}});
    const int amount = answer.integer("charge_amount");
    // Gold is added as an amount, while jewels and energy below are replaced by totals. Applying
    // the same answer twice would therefore count the gold twice.
    DataMgr::getInstance().incGold(amount, true);
    takeTotal(answer, Jewel, "jewel");
    takeTotal(answer, Energy, "energy");
    showMessage(Msg::ConfirmGold, {.amount = amount});
}

void buyItem(Game&, const Answer& answer) {
    if (!answer.ok())
        return refusePurchase(answer, {{"E1001", Msg::NotEnoughJewel, {{Jewel, "jewel"}, {Gold, "gold"}}},
                                       {"E2002", Msg::NotEnoughGold, {{Jewel, "jewel"}, {Gold, "gold"}}}});
    takeTotal(answer, Jewel, "jewel");
    takeTotal(answer, Gold, "gold");
    DataMgr::getInstance().setMyItemNum(itemSlotOf(answer.text("buy_type")), answer.integer("cnt"), true);
    playSound(SOUND_SELL);
}

void buyEqp(Game& game, const Answer& answer) {
    if (!answer.ok())
        return refusePurchase(answer, {{"E3004", Msg::NotEnoughGold, {{Gold, "user_gold"}}},
                                       {"E3003", Msg::NotEnoughEnergy, {{Energy, "user_energy"}}},
                                       {"E1001", Msg::NotEnoughJewel, {{Jewel, "jewel"}}}});
    takeTotalsAndCoupons(answer);
    std::vector<int> ids;
    for (const nlohmann::json& row : answer.list("item_list")) {
        // The screen is given only the ids, so the items themselves have to join the owned lists
        // before it is called.
        ids.push_back(intAt(row, "idx"));
        EqpMgr::getInstance().inputBuyEqp(row);
    }
    const auto draw = rules::Draw::parse(answer.text("buy_type"));
    // By now the items and totals are taken. An unreadable draw type costs the player only the
    // presentation, not the purchase.
    if (!draw) return showMessage(OUT_OF_STEP.message);
    game.getScreen<InGame>().buyAfterEqp(*draw, ids);
}

void sellEqp(Game& game, const Answer& answer) {
    // The item stays in the inventory when the sale is refused, since it is removed only below.
    if (!answer.ok()) return;
    EqpMgr::getInstance().removeSellEqp(inventoryAt(answer, "sell_type"), answer.integer("sell_idx"));
    game.getScreen<InGame>().sellRaukEqp();
    takeTotal(answer, Gold, "user_gold");
    playSound(SOUND_SELL);
}

void upgEqp(Game& game, const Answer& answer) {
    if (!answer.ok()) return explainRefusal(answer, {OUT_OF_STEP});
    // The screen finds the upgraded item and its materials by the inventory and ids in the answer;
    // this function only translates the texts.
    game.getScreen<InGame>().afterUpgEqp(inventoryAt(answer, "upg_type"), successOf(answer.text("succ_mode")),
                                         answer.integer("upg_idx"), answer.integer("upg_exp"),
                                         intsAt(answer.result(), "mat_idx_list"));
    takeTotal(answer, Gold, "user_gold");
}

void exSlot(Game& game, const Answer& answer) {
    if (!answer.ok()) return refusePurchase(answer, {{"E1001", Msg::NotEnoughJewel, {{Jewel, "jewel"}}}});
    takeTotal(answer, Jewel, "jewel");
    // With an unreadable storage type nothing grows, though the jewel total is still taken and the
    // closing message still shown.
    if (const auto storage = rules::parseStorage(answer.text("slot_type"))) {
        // A reference into the player's data, so the addition below takes effect at once and the
        // quest check sees the enlarged number. With a capacity of 20 and a step of 5, it would
        // get 25.
        int& capacity = DataMgr::getInstance().capacity(*storage);
        capacity += rules::ruleOf(*storage).step;
        QuestMgr::getInstance().chkQuest(rules::questGroupOf(*storage), capacity, true);
        game.getScreen<InGame>().afterExSlot(*storage);
    }
    showMessage(Msg::ExSlotComp);
}

void openBox(Game& game, const Answer& answer) {
    if (!answer.ok()) return explainRefusal(answer, {NO_ACCOUNT});
    std::vector<BoxReward> rewards;
    // Unreadable entries stay in the list as null items, so the screen gets one reward for each
    // entry, in the order of the answer.
    for (const nlohmann::json& entry : answer.list("reward_arr")) rewards.push_back(takeBoxReward(entry));
    game.getScreen<InGame>().afterOpenBox(rewards);
    // The chests go only after a successful answer; a refusal returns above and keeps them.
    DataMgr::getInstance().removeAllBoxData();
    // Currency rewards are not added one by one in this function. The totals of the answer settle
    // the wallet at the end.
    takeTotals(answer);
}

void upgSkill(Game& game, const Answer& answer) {
    // The screen hears of a success only, while settleUpgrade runs in either case.
    if (answer.ok()) game.getScreen<InGame>().afterUpgSkill(answer.integer("skill_idx"), answer.integer("skill_lv"));
    settleUpgrade(answer);
}

void upgRauk(Game& game, const Answer& answer) {
    if (answer.ok()) {
        game.getScreen<InGame>().afterUpgRauk(answer.integer("raukup_idx"), answer.integer("raukup_lv"));
        // Follows the call above, so that the status is updated after the new level has been
        // handed over.
        DataMgr::getInstance().updateRaukStatus();
    }
    settleUpgrade(answer);
}

void upgShopBuff(Game& game, const Answer& answer) {
    if (answer.ok()) game.getScreen<InGame>().afterUpgShopBuff(answer.integer("buff_idx"), answer.integer("buff_lv"));
    settleUpgrade(answer);
}

}  // namespace game::answers
