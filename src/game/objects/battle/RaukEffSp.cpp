/*
 * Plays the unit's battle effects on a fixed set of skeletons, all fetched up front. An effect is
 * looked up in a table that names its skeleton and animation; the skeleton joins the layer and the
 * clock when it starts, and leaves both when it completes. The aura alone goes on, choosing its
 * look anew after each pass from the buffs then running. When the Timema effect completes, the
 * coin boxes are hidden and the navigation event goes out.
 */
#include "game/objects/battle/RaukEffSp.h"

#include "game/events/NavigationEvent.h"
#include "game/gameManager/AniMgr.h"
#include "game/gameManager/BuffMgr.h"
#include "game/objects/battle/BattleHost.h"

namespace game {
namespace {

using enum RaukEffSp::Player;

struct PlayerRow {
    std::string_view skeleton;
    double scale;
    Point at;
    /// Otherwise it plays at normal speed, also through a pause.
    bool battleTime;
};

/// In the order of `RaukEffSp::Player`.
constexpr PlayerRow PLAYERS[PLAYER_COUNT] = {
    {"BattleEffHit", 0.6, {120, -80}, true},      {"BattleEffHit", 0.6, {-20, -80}, false},
    {"BattleEffEnergyBuff", 0.6, {0, 0}, true},   {"BattleEffSkillStart", 0.6, {0, 0}, false},
    {"BattleEffSkillPowerup", 1, {-30, 0}, true}, {"BattleEffSkillSpeedup", 1, {-30, 0}, true},
    {"BattleEffItemStart", 0.8, {-30, 0}, true},  {"BattleEffSkillBuff", 0.8, {-10, 0}, true},
    {"BattleEffTimemachine", 0.6, {0, 0}, false},
};

// Effects that share a player replace one another: ExpUp cuts off a GoldUp that is still playing.
struct EffectRow {
    RaukEffSp::Player player;
    std::string_view animation;
};

/// In the order of `RaukEffect`, up to the aura.
constexpr EffectRow EFFECTS[] = {
    {Attack, "play_01"},    {Attack, "play_02"},    {Damage, "play_01"},    {Super, "play_01"},
    {Timema, "play_01"},    {Energy, "play_01"},    {Energy, "play_02"},    {Powerup, "play_01"},
    {Defenceup, "play_01"}, {ItemStart, "play_03"}, {ItemStart, "play_03"}, {ItemStart, "play_04"},
    {ItemStart, "play_04"},
};
// It catches a missing or extra row, but not rows in the wrong order.
static_assert(std::size(EFFECTS) == rules::indexOf(RaukEffect::BuffAni));

/// The aura's look for the buffs that run now.
std::optional<std::string_view> auraAnimation() {
    const BuffMgr& buffs = BuffMgr::getInstance();
    const bool defence = buffs.isRunning(Buff::BUFF_DEF);
    if (buffs.isRunning(Buff::BUFF_ATT)) return defence ? "play_03" : "play_02";
    if (defence) return "play_01";
    return std::nullopt;
}

}  // namespace

RaukEffSp::RaukEffSp(const DisplayObject& rauk, BattleHost& inBattle) : _rauk(rauk), _inBattle(inBattle) {
    setTouchable(false);
    for (const Player player : rules::allOf<Player, PLAYER_COUNT>()) {
        const PlayerRow& row = PLAYERS[player];
        const auto& skeleton = _players[player] = AniMgr::getInstance().getBattleAni(row.skeleton);
        // The negative scale turns the spark of a monster's blow the other way round.
        skeleton->setScale(player == Damage ? -row.scale : row.scale, row.scale);
        skeleton->setPosition(row.at);
        skeleton->onComplete.connect(_scope, [this, player](const std::string&) { onEnd(player); });
    }
}

void RaukEffSp::ani(RaukEffect effect) {
    if (effect != RaukEffect::BuffAni) {
        const auto [player, animation] = EFFECTS[rules::indexOf(effect)];
        play(player, animation);
    } else if (!_players[ItemBuff]->parent()) {
        // An aura already on show is left to onEnd, which changes its look. With no buff running,
        // the fallback plays once and then goes.
        play(ItemBuff, auraAnimation().value_or("play_01"));
    }
}

void RaukEffSp::play(Player player, std::string_view animation) {
    const auto& skeleton = _players[player];
    const bool spark = player == Attack || player == Damage;
    if (!skeleton->parent()) _scope.animate(*skeleton);
    if (spark)
        addChildAt(skeleton, 0);
    else
        addChild(skeleton);
    skeleton->setAnimation(animation, false);
}

void RaukEffSp::onEnd(Player player) {
    SkeletonAnimation& skeleton = *_players[player];
    // The aura's passes do not loop by themselves, so a buff that ends midway keeps its look until
    // the pass is over.
    if (const auto next = auraAnimation(); next && player == ItemBuff) return skeleton.setAnimation(*next, false);

    skeleton.leaveClock();
    skeleton.removeFromParent();
    if (player != Timema) return;
    _inBattle.hideAllCoinBox();
    dispatch(NavigationEvent(NavigationEvent::battleToGame));
}

void RaukEffSp::setSpeedMul(double speedMul) {
    // Kept so that continueGame can restore it after a pause has set the scale to 0.
    _speedMul = speedMul;
    setTimeScale(speedMul);
}

void RaukEffSp::setTimeScale(double scale) {
    for (std::size_t i = 0; i < _players.size(); ++i)
        if (PLAYERS[i].battleTime) _players[i]->setTimeScale(scale);
}

}  // namespace game
