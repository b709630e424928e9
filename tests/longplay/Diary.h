#pragma once

#include <set>

#include "game/Prelude.h"
#include "rules/Enums.h"

namespace test {

/// What the bot does that is worth counting.
enum class Deed {
    Dash,
    Special,
    Heal,
    PickUpChest,
    TakeShip,
    WatchVideo,
    Lose,
    TimeMachine,
    VisitBase,
    Claim,
    OpenChests,
    Draw,
    Equip,
    Enhance,
    Sell,
    Research,
};
inline constexpr auto DEEDS = rules::allOf<Deed, rules::indexOf(Deed::Research) + 1>();

/// The record of one run of the bot, on the game's clock.
class Diary {
public:
    void note(Deed deed);
    void noteScene(int quest) { _scenes.insert(quest); }
    /// Looks at the best stage, and adds a row to the curve at every tenth.
    void noteProgress();

    int times(Deed deed) const { return _times[rules::indexOf(deed)]; }
    const std::set<int>& scenes() const { return _scenes; }
    std::optional<game::Seconds> firstTimeMachine() const { return _firstTimeMachine; }
    /// The longest wait for a new best stage, the present one included.
    game::Seconds longestStall() const;

    /// The curve as a Markdown table, and the totals.
    std::string report() const;

private:
    void addRow(std::string_view event);

    std::array<int, DEEDS.size()> _times{};
    std::set<int> _scenes;
    std::optional<game::Seconds> _firstTimeMachine;
    int _bestStage = 0;
    game::Seconds _bestStageAt{};
    game::Seconds _longestStall{};
    std::string _rows;
};

}  // namespace test
