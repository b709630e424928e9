/*
 * Opens the card menus of the lobby and reads or taps single cards in them. Cards are found by
 * their number, and their parts by name. Since several cards use the same names, a part is
 * accepted only if the card is among its owners.
 */
#include "support/Cards.h"

#include "game/Main.h"
#include "game/objects/NumObj.h"

namespace test {
namespace {

using namespace game;

Player& open(Player& player, std::string_view menuButton, std::string_view tabButton) {
    // The menu button is tapped only when the tab is not showing, so the function also works with
    // the menu already open.
    if (!player.find(tabButton)) player.tap(menuButton).wait(1s);
    return player.tap(tabButton);
}

/// The part of that name, if the card shows it.
template <class T = DisplayObject>
const T* partOf(const Player& player, const DisplayObject& card, std::string_view name) {
    for (const DisplayObject* part : player.findAll(name))
        for (const DisplayObject* owner = part; owner; owner = owner->parent())
            if (owner == &card) return dynamic_cast<const T*>(part);
    return nullptr;
}

}  // namespace

Player& openTab(Player& player, ShopTab tab) {
    // The order must be that of ShopTab, whose index picks the name.
    constexpr std::array TABS{"drawETab", "drawWTab", "itemTab", "goldTab", "freeTab"};
    return open(player, "shopBtn", TABS[rules::indexOf(tab)]);
}

Player& openTab(Player& player, DevTab tab) {
    return open(player, "upgradeBtn", tab == DevTab::SELECT_RAUK ? "raukTab" : "upgTab");
}

DisplayObject& card(const Player& player, int idx) {
    if (DisplayObject* found = player.find(fmt::format("card{}", idx))) return *found;
    throw std::runtime_error(fmt::format("no card {} is showing", idx));
}

Player& tapCard(Player& player, int idx) {
    const DisplayObject& wanted = card(player, idx);
    const Point middle = wanted.boundsIn(nullptr).center();
    // A card beyond the edge is dragged to the centre by its distance from it. With the centre at
    // 640 and the card at 1500, the grip moves from 640 to -220.
    if (middle.x < 0 || middle.x > Main::STAGE_WIDTH) {
        const Point grip{Main::STAGE_CENTER_X, middle.y};
        player.drag(grip, {2 * grip.x - middle.x, grip.y}, 3s).wait(2s);
    }
    return player.tap(wanted);
}

// Puts the card into one line for comparison. Title "Meat", info "x10" and "fresh" on two rows, a
// price of 50 and the icon's frame 0 give "Meat | x10: fresh | 50 gold".
std::string readCard(const Player& player, int idx) {
    const DisplayObject& shown = card(player, idx);
    std::string info = partOf<TextField>(player, shown, "info")->text();
    // Replaces the first line break alone; later ones stay in the text.
    if (const std::size_t lineEnd = info.find('\n'); lineEnd != std::string::npos) info.replace(lineEnd, 1, ": ");

    std::string reading = fmt::format("{} | {} |", partOf<TextField>(player, shown, "title")->text(), info);
    if (partOf(player, shown, "maxTxt")) reading += " MAX";
    if (const auto* price = partOf<NumObj>(player, shown, "price")) reading += fmt::format(" {}", price->num());
    if (partOf(player, shown, "freeDrawTxt")) reading += " free";
    // The icon's frame picks the currency, and a frame above 2 throws.
    if (const auto* icon = partOf<MovieClip>(player, shown, "priceIcon"))
        reading += std::array{" gold", " energy", " jewels"}.at(icon->currentFrame());
    return reading;
}

}  // namespace test
