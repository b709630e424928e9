/*
 * Decides what becomes of each part's items, then does it with taps on the equipment screen.
 * `planFor` only reads the state and sorts the items into the best, the materials and the junk;
 * `tidyUp` then wears, enhances and sells in that order. Each part is planned after the one before
 * it is finished, so gold spent or earned there already counts.
 */
#include "Outfitter.h"

#include "Habits.h"
#include "support/Inventory.h"

namespace test {

using namespace game;

namespace {

/// An item this many grades below the worn one is not worth the taps of feeding it.
constexpr int JUNK_GRADES_BELOW = 3;
/// Spares of one part that may wait for the gold to feed them.
constexpr int SPARES_KEPT = 2;
/// An enhancement takes a while to watch, so it waits for this many materials.
constexpr std::size_t FEWEST_MATERIALS = 2;

constexpr Point SCROLL_FROM{700, 330}, SCROLL_TO{700, 170};
constexpr int MOST_SCROLLS = 30;

/// The grade comes first, since the old item's levels can be fed to the new one.
auto rank(const EqpPtr& item) {
    // The four stats are added up. For a front weapon the sum is divided by the cooltime of its
    // kind at a fixed `spd` of 100, so with equal stats the kind with the shorter cooltime wins.
    const rules::EqpStats stats = item->stats();
    double main = stats.att + stats.def + stats.sta + stats.atp;
    if (item->type() == rules::Part::WeaponFront)
        main /= rules::WeaponStats{.kind = item->code().weaponKind(), .spd = 100}.cooltime();
    // Being worn comes last and only breaks ties, so an equal item never replaces the worn one.
    return std::tuple{item->grade(), main, data().isEquipped(item)};
}

}  // namespace

Outfitter::Plan Outfitter::planFor(rules::Part part) {
    const EqpList owned = EqpMgr::getInstance().getSorted(rules::inventoryOf(part), part);
    if (owned.empty()) return {};
    Plan plan{.best = std::ranges::max(owned, {}, rank)};

    int gold = data().getGold();
    // What the best item still lacks for the top level. Once this is used up, further items are no
    // use as materials.
    int expWanted = rules::eqpLevelStart(plan.best->grade(), rules::EQP_MAX_LV) - plan.best->exp();
    int kept = 0;
    for (const EqpPtr& item : owned) {
        if (item == plan.best) continue;
        // With a best item of grade order 4, one of order 2 may be fed to it, and one of order 1
        // is junk.
        const bool useful = expWanted > 0 && plan.best->gradeOrder() - item->gradeOrder() < JUNK_GRADES_BELOW;
        // `gold` is a running budget: with 1000 and a price of 400 each, two materials are taken
        // and the third is not.
        if (useful && EqpMgr::getUpgMatPrice(*item) <= gold) {
            gold -= EqpMgr::getUpgMatPrice(*item);
            expWanted -= EqpMgr::getUpgMatExp(*item);
            plan.materials.push_back(item);
        } else if (!useful || ++kept > SPARES_KEPT) {
            // Useful items that the gold does not reach are kept, two at most, and the third is
            // sold. Useless ones do not count towards the two, since `||` stops before `kept` is
            // raised.
            plan.junk.push_back(item);
        }
    }
    // A lone material waits for a second, unless it is enough by itself to reach the top level. It
    // is not junk either, so it stays in the inventory.
    if (plan.materials.size() < FEWEST_MATERIALS && expWanted > 0) plan.materials.clear();
    return plan;
}

void Outfitter::tidyUp() {
    bool opened = false;
    for (const rules::Part part : rules::PARTS) {
        const auto [best, materials, junk] = planFor(part);
        // `best` is null when the player owns nothing for this part.
        const bool change = best && !data().isEquipped(best);
        if (!change && materials.empty() && junk.empty()) continue;
        // `std::exchange` returns the old value, so the screen is opened once, for the first part
        // that needs it, and not at all if none does.
        if (!std::exchange(opened, true)) openEquipment(_player);

        if (change) wear(best);
        if (!materials.empty()) enhance(best, materials);
        for (const EqpPtr& item : junk) sell(item);
    }
    if (opened) press(_player, {"mainBtn"});
}

void Outfitter::wear(const EqpPtr& item) {
    select(item);
    dragOnto(_player.wait(GLANCE), item->type()).wait(GLANCE);
    // A drag that misses gives no error of its own, so the result is read from the state.
    if (!data().isEquipped(item)) throw std::runtime_error(item->code().text() + " could not be put on");
    _diary.note(Deed::Equip);
}

void Outfitter::enhance(const EqpPtr& item, const EqpList& materials) {
    select(item);
    press(_player, {"upgBtn"});
    for (const EqpPtr& material : materials) tapCell(material);
    press(_player, {"upgProcBtn"});
    expectMessage(_player, std::nullopt);
    sitThroughReveal(_player);
    _diary.note(Deed::Enhance);
}

void Outfitter::sell(const EqpPtr& item) {
    select(item);
    _player.tap("sellBtn");
    confirm(_player, Msg::SellEqpConfirm);
    _diary.note(Deed::Sell);
}

void Outfitter::select(const EqpPtr& item) {
    const std::string_view list = rules::keyOf(item->inventory());
    _player.tap(fmt::format("{}Tab", list)).tap(fmt::format("{}Fil{}", list, rules::letterOf(item->type())));
    tapCell(item);
}

void Outfitter::tapCell(const EqpPtr& item) {
    // The drags go only down the list, so an item above the present position is not found.
    for (int scrolls = 0; scrolls < MOST_SCROLLS; ++scrolls) {
        for (const GameEqpSlot* cell : filledCells()) {
            // A cell can hold the item and still be out of reach; then the list is dragged
            // further.
            if (cell->eqpData() != item || !reachablePoint(*cell)) continue;
            _player.tap(*cell).wait(GLANCE);
            return;
        }
        _player.drag(SCROLL_FROM, SCROLL_TO, 1s).wait(GLANCE);
    }
    throw std::runtime_error(item->code().text() + " is not in the list");
}

}  // namespace test
