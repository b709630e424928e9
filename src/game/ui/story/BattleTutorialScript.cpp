/*
 * Holds the first battle's lesson as a list of steps that mixes talk, pointers at the controls and
 * cues to the battle screen. `PopTalk` plays the rows in order, and a row's action runs as the row
 * is entered. The order therefore matters: a cue has to follow the line that explains it, and the
 * unit must be sent in before the first cue. The functions here reach for `InBattle`, so that
 * screen has to exist while the lesson plays.
 */
#include "game/Game.h"
#include "game/screens/InBattle.h"
#include "game/ui/story/Tutorials.h"

namespace game {
namespace {

using enum Mood;
using enum Speaker;
using enum TalkStep::Backing;

// Taking the cue as a template argument makes each `cue<...>` a plain function of `Game`, which is
// the form a step's action needs.
template <TutoCue CUE>
void cue(Game& game) {
    game.getScreen<InBattle>().storyAct(CUE);
}

// Runs at the start of the two-second fade that closes the opening talk, so the stage is set up
// before the first cue is given.
void sendUnitIn(Game& game) {
    game.getScreen<InBattle>().initStageInter();
}

}  // namespace

// The list is built on the first call and shared afterwards. `PopTalk` copies it, so playing it
// leaves this one unchanged. In the opening caption, the delay of 2s means that a touch counts
// only after two seconds.
const TalkSteps& battleTutorial() {
    // clang-format off
    static const TalkSteps STEPS{
        {.advance = TalkStep::Advance::Touch, .delay = 2s,
         .caption = Text{"그로부터 석 달 뒤…", "Three months later...", "それから三か月後…"}, .backing = Black},
        pauseFor(1s).over(Fading),
        say(Hq,
            {"여기는 사령부. 브론탁 펠라고른, 응답하라. 제7구역 숲에서 신고된 외계인은 찾았나?",
             "HQ to Brontak unit Pelagorn. Have you found the alien reported in the Sector 7 forest?",
             "こちら司令部。ブロンタク「ペラゴルン」、応答せよ。第7区の森で通報のあったエイリアンは見つかったか？"}).showSkip(),
        say(VAV, Serious,
            {"아직입니다. 나무, 버섯, 그리고 아까 본 것 같은 나무뿐이에요.",
             "Not yet. Just trees, mushrooms, and one tree that's starting to look familiar.",
             "まだです。木と、キノコと、さっきも見た気がする木だけです。"}),
        say(REDE, Serious,
            {"세 번째 보는 나무니까. 누가 지름길이라면서 왼쪽으로 꺾었더라?",
             "That's because we've passed it three times. Who said turning left was a shortcut?",
             "その木、三回目だもの。「近道だ」って左に曲がったのは誰だっけ？"}).touchAfter(1.5s),
        say(VAV, Sad, {"으으윽…", "Grrngh...", "ぐぬぬ…"}),
        say(Alien, {"무후후후…", "Moo-hoo-hoo-hoo...", "ムフフフフ…"}),
        say(VAV,
            {"목표 발견! 거봐, 지름길 맞잖아! 펠라고른, 출격!",
             "Target spotted! Told you it was a shortcut! Pelagorn, move out!",
             "目標発見！ほら、やっぱり近道だ！ペラゴルン、出撃！"}),
        pauseFor(2s).over(Fading).does(sendUnitIn),

        handOver(cue<TutoCue::SpawnFirst>),
        say(VAV, Serious,
            {"근접형 외계인이군. 이런 조무래기쯤은 펠라고른이 알아서 싸워. 기본 공격과 기관총이면 충분하지!",
             "A close-combat type. Small fry! Pelagorn fights these by itself, with its jaws and machine gun.",
             "接近戦タイプだな。こんなザコなら、ペラゴルンが通常攻撃とマシンガンで勝手に片づけるぜ！"}).touchAfter(2s),
        handOver(cue<TutoCue::Fight>),
        say(VAV, Fierce,
            {"보스가 강력한 공격을 준비하고 있어! 대시로 들이받아서 끊어 버려!",
             "The boss is winding up a big attack! Quick, ram it with a dash to cancel it!",
             "ボスが大技をためてる！ダッシュでぶつかれば止められるぞ！"}).touchAfter(2s),
        pointAt(PointerTarget::Dash),
        handOver(cue<TutoCue::Dash>),
        say(VAV, Fierce,
            {"좋아, 비틀거린다! 지금이야, 필살 공격으로 끝내자!",
             "It's reeling! Now finish it with our special, the Powerful Attack!",
             "よし、ひるんだ！今だ、必殺攻撃で決めろ！"}).touchAfter(2s),
        pointAt(PointerTarget::Special),
        handOver(cue<TutoCue::Special>),

        say(VAV, Happy,
            {"해치웠다! 루시, 근처에 남은 녀석은 없어?",
             "And stay down! Rede, is the area clear?",
             "やったぜ！ルシー、このあたりにまだ敵はいるか？"}),
        say(REDE, Happy,
            {"반응 없음. 잘했어! 기지로 돌아가자. 길 안내는 내가 할게.",
             "All clear. Nice work! Back to base, and this time I'm giving the directions.",
             "反応なし。お見事！基地に戻りましょう。道案内は私がするわ。"}).hideSkip(),
    };
    // clang-format on
    return STEPS;
}

// Called by `PopTalk` both after the last row and when the player skips, so it can't rely on the
// later cues having been given.
void leaveBattleTutorial(Game& game) {
    game.getScreen<InBattle>().gotoGame();
}

}  // namespace game
