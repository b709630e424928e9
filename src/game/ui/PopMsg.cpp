/*
 * Shows one message at a time in a shared box and passes the player's answer to the action for
 * that message. `_type` is set exactly while a message is up, and so decides whether `reinit`
 * shows or queues. `setGame` has to come first, because it builds the box that `init` and
 * `destroy` use.
 */
#include "game/ui/PopMsg.h"

#include "game/Assets.h"
#include "game/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/SmallPopup.h"
#include "game/objects/Widgets.h"
#include "game/ui/message/MessageActions.h"
#include "game/ui/message/MessageTable.h"

namespace game {
namespace {

constexpr double OK_BESIDE_CANCEL_X = -170;

}  // namespace

void PopMsg::setGame(Game& game) {
    _game = &game;
    _box = game.add<SmallPopup>();
    _box->setName("popMsg");
    _body = addText(*_box, {-160, -60, 320, 120}, {.size = 20, .valign = VAlign::Top, .shrink = true});
    _body->setName("bodyTxt");
    _okBtn = addWordButton(*_box, Assets::getPopupCommon(), "okBtn", SmallPopup::OK_POS);
    _cancelBtn = addWordButton(*_box, Assets::getPopupCommon(), "cancelBtn", {0, SmallPopup::OK_POS.y});

    // An action gets a copy of the values, because it may bring up the next message.
    _okBtn->onTrigger.connect(_scope, [this] {
        if (_type) confirmMessage(*_game, *_type, MsgData(_data));
    });
    _cancelBtn->onTrigger.connect(_scope, [this] {
        if (_type) cancelMessage(*_game, *_type, MsgData(_data));
    });
}

// Leaves the queue alone: if A shows, B waits and C comes through here, C replaces A and B follows
// once C is closed.
void PopMsg::init(Msg id, MsgData data) {
    _type = id;
    _data = std::move(data);

    const Message message = composeMessage(id, _data);
    _box->popIn(0.2s, Ease::CircOut);
    _box->setTitle(message.title);
    _body->setHtml(message.body);
    // OK moves left only when Cancel needs the middle.
    _okBtn->setX(message.withCancel ? OK_BESIDE_CANCEL_X : SmallPopup::OK_POS.x);
    _cancelBtn->setVisible(message.withCancel);
    if (message.warns) SoundMgr::getInstance().playCSound(SoundMgr::C_WARN);
}

void PopMsg::reinit(Msg id, MsgData data) {
    if (_type) {
        _nextPopData.emplace_back(id, std::move(data));
    } else {
        init(id, std::move(data));
    }
}

void PopMsg::destroy() {
    // Cleared before the next message is taken, so with an empty queue the buttons do nothing and
    // `reinit` shows at once.
    _type.reset();
    _data = {};
    _box->setVisible(false);
    if (_nextPopData.empty()) return;
    auto [id, data] = std::move(_nextPopData.front());
    _nextPopData.pop_front();
    init(id, std::move(data));
}

void PopMsg::showLoading() {
    if (_game) _game->showMk();
}

void PopMsg::hideLoading() {
    if (_game) _game->hideMk();
}

}  // namespace game
