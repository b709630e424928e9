#pragma once

#include "game/Prelude.h"

namespace game {

/// The lobby's main menu: two columns of buttons that slide in from the sides, with their marks.
class LobbyMenus : public Sprite {
public:
    enum class Choice { Research, Equipment, Shop, Start, Special, Free, Quest, Ads };

    /// Starts out empty, with both columns out of sight.
    LobbyMenus();
    void addLeft();
    void addRight();

    /// The buttons are live from the end of the one slide to the start of the other.
    void slideIn();
    void slideOut();
    Signal<Choice> onChoice;

    /// Counted from 0.
    void setStage(int stage);
    void showAdsButton(bool shown) { _adsBtn->setVisible(shown); }
    void showNewMarks(bool equipment, bool shop);
    void showQuestMark(bool shown);

private:
    struct Layout;

    Button& addMenuButton(Sprite& column, const Layout& layout);
    std::shared_ptr<MovieClip> markButton(Button& button);
    void addStartButton();
    void choose(Choice choice);

    std::shared_ptr<Sprite> _left, _right;
    std::shared_ptr<MovieClip> _eqpNewMark, _shopNewMark, _adsBtn;
    std::shared_ptr<Image> _questMark;
    std::shared_ptr<TextField> _stageLabel;
    Scope _scope, _sliding, _questPulse;
};

}  // namespace game
