/*
 * Forwards the quest book's calls to the game's current screen state, its popups and the sound
 * player. It keeps no state but a reference to the game, which must outlive it.
 */
#include "game/QuestReporter.h"

#include "game/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/screens/InGame.h"
#include "game/ui/PopMsg.h"
#include "game/ui/TopMsgBar.h"

namespace game {

bool QuestReporter::isInBattle() const {
    return _game.getNowScreen() == Screen::Battle;
}

void QuestReporter::showQuestToast(const std::string& text) {
    _game.showCustomPopup<TopMsgBar>(TopMsgBar::Toast{TopMsgBar::DESC_QUEST, text});
}

void QuestReporter::updateQuestNewMark() {
    _game.getScreen<InGame>().updateQuestNewMark();
}

void QuestReporter::showClaimRefusal(ClaimRefusal refusal) {
    // In the order of `ClaimRefusal`.
    constexpr Msg MESSAGES[] = {Msg::QuestRewardNotBattle, Msg::MaxSlotNum, Msg::BuyEqpNotEnoughtSlot,
                                Msg::BuyWeaNotEnoughtSlot};
    // The index is unchecked: a new `ClaimRefusal` needs its message at the same position, or this
    // reads the wrong entry or past the end.
    showMessage(MESSAGES[static_cast<std::size_t>(refusal)]);
}

void QuestReporter::playRewardSound() {
    playSound(SOUND_DEV_UPG);
}

}  // namespace game
