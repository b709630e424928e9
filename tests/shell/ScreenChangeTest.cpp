#include "game/Assets.h"
#include "game/screens/InBattle.h"
#include "game/screens/InGame.h"
#include "game/ui/InterLoading.h"
#include "game/ui/LoadingTips.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game;

TEST(ScreenChange, CoversThenReleasesThenLoadsAndIgnoresASecondRequest) {
    Player player = Player::inLobby();
    Game& game = player.game();
    game.dispatch(NavigationEvent(NavigationEvent::gameToBattle));
    EXPECT_FALSE(player.canTap("startBtn"));
    EXPECT_TRUE(player.wait(0.15s).game().getScreen<InGame>().visible());

    game.dispatch(NavigationEvent(NavigationEvent::gameToSelect));
    EXPECT_TRUE(player.wait(0.1s).sees("5%"));
    EXPECT_FALSE(game.getScreen<InGame>().visible() || Assets::isLoaded(Assets::Atlas::Game));
    game.gotoIntro();
    EXPECT_EQ(player.wait(0.2s).game().getNowScreen(), Screen::Game);
    EXPECT_EQ(player.wait(0.1s).game().getNowScreen(), Screen::Battle);

    // Neither of these has anything to do in a battle.
    player.waitForScreen(Screen::Battle);
    game.gotoIntro();
    game.backChangeScreen();
    EXPECT_FALSE(game.isChangingScreen());
    EXPECT_TRUE(player.wait(1s).game().getScreen<InBattle>().visible());
}

TEST(ScreenChange, AnOverlayShownDuringItsFadeOutStays) {
    Player player = Player::atLaunch();
    Game& game = player.wait(2s).game();
    const InterLoading& overlay = game.getCustomPopup<InterLoading>();
    game.showInterload();
    game.setLoadingPer(100);
    game.hideInterload();
    player.wait(0.1s);
    EXPECT_LT(overlay.alpha(), 1);

    game.showInterload();
    EXPECT_FALSE(player.wait(1s).sees("100%"));
    EXPECT_TRUE(overlay.visible() && overlay.alpha() == 1);
    game.hideInterload();
    player.wait(0.15s);
    EXPECT_FALSE(overlay.visible());
}

TEST(ScreenChange, TheSpinnerBlocksTouchesAndDoesNotNest) {
    Player player = Player::atLaunch();
    Game& game = player.wait(6s).game();
    game.showMk();
    game.showMk();
    EXPECT_FALSE(player.canTap("newBtn"));
    game.hideMk();
    EXPECT_TRUE(player.canTap("newBtn"));
}

TEST(ScreenChange, EveryTipFitsItsPlateInReadableLetters) {
    for (const Lang lang : {Lang::Ko, Lang::En, Lang::Ja}) {
        Player player = Player::atLaunch({.lang = lang});
        player.wait(2s).game().showInterload();
        auto& field = shown<TextField>(player, "tipTxt");
        for (const Text& tip : LOADING_TIPS) {
            field.setText(tip.get());
            EXPECT_FALSE(tip.get().empty() || field.layout().overflows) << tip.get();
            EXPECT_GE(field.layout().fontSize, 15) << tip.get();
        }
    }
}

}  // namespace
}  // namespace test
