#pragma once

#include "game/Prelude.h"

namespace game {

class PopProfile;

/// The controls of the title screen. Which one starts the game depends on what is known of the player's account.
class TitleMenu : public Sprite {
public:
    /// A touch on `background` starts the game of a returning player.
    explicit TitleMenu(DisplayObject& background);

    /// Offers tap-to-start, New Game or Continue, as soon as the service has said which.
    void offerStart();
    /// The account is loaded, and must not be asked for a second time.
    void disarmStart();

private:
    void offerTap();
    void offerButton(Button& button, std::function<void()> action);
    void showExtras();
    void fadeIn(DisplayObject& object);
    void startByTap();

    DisplayObject& _background;
    std::shared_ptr<Image> _notice, _touchTxt;
    std::shared_ptr<Button> _moreBtn, _newBtn, _continueBtn;
    std::shared_ptr<MovieClip> _adsBtn;
    std::shared_ptr<PopProfile> _profile;
    double _pulseAngle = 0;
    Scope _scope;
    Scope _start;
};

}  // namespace game
