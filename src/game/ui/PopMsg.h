#pragma once

#include <deque>

#include "game/Prelude.h"
#include "game/ui/Msg.h"

namespace game {

class Game;
class SmallPopup;

/// The one modal message box, through which every error, confirmation and notice reaches the player.
class PopMsg : public Singleton<PopMsg> {
public:
    /// Draws the box, hidden, on top of what `game` holds so far.
    void setGame(Game& game);

    /// Shows a message at once. One that is on screen is replaced, unanswered.
    void init(Msg id, MsgData data = {});
    /// Shows a message once those before it are closed.
    void reinit(Msg id, MsgData data = {});
    /// Closes the box and shows the next waiting message, if any.
    void destroy();
    /// The message on screen.
    std::optional<Msg> shown() const { return _type; }

    /// The busy spinner.
    void showLoading();
    void hideLoading();

private:
    Game* _game = nullptr;
    std::optional<Msg> _type;
    MsgData _data;
    std::deque<std::pair<Msg, MsgData>> _nextPopData;

    std::shared_ptr<SmallPopup> _box;
    std::shared_ptr<TextField> _body;
    std::shared_ptr<Button> _okBtn, _cancelBtn;
    Scope _scope;
};

/// Shows a message at once.
inline void showMessage(Msg id, MsgData data = {}) {
    PopMsg::getInstance().init(id, std::move(data));
}

}  // namespace game
