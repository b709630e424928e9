/*
 * Spends the player's money by a fixed order of preference. Free functions read the game's state
 * and name the next purchase, or none; the methods of `Shopper` buy it and ask again, so each
 * choice sees what the last one left. The next purchase is checked for price, and a draw for room
 * too, so a message after a draw or a research step is treated as an error. Until the speed boost
 * is bought, jewels are held back from draws and from dearer research.
 */
#include "Shopper.h"

#include "Habits.h"
#include "game/gameManager/EqpMgr.h"
#include "game/ui/shop/Purchase.h"
#include "support/Cards.h"

namespace test {

using namespace game;

namespace {

using rules::Currency;

constexpr int MEAT_STOCK = 2;
/// While jewels are being saved for the speed boost, research gets only its cheapest jewel steps.
constexpr int CHEAP_JEWEL_STEP = 50;
// The boosts follow the items on the same tab, so their cards are numbered from `ITEM_SLOT_NUM`
// on.
constexpr int SPEED_BOOST_CARD = rules::ITEM_SLOT_NUM + rules::indexOf(rules::SHOP_BUFF_SPEED);

bool savingForSpeed() {
    return data().getShopBuffLv(rules::SHOP_BUFF_SPEED) == 0;
}

/// The inventory whose worn parts have the lower grade on average; armour when they are level.
rules::Inventory weakerInventory() {
    // Averages are compared because the inventories need not have the same number of parts. An
    // empty part counts as -1, so orders 2 and 1 and an empty part give 2/3.
    std::array<double, 2> grades{}, parts{};
    for (const rules::Part part : rules::PARTS) {
        const EqpPtr& item = data().getEquipped(part);
        grades[rules::indexOf(rules::inventoryOf(part))] += item ? item->gradeOrder() : -1;
        ++parts[rules::indexOf(rules::inventoryOf(part))];
    }
    // This relies on `SLOT_EQP` having index 0, so that `grades[0]` belongs to the armour.
    return grades[0] / parts[0] <= grades[1] / parts[1] ? rules::SLOT_EQP : rules::SLOT_WEA;
}

bool hasRoomFor(rules::Draw draw) {
    // The whole draw has to fit: with 47 of 50 places taken there is room for a single item but
    // not for five.
    return EqpMgr::getInstance().count(draw.inventory) + draw.count() <=
           data().capacity(rules::storageOf(draw.inventory));
}

std::optional<rules::Draw> nextDraw() {
    // Coupons go first, each for a single draw. One whose inventory is full is kept, and the next
    // is tried.
    for (const rules::Coupon coupon : rules::COUPONS)
        if (const rules::Draw draw{coupon.inventory, coupon.currency};
            data().getCoupons(coupon) > 0 && hasRoomFor(draw))
            return draw;
    // Five at once are cheaper. Gold is better spent on enhancing and research.
    for (const Currency currency : {Currency::Jewel, Currency::Energy}) {
        if (currency == Currency::Jewel && savingForSpeed()) continue;
        if (const rules::Draw draw{weakerInventory(), currency, true};
            data().canAfford(draw.price()) && hasRoomFor(draw))
            return draw;
    }
    return std::nullopt;
}

/// A card of the research lab.
struct Study {
    DevTab tab;
    // The number of the upgrade or skill, which is also the place of its card on the tab.
    int card;
    UpgradeStep step;
};

std::optional<Study> nextStudy() {
    std::vector<Study> studies;
    for (const rules::Upgrade upgrade : rules::UPGRADES)
        studies.push_back({DevTab::SELECT_RAUK, static_cast<int>(upgrade), nextStep(upgrade)});
    // Of the skills, only `SKILL_RAUK` and the one given by `weaWd` are considered.
    for (const rules::Skill skill : {rules::SKILL_RAUK, static_cast<rules::Skill>(data().weaWd())})
        studies.push_back({DevTab::SELECT_UPG, static_cast<int>(skill), nextStep(skill)});

    std::erase_if(studies, [](const Study& study) {
        // Cards without a price are dropped here, which lets the comparison below read the price
        // of each one left.
        const std::optional<rules::Price>& price = study.step.price;
        if (!price || !data().canAfford(*price)) return true;
        // While saving, a step of 50 jewels is still taken and one of 51 is not.
        return price->currency == Currency::Jewel && price->amount > CHEAP_JEWEL_STEP && savingForSpeed();
    });
    if (studies.empty()) return std::nullopt;
    // Amounts are compared as bare numbers whatever the currency, so a step for 10 jewels goes
    // before one for 500 gold.
    return std::ranges::min(studies, {}, [](const Study& study) { return study.step.price->amount; });
}

void closeCards(Player& player) {
    expectMessage(player, std::nullopt);
    // If nothing was bought, no tab was opened and there may be no button to go back with.
    if (player.canTap("mainBtn")) press(player, {"mainBtn"});
}

}  // namespace

bool Shopper::drawItems() {
    // The diary's count shows whether this call drew anything, and `runErrands` goes round again
    // if it did.
    const int before = _diary.times(Deed::Draw);
    // Ends by itself, since each draw uses up a coupon or money and takes room.
    while (const auto draw = nextDraw()) {
        openTab(_player, draw->inventory == rules::SLOT_EQP ? ShopTab::SELECT_DRAW_E : ShopTab::SELECT_DRAW_W);
        confirm(tapCard(_player, static_cast<int>(draw->card())), Msg::BuyEqpConfirm);
        expectMessage(_player, std::nullopt);
        sitThroughReveal(_player);
        _diary.note(Deed::Draw);
    }
    closeCards(_player);
    return _diary.times(Deed::Draw) > before;
}

void Shopper::buySupplies() {
    // `savingForSpeed` is tested first, so the price is read only while the boost is at level 0.
    if (savingForSpeed() && data().canAfford(*nextStep(rules::SHOP_BUFF_SPEED).price))
        tapCard(openTab(_player, ShopTab::SELECT_ITEM), SPEED_BOOST_CARD).waitForAnswer().wait(GLANCE);
    // Buys one at a time until two are in stock or the money runs out.
    while (data().getMyItemNum(rules::ITEM_MEAT) < MEAT_STOCK && data().canAfford(rules::ITEM_PRICE[rules::ITEM_MEAT]))
        press(tapCard(openTab(_player, ShopTab::SELECT_ITEM), rules::ITEM_MEAT).wait(GLANCE), {"okBtn"});
    closeCards(_player);
}

void Shopper::research() {
    while (const auto study = nextStudy()) {
        tapCard(openTab(_player, study->tab), study->card).waitForAnswer().wait(GLANCE);
        expectMessage(_player, std::nullopt);
        _diary.note(Deed::Research);
    }
    closeCards(_player);
}

}  // namespace test
