/*
 * Enters a battle with the tutorial flag set and no pilot chosen, kills a monster and leaves. The
 * fight must run as PLAY_TUTO with the first pilot's picture, and gold, experience, the damage
 * record and the checkpoint must stay untouched.
 */
#include "BattleTest.h"

namespace test {
namespace {

using namespace game;

TEST(TutorialFight, ShowsTheFirstPilotPaysNothingAndWritesNoCheckpoint) {
    Player player = Player::inLobby();
    data().tuto = true;
    data().setUserChar(DataMgr::NO_CHAR);
    BattleVisit& battle = battleOf(player.enterBattle());
    EXPECT_EQ(battle.state.playStatus, PLAY_TUTO);
    EXPECT_EQ(battle.scene->spCharImg->currentFrame(), 0);

    const MonAni& monster = faceOnly(player, M1, 100);
    while (monster.sta() > 0) battle.chkRaukAttack();
    player.game().getScreen<InBattle>().gotoGame();
    EXPECT_EQ(data().getGold(), 1000);
    EXPECT_EQ(data().getExp(), 0);
    EXPECT_EQ(data().myMaxDamage, 0);
    EXPECT_FALSE(SaveMgr::getInstance().isBattleLocal());
}

}  // namespace
}  // namespace test
