#include "game/ui/lobby/TopInter.h"

#include "game/Game.h"

namespace game {

void TopInter::draw() {}
void TopInter::destroyTemp() {}
void TopInter::show(bool) {}
void TopInter::hide(bool) {}
void TopInter::init() {}
void TopInter::destroyEvent() {}
void TopInter::showTotal(rules::Currency, int, bool) {}
void TopInter::setBoxNum(int) {}
void TopInter::hideBoxEff() {}
struct TopInter::Drawing {};
TopInter::TopInter(Game& game, InGame& inGame) : _game(game), _inGame(inGame) {
    setVisible(false);
}
TopInter::~TopInter() = default;

}  // namespace game
