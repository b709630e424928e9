#pragma once

#include "game/Prelude.h"

namespace game {

class InBattle;
class Veil;

/// What the pause and game-over panels share: the veil, the way back to the lobby and the time machine's offer.
class BattlePanel : public Sprite {
public:
    /// Opens the panel.
    virtual void init();
    /// Closes it, and brings the bottom banner back even if it was not open.
    void hide();
    void destroy() { hide(); }

protected:
    struct Look {
        std::string_view title;
        /// The button that goes on playing.
        std::string_view playBtn;
        /// What parts the English offer of the time machine after "go back to": a space or a line break.
        std::string_view offerGap;
        Rect descriptionBox;
        bool shrinkDescription = false;
    };

    BattlePanel(InBattle& battle, const Look& look);

    virtual void playOn() = 0;
    virtual void offerTimeMachine();
    InBattle& battle() const { return _battle; }
    /// Ends when the panel closes.
    Scope& whileOpen() { return _whileOpen; }

private:
    void describeTimeMachine();
    void updateBanner();

    InBattle& _battle;
    std::string_view _offerGap;
    std::shared_ptr<Veil> _veil;
    std::shared_ptr<Button> _returnBtn, _playBtn, _timeMaBtn;
    std::shared_ptr<Image> _timeMaLocked;
    std::shared_ptr<TextField> _description;
    bool _bannerShown = false;
    Scope _whileOpen;
};

}  // namespace game
