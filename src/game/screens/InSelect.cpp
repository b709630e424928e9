#include "game/screens/InSelect.h"

#include "game/Game.h"

namespace game {

void InSelect::initialize() {}
void InSelect::disposeTemporarily() {}
void InSelect::afterAni() {}
struct InSelect::Visit {};
InSelect::InSelect(Game& game) : _game(game) {
    setVisible(false);
}
InSelect::~InSelect() = default;

}  // namespace game
