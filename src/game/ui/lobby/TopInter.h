#pragma once

#include "game/Prelude.h"
#include "game/gameManager/Wallet.h"

namespace game {

class Game;
class InGame;

/// The lobby's top bar: currencies and chests held, and the ways to the menus, the shop and the panels.
class TopInter : public Sprite, public LobbyTotalsView {
public:
    TopInter(Game& game, InGame& inGame);
    ~TopInter() override;

    /// Builds the bar, hidden, unless it is built.
    void draw();
    /// Frees what `draw` built.
    void destroyTemp();

    /// Each cancels what the other still had to do.
    void show(bool animated);
    void hide(bool animated);
    /// Puts the bar in place with the present totals, and arms it.
    void init();
    void destroyEvent();

    /// Ignored while the bar is hidden.
    void showTotal(rules::Currency currency, int amount, bool animate) override;
    void setBoxNum(int count) override;
    void hideBoxEff();

private:
    using Sprite::draw;
    struct Drawing;

    void arm();

    Game& _game;
    InGame& _inGame;
    std::unique_ptr<Drawing> _drawing;
};

}  // namespace game
