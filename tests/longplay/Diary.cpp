/*
 * Counts the bot's deeds and follows its progress, and puts both into a text report. Progress is
 * polled: `noteProgress` compares the best stage with the last one it saw, and a change ends the
 * current wait. Rows are formatted when they are added, from the game's state at that moment,
 * while the totals are worked out when the report is asked for.
 */
#include "Diary.h"

#include "engine/core/Clock.h"
#include "support/GameState.h"

namespace test {
namespace {

using namespace game;

constexpr int STAGES_PER_ROW = 10;
// In the order of `Deed`, whose value is the index. A missing name is no compile error: the last
// entries would just be empty.
constexpr std::array<std::string_view, DEEDS.size()> DEED_NAMES{
    "dashes",         "specials", "heals",          "chests", "ships",      "videos",       "defeats", "time machines",
    "visits to base", "quests",   "chest openings", "draws",  "items worn", "enhancements", "sales",   "research steps",
};

Seconds now() {
    return engine::Clock::getInstance().now();
}

// One duration divided by another is a plain number, so 90 s gives 1.5.
double minutes(Seconds time) {
    return time / 60s;
}

/// Grade and level of each part, such as "B3 C12 - D1 D1".
std::string outfit() {
    std::vector<std::string> parts;
    for (const rules::Part part : rules::PARTS) {
        const EqpPtr& item = data().getEquipped(part);
        parts.push_back(item ? fmt::format("{}{}", rules::letterOf(item->grade()), item->lv()) : "-");
    }
    return fmt::to_string(fmt::join(parts, " "));
}

}  // namespace

void Diary::note(Deed deed) {
    ++_times[rules::indexOf(deed)];
    if (deed != Deed::TimeMachine) return;
    if (!_firstTimeMachine) _firstTimeMachine = now();
    addRow(", time machine");
}

void Diary::noteProgress() {
    if (data().myMaxStage0 == _bestStage) return;
    // Has to come before `_bestStageAt` is moved, since the wait that ends here is measured from
    // the old time.
    _longestStall = longestStall();
    _bestStage = data().myMaxStage0;
    _bestStageAt = now();
    // `_bestStage` counts from 0, so a row is added when stage 11, 21 and so on becomes the best.
    if (_bestStage % STAGES_PER_ROW == 0) addRow("");
}

Seconds Diary::longestStall() const {
    // If the longest finished wait was 300 s and the present one has lasted 400 s, the answer is
    // already 400 s.
    return std::max(_longestStall, now() - _bestStageAt);
}

void Diary::addRow(std::string_view event) {
    _rows += fmt::format("| {:.0f} | {}{} | {} | {} | {} | {} | {} | {} | {} |\n", minutes(now()),
                         data().myNowStage0 + 1, event, data().getRaukLv(), data().raukAtt(), data().raukDef(),
                         data().raukSta(), outfit(), data().getGold(), times(Deed::Lose));
}

std::string Diary::report() const {
    std::vector<std::string> totals;
    for (const Deed deed : DEEDS) totals.push_back(fmt::format("{} {}", times(deed), DEED_NAMES[rules::indexOf(deed)]));
    return fmt::format(
        "| minute | stage | level | attack | defence | stamina | worn | defeats "
        "|\n|---|---|---|---|---|---|---|---|---|\n{}\n"
        "Stage {} and {} scenes in {:.0f} minutes; longest wait for a new best stage {:.0f} minutes.\n{}.\n",
        _rows, _bestStage + 1, _scenes.size(), minutes(now()), minutes(longestStall()), fmt::join(totals, ", "));
}

}  // namespace test
