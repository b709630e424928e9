#pragma once

#include "game/Prelude.h"

namespace game {

class BatBotInter;
class BatGameoverInter;
class BatPauseInter;
class BatRaukAni;
class BatTopInter;
class BattleHost;
class BgObj;
class ComboObj;
class DamageSpObj;
class Game;
class InBattle;
class ItemTxtObj;
class RaukEffSp;
class RaukShotLowSp;
class ShakeAllSp;
class WarningObj;
class WeaEffSp;

/// Everything on the battle screen, in its drawing order, and the camera that looks at it. It is built in steps, in
/// the order of the `draw` operations, so that the loading overlay can move in between.
class BattleScene : public Sprite {
public:
    void drawWorld();
    void drawUnit(BattleHost& host);
    void drawEffects(BattleHost& host);
    void drawFloaters();
    void drawTop(InBattle& screen, Game& game);
    void drawPanels(InBattle& screen);

    /// Puts the world back at its start, with the scenery of the current stage.
    void resetCamera();
    /// One step of the camera towards the unit.
    void moveBg(double speedMul);
    /// Moves the world; positive is to the right.
    void scroll(double distance);

    // The world, which shakes and scrolls.
    std::shared_ptr<ShakeAllSp> shakeobjSp;
    std::shared_ptr<Sprite> objSp;
    std::shared_ptr<BgObj> bgObj;
    /// Dims the scenery behind a special skill.
    std::shared_ptr<Quad> bgMk;
    std::shared_ptr<RaukShotLowSp> raukShotLowSp;
    /// The unit, the monsters and their shots, sorted by depth.
    std::shared_ptr<Sprite> charSp;
    std::shared_ptr<BatRaukAni> rauk;
    std::shared_ptr<WeaEffSp> weaEffSp;
    std::shared_ptr<RaukEffSp> raukEffSp;
    std::shared_ptr<Sprite> lifeSp, alertSp, talkSp;
    std::shared_ptr<DamageSpObj> damageSpObj;

    // What stays put on the screen.
    std::shared_ptr<MovieClip> itemShip;
    std::shared_ptr<ComboObj> comboObj;
    std::shared_ptr<MovieClip> spCharImg;
    std::shared_ptr<ItemTxtObj> itemTxtObj;
    std::shared_ptr<BatTopInter> topInter;
    std::shared_ptr<Sprite> coinSp;
    std::shared_ptr<WarningObj> warningObj;
    std::shared_ptr<BatBotInter> botInter;
    std::shared_ptr<BatPauseInter> pauseInter;
    std::shared_ptr<BatGameoverInter> gameoverInter;
    /// Covers the change from one stage to the next.
    std::shared_ptr<Quad> stageMask;

    /// Where the pilot's portrait waits.
    static constexpr double PORTRAIT_HIDDEN_X = -500;
};

}  // namespace game
