/*
 * Turns dice throws into a setup and brings a player with it to the wanted start. A new install
 * launches with the bare setup and the tutorial replaces the account, while the lobby and the
 * battle get possessions and go through findWayHome first. The draws come from one Dice in a fixed
 * order, so adding, dropping or moving one changes what existing seeds play.
 */
#include "Starts.h"

#include "WayHome.h"
#include "engine/core/Files.h"
#include "rules/Worlds.h"
#include "support/Battle.h"
#include "support/Talk.h"

namespace test {

using namespace game;

namespace {

constexpr Lang LANGUAGES[] = {Lang::Ko, Lang::En, Lang::Ja};
constexpr Size SCREENS[] = {{1280, 720}, {1200, 720}};
constexpr int FORTUNES[] = {0, 300, 50'000, 9'000'000, 2'000'000'000};
constexpr int LAST_STARTING_STAGE = 160;
/// About as many as the two tutorials have together.
constexpr int TUTORIAL_STEPS = 30;

// Every full-screen and video share is 1 and the other chances are high, so ads come often. Only
// eggs.png is written here; the second house ad names lost.png, which this function does not
// create.
service::Config greedyPublisher(Dice& dice, const std::filesystem::path& pictureFolder) {
    engine::replaceFile(pictureFolder / "eggs.png", engine::encodePng(engine::Picture::blank(120, 60)));
    return {.notices = {{"점검 안내", "Maintenance tonight"}, {"<b>이벤트</b>", "<b>Double gold</b> this week"}},
            .ads = {.banner = true,
                    .bannerOnTop = dice.oneIn(4),
                    .screenChangeChance = 0.7,
                    .fullScreenNetworkShare = 1,
                    .videoDisplayShare = 1,
                    .videoNetworkShare = 1,
                    .houseAlertChance = 0.5},
            .houseAds = {{"M1", "market://details?id=eggs", "알", "Eggs", "eggs.png", "eggs.png"},
                         {"M2", "market://details?id=lost", "분실", "Lost", "lost.png", "lost.png"}},
            .otherGames = {{"org.example.eggs", "Eggs", "eggs.png", "eggs.png", "eggs.png"}},
            .pictureFolder = pictureFolder};
}

std::string randomItem(Dice& dice, rules::Part part) {
    return rules::EqpCode{part, dice.pick(rules::GRADES), dice.between(1, 2), dice.between(1, 3)}.text();
}

void addPossessions(Setup& setup, Dice& dice) {
    setup.gold = dice.pick(FORTUNES);
    setup.jewels = dice.pick(FORTUNES);
    setup.energy = dice.pick(FORTUNES);
    // One time in three the stage lies below STAGES_PER_WORLD, otherwise anywhere from 0 to 159.
    setup.stage = dice.below(dice.oneIn(3) ? rules::STAGES_PER_WORLD : LAST_STARTING_STAGE);
    for (const rules::Part part : rules::PARTS) {
        // Each part is worn three times in four and has up to three spares.
        if (!dice.oneIn(4)) setup.worn.push_back(randomItem(dice, part));
        for (int spare = dice.below(4); spare > 0; --spare) setup.items.push_back(randomItem(dice, part));
    }
    // Runs later, when the account is made, and draws from the same dice by reference, so the dice
    // must still be alive then. The single fields are set after makeVeteran so that they have the
    // last word.
    setup.account = [&dice](service::Account& account) {
        if (!dice.oneIn(3)) makeVeteran(account);
        // With their quests open again, the scenes play in battle.
        if (dice.oneIn(2)) account.quests.clear();
        account.pilot = dice.below(2);
        account.meat = dice.below(5);
        account.timeMachineUses = dice.below(3);
        for (int& coupons : account.coupons) coupons = dice.below(3);
        for (int left = dice.between(0, account.chestSlots); left > 0; --left)
            account.chests.push_back(static_cast<rules::Chest>(dice.between(1, 3)));
    };
}

// Takes the setup by value and gives it an account still in the tutorial, with pilot -1, then
// follows up to 29 steps so that play begins somewhere along the way.
Player inTutorial(Setup setup, Dice& dice) {
    setup.account = [](service::Account& account) {
        account.tutorial = true;
        account.pilot = -1;
    };
    Player player = Player::withAccount(setup);
    player.waitForTitle();
    // A message may lie over the title.
    if (player.find("alert")) player.pressBack();
    enterTutorial(player);
    // The choice of pilots ends the walk early, since no script leads on from there.
    for (int left = dice.below(TUTORIAL_STEPS); left > 0 && player.game().getNowScreen() != Screen::Select; --left) {
        player.waitUntil("a tutorial or the pilots", [&] { return talkOf(player).script() || player.find("girl"); });
        if (talkOf(player).script()) followStep(player);
    }
    return player;
}

}  // namespace

Player playerAt(Start start, Dice& dice, const std::filesystem::path& pictureFolder) {
    Setup setup{
        .lang = dice.pick(LANGUAGES), .screen = dice.pick(SCREENS), .seed = std::uint64_t(dice.below(1'000'000))};
    if (dice.oneIn(2)) setup.config = greedyPublisher(dice, pictureFolder);
    // Returns before any possessions are drawn.
    if (start == Start::NewInstall) return Player::atLaunch(setup);
    if (start == Start::Tutorial) return inTutorial(setup, dice);

    addPossessions(setup, dice);
    Player player = Player::withAccount(setup);
    // Gets past whatever the launch puts in front of the menus; a battle is entered from there.
    findWayHome(player);
    if (start == Start::Battle) player.enterBattle();
    return player;
}

}  // namespace test
