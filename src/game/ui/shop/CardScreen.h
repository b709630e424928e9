#pragma once

#include "game/Prelude.h"
#include "game/ui/shop/CardStrip.h"

namespace game {

/// What the shop and research have in common: a bar of tabs over one strip of cards for each, sliding in and out.
/// It starts hidden, on its first tab.
class CardScreen : public Sprite {
public:
    void hide(bool animated = true);

protected:
    CardScreen();

    /// Appends a tab with the label picture `label`, and returns its empty strip. The button is named `name`.
    CardStrip& addTab(std::string_view name, std::string_view label, double labelX);
    Button& tabButton(std::size_t tab) const { return *_tabs.at(tab).button; }
    CardStrip& strip(std::size_t tab) const { return *_tabs.at(tab).strip; }
    std::size_t selectedTab() const { return _selected; }

    void open(std::size_t tab);
    void select(std::size_t tab);
    /// Shows a card's new level, with sparks and a jingle.
    void showUpgrade(std::size_t tab, std::size_t idx);

    /// The tab is about to be seen.
    virtual void refreshTab(std::size_t tab) = 0;
    /// A card of the selected tab was tapped.
    virtual void tapCard(int idx) = 0;

private:
    struct Tab {
        std::shared_ptr<Button> button;
        std::shared_ptr<CardStrip> strip;
    };

    void initEvent();

    std::shared_ptr<Sprite> _tabSp, _slotSp;
    std::vector<Tab> _tabs;
    std::size_t _selected = 0;
    /// The present opening or closing, with the input that an opening arms. Each ends the one before.
    Scope _phase;
    Scope _stripInput;
};

}  // namespace game
