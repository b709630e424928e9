#include "game/ui/PopMsg.h"
namespace game {
PopMsg::PopMsg() = default;
void PopMsg::setGame(Game& game) {
    _game = &game;
}
void PopMsg::init(Msg id, MsgData data) {
    _type = id;
    _data = std::move(data);
}
void PopMsg::reinit(Msg id, MsgData data) {
    init(id, std::move(data));
}
void PopMsg::destroy() {
    _type.reset();
}
void PopMsg::showLoading() {}
void PopMsg::hideLoading() {}
}  // namespace game
