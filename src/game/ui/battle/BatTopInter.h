#pragma once

#include "game/Prelude.h"
#include "game/gameManager/BuffMgr.h"
#include "game/gameManager/Wallet.h"

namespace game {

class BoosterIcon;
class BuffIcon;
class Game;
class InBattle;
class NumObj;
class StageBar;
class StageTitle;

/// The strip along the top of the battle: loot, boxes, buffs, the stage's progress, and the buttons that interrupt it.
class BatTopInter : public Sprite, public BattleTotalsView, public BuffIconsView {
public:
    BatTopInter(InBattle& battle, Game& game);

    /// Slides in, once a visit.
    void init(bool showStageBar = true);
    void destroy();
    /// Arm and disarm the pause and time-machine buttons.
    void initEvent();
    void destroyEvent();

    void showTotal(rules::Currency currency, int amount, bool animate) override;
    void updateBuffIcon(std::span<const Buff> running) override;
    void updateBox(int count);
    /// Offers the time machine if the current stage is far enough.
    void chkTimema();

    void showStageTitle();
    /// The current stage, with no progress.
    void initStageBar();
    void setStageBar(double fraction, bool animate);

private:
    void addCounters();
    void initSideButtons();

    InBattle& _battle;
    Game& _game;
    std::array<std::shared_ptr<NumObj>, rules::CURRENCIES.size()> _totals;
    std::shared_ptr<NumObj> _boxNum;
    std::array<std::shared_ptr<BuffIcon>, BuffMgr::ACTIVE_BUFF_MAX> _buffIcons;
    std::shared_ptr<MovieClip> _timemaBtn;
    std::shared_ptr<Button> _pauseBtn, _questBtn;
    std::shared_ptr<BoosterIcon> _speedBooster, _boxBooster;
    std::shared_ptr<StageTitle> _stageTitle;
    std::shared_ptr<StageBar> _stageBar;

    Scope _scope;
    /// The listeners that last for a stage, and those that last for the visit.
    Scope _stageTaps, _visitTaps;
};

}  // namespace game
