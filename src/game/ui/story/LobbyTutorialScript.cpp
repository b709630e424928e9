/*
 * Holds the lobby's lesson, which leads from the shop to the equipment screen and back, as steps
 * for `PopTalk`. The actions here switch the lobby's interface and start the reveal and the
 * equipping. Steps about the armour depend on `ownsArmour`, while the two that return to the main
 * interface have no condition. An account without armour therefore goes from the draw straight
 * back to the main interface.
 */
#include "game/Game.h"
#include "game/gameManager/EqpMgr.h"
#include "game/screens/InGame.h"
#include "game/ui/equipment/GameEqpInter.h"
#include "game/ui/equipment/GameEqpSc.h"
#include "game/ui/lobby/TopInter.h"
#include "game/ui/story/PopTalk.h"
#include "game/ui/story/Tutorials.h"

namespace game {
namespace {

using enum Mood;
using enum Speaker;
using enum LobbyInterface;

// As a template, each interface gives a plain function that can serve as a step's action.
template <LobbyInterface INTERFACE>
void open(Game& game) {
    game.getScreen<InGame>().setInterface(INTERFACE);
}

// Passed to the steps as a function, so it is asked when a step is reached and not when the list
// is built.
bool ownsArmour() {
    return !EqpMgr::getInstance().getEqpDataAll().empty();
}

/// Only for show: the account has owned this item from the start.
void revealArmour(Game& game) {
    // `front()` needs at least one item, so the step that runs this must keep its `ownsArmour`
    // condition.
    game.getScreen<InGame>().buyAfterEqp({rules::SLOT_EQP, rules::Currency::Gold},
                                         {EqpMgr::getInstance().getEqpDataAll().front()->idx()});
}

// Also runs when nothing was revealed, and then it is the step that leaves the shop.
void endReveal(Game& game) {
    game.getScreen<InGame>().hideLightMask();
    open<INTER_MAIN>(game);
}

void beginEquipping(Game& game) {
    // The dialogue lies over the lobby and would take the drag meant for the equipment screen.
    // `PopTalk` makes itself touchable again when it enters the next step.
    game.getCustomPopup<PopTalk>().setTouchable(false);
    game.getScreen<InGame>().getEqpInter().getEqpSc().tutoSelectEqp();
}

void endEquipping(Game& game) {
    game.getCustomPopup<TopInter>().setTouchable(true);
    open<INTER_MAIN>(game);
}

}  // namespace

// The skip button is hidden during the reveal, and again from the first slot until the armour is
// on, so the player can't leave halfway through either.
const TalkSteps& lobbyTutorial() {
    // clang-format off
    static const TalkSteps STEPS{
        say(VAV, Happy,
            {"식은 죽 먹기였어! 이대로 외계인을 싹 쓸어버리고 저녁 먹기 전에 돌아오자고.",
             "Easiest mission ever! At this rate I'll wipe out every last alien before dinner.",
             "楽勝だったな！この調子なら、晩メシまでにエイリアンを全滅できるぜ。"}).showSkip(),
        say(REDE, Serious,
            {"방심하지 마. 방금 그건 정찰병이야. 숲 너머엔 훨씬 큰 녀석들이 있어.",
             "Don't get careless. Those were scouts. They come a lot bigger beyond the forest.",
             "油断しないで。今のはただの偵察よ。森の奥にはもっと大きいのがいるわ。"}),
        say(REDE,
            {"펠라고른도 더 강해져야 해. 상점에 새 장비를 보러 갈까?",
             "Pelagorn has to get stronger too. Shall we see what new equipment the Shop has?",
             "ペラゴルンももっと強くしなきゃ。ショップへ新しい装備を見に行かない？"}),
        pointAt(PointerTarget::Shop),
        pointAt(PointerTarget::ArmourDraw).does(open<INTER_SHOP>),
        handOver(revealArmour).hideSkip().onlyIf(ownsArmour),
        say(REDE, Happy,
            {"갑옷이다! 이걸 입히면 더 강해질 거야. 바로 장착해 보자. 장비 화면에서 고른 다음 펠라고른에게 끌어다 놓으면 돼.",
             "Armor! That will make us stronger. Let's put it on: pick it in Equipment, then drag it onto Pelagorn.",
             "鎧だわ！これでもっと強くなれる。装備画面で選んで、ペラゴルンまでドラッグしてみて。"}).showSkip().onlyIf(ownsArmour),
        pauseFor(1s).does(endReveal),

        pointAt(PointerTarget::Equipment).onlyIf(ownsArmour),
        pauseFor(0.5s).does(open<INTER_EQP>).onlyIf(ownsArmour),
        pointAt(PointerTarget::FirstSlot).hideSkip().onlyIf(ownsArmour),
        handOver(beginEquipping).onlyIf(ownsArmour),
        say(REDE,
            {"갑옷 하나로도 공격력이 쑥 올라! 다른 갑옷과 무기도 도움이 되니까 상점에 자주 들르자.",
             "One piece of armor, and up goes our attack! Other armor and weapons help too, so visit the Shop often.",
             "鎧ひとつで攻撃力アップ！ほかの鎧や武器も役に立つから、ショップはこまめにのぞいてね。"}).showSkip().does(endEquipping),
        say(VAV,
            {"좋았어, 다음 구역으로 가자! 그런데… 조종석엔 누가 앉지?",
             "All right, on to the next area! So... which of us gets the pilot's seat?",
             "よーし、次のエリアへ出発だ！で…操縦席にはどっちが座る？"}).hideSkip(),
    };
    // clang-format on
    return STEPS;
}

void leaveLobbyTutorial(Game& game) {
    // A skip can end the lesson before `endEquipping` has run, so the top bar has to be given its
    // touch back here too.
    game.getCustomPopup<TopInter>().setTouchable(true);
    game.dispatch(NavigationEvent(NavigationEvent::gameToSelect));
}

}  // namespace game
