/*
 * Compares what the running game holds with the account on the service, one quantity after
 * another, and throws at the first difference with both values in the message. Single numbers come
 * first, then coupons, then the owned items one by one.
 */
#include "support/AccountCheck.h"

#include "game/gameManager/EqpMgr.h"
#include "support/GameState.h"

namespace test {

using namespace game;

void checkAccount(const Player& player) {
    const service::Account account = player.account();
    const auto agree = [](std::string_view what, auto inGame, auto onService) {
        // Compares by value across signed and unsigned types; a plain comparison could take -1 for
        // a huge unsigned number.
        if (std::cmp_not_equal(inGame, onService))
            throw std::runtime_error(fmt::format("{}: {} in the game, {} on the service", what, inGame, onService));
    };
    agree("gold", data().getGold(), account.gold);
    agree("jewels", data().getJewel(), account.jewels);
    agree("energy", data().getEnergy(), account.energy);
    agree("meat", data().getMyItemNum(rules::ITEM_MEAT), account.meat);
    agree("chests", data().getBoxDataNum(), account.chests.size());
    agree("stage", data().myNowStage0, account.stage);
    agree("best stage", data().myMaxStage0, account.bestStage);
    agree("experience", data().getExp(), account.unitExp);
    for (const rules::Coupon coupon : rules::COUPONS)
        agree(coupon.key(), data().getCoupons(coupon), account.coupons[coupon.index()]);

    const EqpMgr& owned = EqpMgr::getInstance();
    // The totals are compared first, so an extra item in the game is noticed although the loop
    // visits the service's items alone.
    agree("items", owned.count(rules::SLOT_EQP) + owned.count(rules::SLOT_WEA), account.items.size());
    for (const service::Item& item : account.items) {
        const EqpPtr copy = owned.getByIdx(item.inventory(), item.idx);
        // An item that the game lacks is given -1, so it is reported as a difference.
        agree(item.code.text(), copy ? copy->exp() : -1, item.exp);
    }
}

}  // namespace test
