#pragma once

#include "game/Prelude.h"
#include "rules/Equipment.h"

namespace game {

/// What the line above the stat panels tells the player to do.
enum class EqpHint { DESC_NONE, DESC_UPG, DESC_EQP, DESC_USED };

/// What slides in at the left of the equipment screen: the armour and weapon tabs, and the hint line.
class EqpMenu : public Sprite {
public:
    EqpMenu();

    Button& tab(rules::Inventory inventory) const { return *_tabs[rules::indexOf(inventory)].button; }
    void setActiveTab(rules::Inventory inventory);
    /// Marks each tab whose list holds an unseen item.
    void updateNewMarks();
    void showHint(EqpHint hint, std::string_view extraHtml);

private:
    struct Tab {
        std::shared_ptr<Button> button;
        std::shared_ptr<MovieClip> newMark;
    };

    std::array<Tab, 2> _tabs;
    std::shared_ptr<Sprite> _hintLine;
    std::shared_ptr<TextField> _hint;
    Scope _scope;
};

}  // namespace game
