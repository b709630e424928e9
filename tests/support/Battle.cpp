/*
 * Helpers that bring a battle into a wanted state and steer it from there. They reach into the
 * battle being played and change its field directly, while waiting is left to the player object,
 * which polls a condition. The reference to the battle is fetched anew on each poll.
 */
#include "support/Battle.h"

namespace test {

using namespace game;

namespace {

constexpr int DEADLY = 1'000'000;

}  // namespace

BattleVisit& battleOf(const Player& player) {
    BattleVisit* visit = player.game().getScreen<InBattle>().visit();
    if (!visit) throw std::runtime_error("no battle is being played");
    return *visit;
}

Player& waitForStatus(Player& player, PlayStatus status, Seconds limit) {
    return player.waitUntil(
        fmt::format("play state {}", static_cast<int>(status)),
        [&] { return battleOf(player).state.playStatus == status; }, limit);
}

Player inFight(const Setup& setup) {
    Player player = Player::inBattle(setup);
    player.waitUntil("the first wave", [&] { return !battleOf(player).field.active().empty(); });
    return player;
}

void makeVeteran(service::Account& account) {
    for (rules::Upgrade upgrade : rules::UPGRADES)
        account.upgradeLevels[rules::indexOf(upgrade)] = rules::upgradeMaxLevel(upgrade);
    // The stories count as seen so that no scene breaks into the battle.
    for (int i = 0; i < rules::QUEST_STORY_NUM; ++i) account.quests[{rules::QUEST_STORY, i}] = rules::QUEST_DONE;
}

MonAni& faceOnly(Player& player, rules::WaveMember member, double distance) {
    BattleVisit& battle = battleOf(player);
    // The field is emptied first, so the front of the active list is the monster made here.
    battle.field.dismissAll();
    battle.field.makeMon(member);
    MonAni& monster = *battle.field.active().front();
    monster.setX(battle.getRauk().x() + distance);
    return monster;
}

void slay(Player& player, MonAni& monster) {
    // Deals exactly the stamina that is left, and skips a monster that has none so that it is not
    // hit again after its death.
    if (monster.sta() > 0) battleOf(player).damageMon(monster, {HitKind::Normal, monster.sta()}, {});
}

void tapNewShip(Player& player) {
    BattleVisit& battle = battleOf(player);
    // A ship already on its way is put away first. The new one is then moved into view, where it
    // can be tapped.
    battle.ship.hideItemShip();
    battle.ship.showItemShip();
    battle.scene->itemShip->setX(400);
    player.tap("airplane");
}

Player& winStage(Player& player) {
    return player.waitUntil("the stage's clear", [&] {
        // The slaying is part of the polled condition, so later waves are met as they come.
        for (MonAni* monster : battleOf(player).field.active()) slay(player, *monster);
        return battleOf(player).state.playStatus == PlayStatus::PLAY_END;
    });
}

// Deals the damage and returns at once; the caller waits for the outcome.
Player& loseStage(Player& player) {
    battleOf(player).getRauk().damageRauk(DEADLY);
    return player;
}

}  // namespace test
