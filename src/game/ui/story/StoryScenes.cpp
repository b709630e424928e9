/*
 * Holds the story's scenes as data: who speaks, with which face, in which words, and the flashes
 * in between. A line comes from `say` and waits for a touch, while a flash comes from one of the
 * small builders at the top and passes on a timer. Each scene function returns its steps in
 * playing order, and the table at the end joins that list to a quest, a world and an opening
 * track. Texts are given in Korean, English and Japanese, in that order. Later scenes quote clues
 * from earlier ones, so wording has to agree across scenes as well as languages.
 */
#include "game/ui/story/Story.h"

// "The Fourth Note". A line has two rows of the box: about 120 letters of English, 70 of Korean or 64 of Japanese.

namespace game {
namespace {

using enum Mood;
using enum Speaker;

// Red goes with the blows that land on Pelagorn, white with Diror's vanishing and Pelagorn's
// answer.
constexpr Color RED = 0xFF0000, WHITE = 0xFFFFFF;

// Builds a step that needs no touch: it has no line, and it goes on by itself after `lasts`. That
// time is separate from `flash.time`, so a step can end while its flash is still running, or hold
// the lit stage for a while after the flash has peaked. The mood stays Usual, which lets
// `portrait` be a speaker who has no faces.
TalkStep effect(Flash flash, Seconds lasts, std::vector<SoundClip> sounds, std::optional<Speaker> portrait = {}) {
    // Designated initialisers must follow the order in which `TalkStep` declares its fields, so a
    // new one has to be slotted in at its place. Fields left out keep their defaults.
    return {.advance = TalkStep::Advance::Timer,
            .delay = lasts,
            .speaker = portrait,
            .flash = flash,
            .sounds = std::move(sounds)};
}

// The flash starts fully lit and sinks to nothing in 0.3s, so it leaves no light for the next step
// to fade out. With a delay of 0s the script moves on at once, and the red dies away under the
// line that follows instead of holding it up.
TalkStep alienCharges() {
    return effect({RED, 1, 0, 0.3s, Ease::CircOut}, 0s, {SOUND_B_ATT_0, SOUND_D_HIT});
}
// The light climbs to full in 0.3s and the step lasts 1s, so the stage stays white for about 0.7s.
// It ends lit, which leaves the fading to the next step. The second `CircIn` replaces the default
// `CircOut` for that fade, so the white lets go slowly at first and then quickly. Diror's portrait
// is set without a line.
TalkStep dirorVanishes() {
    return effect({WHITE, 0, 1, 0.3s, Ease::CircIn, Ease::CircIn}, 1s, {SOUND_MISS_S_1}, DIROR);
}
// The stage is fully red after 0.1s and the step ends at 0.12s, so the peak holds for only about
// 0.02s before the next step fades it with the default easing. This reads as a single blow, unlike
// the long white of `dirorVanishes`.
TalkStep raukStrikes() {
    return effect({RED, 0, 1, 0.1s, Ease::QuadOut}, 0.12s, {SOUND_B_ATT_0, SOUND_D_HIT}, PSYCHIC_RAUK);
}
// Has the timing of `raukStrikes`, but in white and with no portrait, so that the answer mirrors
// the blow. Like that one it ends lit and needs a step after it to fade the light.
TalkStep pelagornAnswers() {
    return effect({WHITE, 0, 1, 0.1s, Ease::QuadOut}, 0.12s, {SOUND_D_ATT_0, SOUND_D_HIT, SOUND_RAUK_CRY0});
}

// clang-format off
TalkSteps sleepless() {
    // The hum on a single note is the clue on which the ending rests. Rede writes it down here,
    // and in `theConfession` Vav reads the note back from the first page of her notebook, so the
    // two wordings have to match in each language. Characters are also named by language: Vav is
    // 레오 in Korean and レオ in Japanese. The three lines become a script of six steps once `stepsOf`
    // has added the curtains and the opening.
    return {
        say(REDE, Serious,
            {"레오, 저 녀석들 눈 좀 봐. 하나같이 새빨개. 대체 얼마나 못 잔 걸까?",
             "Vav, look at their eyes. Bloodshot, every one. When did these aliens last get any sleep?",
             "レオ、あいつらの目を見て。みんな真っ赤よ。いったい何日眠ってないのかしら。"}),
        say(VAV, Serious,
            {"못 자는 건 나도 마찬가지야. 펠라고른이 밤마다 콧노래를 부르거든. 그것도 딱 한 음만.",
             "Join the club. Pelagorn hums in the hangar all night long. One note, over and over.",
             "寝不足ならオレもだよ。ペラゴルンが毎晩ハミングするんだ。しかも、たったひとつの音だけ。"}),
        say(REDE, Surprised,
            {"콧노래? 펠라고른엔 그런 부품이 없는데. …일단 적어 둘게.",
             "Hums? It doesn't have a part that can hum. ...I'm writing that down.",
             "ハミング？そんな部品、ついてないはずだけど。…一応メモしておくわ。"}),
    };
}

// Sets three notes against the one note of `sleepless`, and establishes that the signal leaves
// this planet instead of arriving from space. The closing line does two jobs: it sends the pilots
// past the volcano, where `theDealer` finds them, and its ban on shortcuts is what Rede lifts in
// the very last line of `theFourthNote`. Dropping the ban here would leave that ending without its
// point.
TalkSteps threeNotes() {
    return {
        say(REDE, Serious,
            {"이상한 신호를 잡았어. 사람 귀엔 안 들리는 세 음이 쉬지도 않고 되풀이돼.",
             "I've picked up a signal. Three notes, too low for human ears, repeating without a break.",
             "変な信号を拾ったわ。人には聞こえない三つの音が、休みなく繰り返されてる。"}),
        say(VAV, Happy,
            {"외계인 두목의 명령이겠지. \"다, 부, 숴.\" 딱 세 음이네. 사건 해결!",
             "Orders from the alien boss. \"Smash. The. Planet.\" Three notes. Case closed!",
             "エイリアンの親玉の命令だろ。「こ・わ・せ」。ほら三つだ。事件解決！"}),
        say(REDE, Serious,
            {"그럼 왜 다들 귀를 막고 있겠어? 게다가 우주에서 오는 게 아니야. 이 별에서 나가는 거야.",
             "Then why do they cover their ears? Besides, it isn't coming from space. It's going out from here.",
             "じゃあ、なぜみんな耳をふさぐの？それに宇宙からじゃない。この星から出ているのよ。"}),
        say(VAV,
            {"여기서 누가 놈들을 부르고 있다고? 찾아가서 노크 좀 해 주자. 공룡으로.",
             "Somebody here is calling them? Then let's go knock on some doors. With a dinosaur.",
             "この星の誰かが呼んでるってのか？よし、ドアをノックしに行こうぜ。恐竜でな。"}),
        say(REDE,
            {"신호는 화산 너머로 이어져. 물 챙겨. 지름길은 금지야.",
             "The trail runs past the volcano. Pack water. And no shortcuts.",
             "信号は火山の向こうへ続いてる。水を用意して。近道は禁止よ。"}),
    };
}

// Only the first line is `unnamed`, because Cha-Ming introduces herself in her next one; from
// there on her name may show. Her chatter plants facts that later scenes use: the tune is do, mi,
// sol and never finishes, Pelagorn has a twin, and she denies selling an amplifier that nobody had
// mentioned. `theFortress` quotes that denial and `theConfession` undoes it. Her lines here keep
// the Usual face, as her Sad one is saved for the confession.
TalkSteps theDealer() {
    return {
        say(RURERED,
            {"어머나, 그 꼬리! 그 턱선! 자기들, 이 근사한 고철 얼마면 팔래?",
             "Oh, that tail! That jawline! Darlings, how much do you want for this gorgeous heap of scrap?",
             "あらまあ、そのしっぽ！そのアゴ！ねえアナタたち、このステキな鉄クズ、おいくら？"}).unnamed(),
        say(REDE, Serious,
            {"파는 거 아니에요. 누구세요? 화산에서 귀마개는 왜 하고 있고요?",
             "It's not for sale. Who are you, and why are you wearing earmuffs on a volcano?",
             "売り物じゃありません。あなた誰？どうして火山で耳あてなんか？"}),
        say(RURERED,
            {"챠밍이라고 해. 아홉 은하에서 제일 매력적인 고물상이지. 귀마개는 요즘 최고 인기 상품이고.",
             "Cha-Ming, the most charming junk dealer in nine galaxies. The earmuffs are my best seller.",
             "チャ-ミンよ。九つの銀河でいちばんチャーミングなガラクタ屋。耳あては今の売れ筋なの。"}),
        say(VAV, Surprised,
            {"외계인이잖아! 그럼 너도 그 세 음이 들려?",
             "You're an alien! So you can hear those three notes too?",
             "エイリアンじゃないか！じゃあ、お前にもあの三つの音が聞こえるのか？"}),
        say(RURERED,
            {"들리냐고? 온 은하에 다 들려, 자기야. 이가 덜덜 울릴 만큼.",
             "Hear them? The whole galaxy hears them, darling. In our teeth.",
             "聞こえるかですって？銀河じゅうに響いてるわよ。奥歯がふるえるくらいにね。"}),
        say(RURERED,
            {"도, 미, 솔… 그러곤 다시 처음부터. 끝나지 않는 노래만큼 괴로운 게 또 있을까?",
             "Do, mi, sol... and back to the start. Is there anything crueler than a tune that never finishes?",
             "ド、ミ、ソ…で、また最初から。終わらない歌ほど残酷なものってある？"}),
        say(RURERED,
            {"가엾은 것들은 그 소리를 멈추려고 여기까지 날아온 거야. 도착할 즈음엔 제정신이 아니지만.",
             "Those poor brutes flew all this way to make it stop. By the time they land, they're out of their minds.",
             "あの子たちは音を止めたくて、はるばる飛んできたの。着くころには正気じゃないけどね。"}),
        say(RURERED,
            {"누가 그런 걸 틀었냐고? 글쎄. 거대한 증폭기를 판 적은 절대, 절대로 없어.",
             "Who's playing it? No idea. I certainly never sold anyone an enormous amplifier.",
             "誰が鳴らしてるか？さあねえ。巨大アンプを売った覚えなんて、ぜーんぜんないわ。"}),
        say(RURERED,
            {"어머, 시간 좀 봐! 그 공룡 잘 간수해. 쌍둥이 형보다 훨씬 순하게 생겼네. 안녕~!",
             "Goodness, the time! Do take care of that dinosaur. It has a much sweeter face than its twin. Ta-ta!",
             "あら、もうこんな時間！その子を大事にね。双子の片割れよりずっと優しい顔だわ。じゃあね！"}),
        say(REDE, Surprised,
            {"증폭기 얘긴 묻지도 않았는데. …잠깐, 방금 쌍둥이라고 했어?",
             "We never asked about an amplifier. ...Wait. Did she say twin?",
             "アンプのことなんて聞いてないのに。…待って、いま双子って言った？"}),
    };
}

// `alienCharges` has to sit between the roar and Rede's cry of a direct hit, since its red flash
// is still fading while her line appears. The blow sets off Pelagorn's hum, and the hum puts the
// alien to sleep, which gives the rule that Rede sums up: three notes take sleep away and one
// gives it back. The same alien returns in `goodEars`, where it apologises for the dent and calls
// Pelagorn a lullaby lizard.
TalkSteps lullaby() {
    return {
        say(Alien,
            {"무오오오! 시끄러워! 머릿속, 시끄러워! 멈춰어어!",
             "MOOOOH! Loud! Loud in head! Make it STOP!",
             "ブモオオオ！ウルサイ！アタマ、ウルサイ！トメロォォ！"}).sound(SOUND_B_COW),
        alienCharges(),
        say(REDE, Surprised,
            {"꺄악! 정면으로 받혔어! 레오, 괜찮아?",
             "Aah! Direct hit! Vav, are you all right?",
             "きゃあっ！直撃よ！レオ、大丈夫？"}),
        say(VAV, Surprised,
            {"난 괜찮아. 근데 부딪힌 충격에 펠라고른이 또 콧노래를… 어? 저 녀석 쓰러졌는데?",
             "I'm fine, but the bump set Pelagorn humming again, and... huh? The big guy just keeled over.",
             "平気だ。でも今のショックでペラゴルンがまたハミングを…あれ？あいつ、倒れたぞ。"}),
        say(REDE, Surprised,
            {"쓰러진 게 아니야. 코를 골고 있어. 웃으면서.",
             "It didn't keel over. It's snoring. It's smiling.",
             "倒れたんじゃない。いびきをかいてる。笑いながら。"}),
        say(VAV, Fierce,
            {"노랫소리 한 번에? 난 그 소리 때문에 석 달을 못 잤는데!",
             "From one hum? That noise has kept me awake for three months!",
             "ハミング一発で？オレはあの音のせいで三か月も寝不足なのに！"}),
        say(REDE, Serious,
            {"세 음은 잠을 빼앗고, 한 음은 잠을 돌려준다… 우연일 리 없어.",
             "Three notes take their sleep away, and one note gives it back. That can't be chance.",
             "三つの音が眠りを奪って、ひとつの音が眠りを返す…偶然のはずがないわ。"}),
    };
}

// Four lines of evidence, each picked up later. The stamp "No. 2" implies the twin that Cha-Ming
// let slip, and `theFortress` names it as Rauk. The erased file is the one Diror speaks of when he
// gives his name. The seashell doodle matches the whistle in `theStranger`, and the signature
// "Mio" is what lets Rede say the name in `theCrater` before anyone has told her.
TalkSteps numberTwo() {
    return {
        say(VAV,
            {"펠라고른을 찾아낸 바다다! 그런데 말이야, 전설의 수호자 발바닥에 왜 \"2호\"라고 찍혀 있을까?",
             "The sea where we found Pelagorn! Hey, why would a guardian of legend have \"No. 2\" stamped on its foot?",
             "ペラゴルンを見つけた海だ！ところでさ、伝説の守護者の足の裏に、なんで「2号」って刻印があるんだ？"}),
        say(REDE, Serious,
            {"그 전설, 알고 보니 생긴 지 10년밖에 안 됐어. 사령부엔 1호 기록이 있었는데 전부 지워졌고.",
             "I checked: that legend is only ten years old. HQ has a file on No. 1, and every word has been erased.",
             "調べたら、あの伝説は生まれてまだ十年。司令部には1号の記録があったけど、中身は全部消されてた。"}),
        say(VAV, Serious,
            {"발바닥엔 낙서도 있었어. 크레용으로 그린 조개껍데기랑, \"미오\"라는 글씨.",
             "There's a doodle on that foot, too. A seashell, in crayon. It's signed \"Mio.\"",
             "足の裏には落書きもあった。クレヨンで描いた貝がらと、「ミオ」って名前。"}),
        say(REDE, Serious,
            {"일급 기밀 병기에 크레용이라니. 누가 그런 곳에서 어린아이를 놀게 한 걸까?",
             "Crayon, on a top-secret machine. Who lets a child play around a thing like that?",
             "最高機密の機体にクレヨン…。そんな場所で、いったい誰が子どもを遊ばせていたの？"}),
    };
}

// Diror's lines are all `unnamed` here and in `theCrater`, as he gives his name only in
// `theFortress`; a line added for him before that point needs the same call. `dirorVanishes` comes
// straight before Vav's complaint about his eyes, so that line fades the white he is reacting to.
// The slow left knee starts a thread that runs through the next two scenes and ends with Vav
// thanking it in `theFourthNote`.
TalkSteps theStranger() {
    return {
        say(DIROR,
            {"왼쪽 무릎이 0.2초 늦군. 기름칠을 게을리했어. 그 녀석은 예전부터 모래를 싫어했지.",
             "The left knee is a fifth of a second slow. You have not been oiling it. It always did hate sand.",
             "左ひざが0.2秒遅い。油を差していないな。そいつは昔から砂が苦手なのだ。"}).unnamed(),
        say(VAV, Fierce,
            {"뭐야, 이 가면 아저씨는? 우리 펠라고른에 대해 뭘 안다고!",
             "Who asked you, mask man? What would you know about our Pelagorn?",
             "なんだよ、仮面のおっさん！オレたちのペラゴルンの何を知ってるってんだ！"}),
        say(DIROR,
            {"나사 하나까지. 돌아가라, 꼬마들. 그 소리는 너희를 부르는 게 아니다.",
             "Every last screw. Go home, children. That call is not meant for you.",
             "ネジの一本までな。帰れ、子どもたち。あの音はお前たちを呼んでいるのではない。"}).unnamed(),
        dirorVanishes(),
        say(VAV, Surprised,
            {"윽, 눈부셔! 사라졌잖아! …그런데 펠라고른, 너 지금 꼬리 흔드는 거야?",
             "Agh, my eyes! He's gone! ...Pelagorn, are you wagging your tail?",
             "うわっ、まぶしい！消えた！…おいペラゴルン、なんでしっぽ振ってるんだ？"}),
        say(REDE, Serious,
            {"레오, 그 사람 목에 걸린 거 봤어? 조개 피리였어. 낙서랑 똑같은.",
             "Vav, did you see what he wore around his neck? A shell whistle. Just like the doodle.",
             "レオ、あの人の首飾りを見た？貝の笛よ。あの落書きとそっくりの。"}),
    };
}

// Diror leaves without an effect this time: Vav's short "He's gone" carries it. Vav then has a
// second line in a row, kept as its own step because the face changes from Fierce to Sad and the
// player gets a touch between the two. The figures given here are reused: the test was ten years
// ago and ran for four seconds, and in `goodEars` those same four seconds are still passing on the
// other side.
TalkSteps theCrater() {
    return {
        say(REDE, Serious,
            {"지도엔 연구소가 있다고 나오는데… 구덩이뿐이야. 숟가락으로 떠낸 듯 동그란 구덩이.",
             "The map shows a laboratory here. There's only a crater, round as if someone had scooped it out.",
             "地図では研究所のはずなのに…穴しかない。スプーンですくったみたいに、まん丸の。"}),
        say(DIROR,
            {"10년 전, 최초의 타임머신이 여기서 4초 동안 작동했다. 실험은 대성공이었지.",
             "Ten years ago the first time machine ran here for four seconds. The test was a complete success.",
             "十年前、最初のタイムマシンがここで四秒だけ動いた。実験は大成功だったよ。"}).unnamed(),
        say(VAV, Serious,
            {"또 당신이야! 대성공이라면서 왜 장례식에 온 사람 같은 목소리야?",
             "You again! If it was such a success, why do you sound like you're at a funeral?",
             "またあんたか！大成功なら、なんで葬式みたいな声してるんだよ。"}),
        say(DIROR,
            {"실험실은 비어 있어야 했다. 그날 누군가 숨바꼭질을 하고 있을 줄은 아무도 몰랐어.",
             "The chamber was supposed to be empty. Nobody knew that someone was playing hide-and-seek.",
             "実験室は無人のはずだった。誰かがかくれんぼをしているなど、誰も知らなかった。"}).unnamed(),
        say(REDE, Sad, {"…미오.", "...Mio.", "…ミオ。"}),
        say(VAV, Fierce,
            {"그 애 일은 정말 안됐어. 하지만 당신 신호 때문에 마을들이 짓밟히고 있다고!",
             "I'm sorry. I mean it. But whole towns are getting trampled because of your signal!",
             "気の毒だと思う。本当に。でも、あんたの信号のせいで町がいくつも踏みつぶされてるんだぞ！"}),
        say(DIROR,
            {"마을은 다시 지으면 된다. 막고 싶다면 요새로 와라. 무릎에 기름칠은 하고.",
             "Towns can be rebuilt. Come to the fortress, if you mean to stop me. And oil that knee.",
             "町は建て直せる。止めたければ要塞へ来い。ひざに油を差してからな。"}).unnamed(),
        say(VAV, Fierce, {"거기 서! …가 버렸네.", "Hey, get back here! ...He's gone.", "おい、待てよ！…行っちまった。"}),
        say(VAV, Sad,
            {"루시, 난 나쁜 놈을 때려눕히면 끝나는 줄 알았어. 그게 훨씬 쉬웠는데.",
             "Rede, I thought there'd be a bad guy at the end, and I'd punch him. I liked that plan.",
             "なあルシー。最後に悪いやつがいて、ぶっ飛ばせば終わりだと思ってた。そのほうが楽だったな。"}),
        say(REDE, Sad,
            {"알아. 그래도 멈춰야 해. …기름통 이리 줘. 내가 할게.",
             "I know. We still have to stop him. ...Pass me the oil can.",
             "そうね。それでも止めなきゃ。…油差し、貸して。私がやるわ。"}),
    };
}

// Diror's first two lines are `unnamed`. The third gives his name, so it drops that call, and it
// also switches the track from the table's BGM_STORY to BGM_BOSS. Both changes belong to that line
// and should move with it. `dirorVanishes` is used again on purpose, since Vav's "That light
// again!" refers to the flash in `theStranger`. The last line quotes the dealer's denial and so
// leads into `theConfession`.
TalkSteps theFortress() {
    return {
        say(REDE, Surprised,
            {"이건 요새가 아니야. 벽도, 탑도, 바닥도… 전부 하나의 거대한 스피커야.",
             "This is no fortress. The walls, the towers, the floor... it's all one gigantic loudspeaker.",
             "これは要塞なんかじゃない。壁も、塔も、床も…全部がひとつの巨大なスピーカーよ。"}),
        say(DIROR,
            {"그런데도 부족하다. 은하 끝까지는 닿지만, 어제까지는 닿지 않아.",
             "And still too quiet. It reaches the edge of the galaxy, but it does not reach yesterday.",
             "それでもまだ足りん。銀河の果てには届いても、昨日には届かないのだ。"}).unnamed(),
        say(VAV, Serious,
            {"약속대로 왔어. 기름칠도 했고. 이제 이름 정도는 말해 주시지!",
             "Well, we came. We even oiled the knee. The least you can do is tell us your name!",
             "約束どおり来たぜ。油も差した。そろそろ名前くらい名乗れよ！"}),
        say(DIROR,
            {"사령부가 지워 버린 이름 말인가. 좋다. 무릎을 돌봐 준 답례다.",
             "The name your HQ scrubbed from its files? Very well. For the knee.",
             "司令部が消した名をか。よかろう。ひざの礼だ。"}).unnamed(),
        say(DIROR,
            {"나는 하이더스. 라우크와 펠라고른을 만들었다. 그날 스위치를 누른 것도, 타임머신을 품은 2호를 바다에 버린 것도 나다.",
             "I am Diror. I built the twins, Rauk and Pelagorn. I threw that switch. Then I sank No. 2, time machine and all.",
             "私はハイダス。ラウクとペラゴルンを造った。あの日スイッチを押したのも、タイムマシンごと2号を海に沈めたのも私だ。"}).changeMusic(BGM_BOSS),
        say(VAV, Surprised,
            {"그럼 그 세 음은… 1호가 부르고 있는 거야? 10년 동안 쉬지도 않고?",
             "So those three notes... that's No. 1 singing? All this time, without a rest?",
             "じゃあ、あの三つの音は…1号が歌ってるのか？ずっと、休みもなしで？"}),
        say(DIROR,
            {"이제 라우크를 화산의 심장에 연결한다. 시간이 갈라질 만큼 크게 부를 것이다. 이 별이 먼저 갈라진다 해도.",
             "Next I wire Rauk to the heart of the volcano. It will call until time cracks, even if the planet cracks first.",
             "次はラウクを火山の心臓につなぐ。時が割れるまで呼ばせよう。この星ごと割れようともな。"}),
        dirorVanishes(),
        say(VAV, Fierce,
            {"또 저 빛이야! 요새 한가운데가 텅 비었어. 라우크를 데려갔어!",
             "That light again! The middle of the fortress is empty. He took Rauk with him!",
             "またあの光だ！要塞の真ん中が空っぽだぞ。ラウクを連れていきやがった！"}),
        say(REDE, Serious,
            {"화산의 힘으로 울리면 지각이 못 버텨. 연결이 끝나기 전에 방법을 찾아야 해.",
             "With a volcano behind it, that sound will split the crust. We need an answer before he's done wiring.",
             "火山の力で鳴らしたら地殻がもたない。接続が終わる前に、手を見つけないと。"}),
        say(VAV,
            {"그럼 증폭기를 \"절대 안 판\" 사람부터 찾아보자고.",
             "Then let's start with a certain someone who \"never\" sold an amplifier.",
             "なら、アンプを「売った覚えのない」やつから当たろうぜ。"}),
    };
}

TalkSteps theConfession() {
    return {
        say(RURERED,
            {"어머, 자기들! 훔치는 거 아니야. 주인 없는 구리선을 구조하는 중이지.",
             "Darlings! This isn't looting. I am rescuing some abandoned copper wire.",
             "あらアナタたち！泥棒じゃないのよ。捨てられた銅線を保護してるだけ。"}),
        say(REDE, Serious,
            {"이 증폭기에 당신 가게 스티커가 붙어 있어요. 사천 개 전부에.",
             "This amplifier has your shop's sticker on it. So do the other four thousand.",
             "このアンプ、あなたの店のシールが貼ってあるわ。残りの四千台にも。"}),
        say(RURERED,
            {"소음을 팔고, 귀마개도 팔고. 그걸 장사 수완이라고 하는 거야.",
             "One sells the noise, one sells the earmuffs. It's called a business model.",
             "騒音を売って、耳あても売る。それを商売上手っていうのよ。"}),
        say(VAV, Fierce,
            {"이 별이 쪼개지게 생겼어! 손님이 다 없어져도 수완 타령 할래?",
             "The planet's about to split in half! How's business when there's nobody left to buy?",
             "この星が真っ二つになるんだぞ！客が一人もいなくなっても商売上手かよ！"}),
        say(RURERED, Sad,
            {"…쪼개진다고? 그 바보, 거기까지 갔구나.",
             "...Split? Oh, that foolish man. So it has come to that.",
             "…真っ二つ？あのおバカさん、そこまで行っちゃったのね。"}),
        say(RURERED, Sad,
            {"사실 돈은 한 푼도 안 받았어. 작은 신발 한 짝을 쥐고 찾아온 사람한테 어떻게 받겠니.",
             "The truth is, I never charged him. He walked into my shop holding one very small shoe.",
             "本当はね、お代はもらってないの。小さな靴を片方だけ握って、店に来たんだもの。"}).changeMusic(BGM_STORY),
        say(RURERED, Sad,
            {"미오는 그 사람 딸이야. 숨는 걸 너무 잘해서, 둘이 약속을 하나 정했대.",
             "Mio is his daughter. She was far too good at hiding, so the two of them had a rule.",
             "ミオはあの人の娘。隠れるのが上手すぎて、ふたりで約束を決めていたんですって。"}),
        say(VAV, Serious, {"약속?", "A rule?", "約束？"}),
        say(RURERED, Sad,
            {"아빠가 못 찾겠으면 조개 피리를 부는 거야. 도, 미, 솔. \"어디 있니?\"",
             "When Papa gave up, he would blow the shell whistle. Do, mi, sol. \"Where are you?\"",
             "パパが降参するときは、貝の笛を吹くの。ド、ミ、ソ。「どこにいる？」って。"}),
        say(RURERED, Sad,
            {"그러면 아이가 마지막 한 음을 불러서 노래를 끝내는 거지. \"여기 있어.\"",
             "And she would sing the last note, and finish the tune. \"Here I am.\"",
             "そうしたらあの子が最後の一音を歌って、曲を終わらせるの。「ここだよ」って。"}),
        say(RURERED, Sad,
            {"그 사람은 10년째 묻고만 있어. 멈추면 대답이 없다는 걸 알게 될까 봐, 단 1초도 못 쉬고.",
             "Ten years he's been asking. He daren't stop for one second, in case all he hears is silence.",
             "あの人は十年も問い続けてる。やめたら返事がないと分かってしまうから、一秒も休めずに。"}),
        say(REDE, Surprised,
            {"마지막 한 음… 레오, 내 수첩! 맨 첫 장에 뭐라고 적었더라?",
             "One last note... Vav, my notebook! What did I write on the very first page?",
             "最後の一音…レオ、私の手帳！いちばん最初のページ、なんて書いてある？"}),
        say(VAV, Surprised,
            {"\"펠라고른이 밤마다 콧노래를 부른다. 딱 한 음만.\" …설마.",
             "\"Pelagorn hums all night. One note.\" ...No way.",
             "「ペラゴルンが毎晩ハミングする。ひとつの音だけ」…まさか。"}),
        say(RURERED,
            {"확인하려면 나보다 좋은 귀가 필요해. 숲에 푹 자고 일어난 애가 하나 있지. 이 정보는 공짜야.",
             "You'll need better ears than mine to be sure. Try the forest, and a certain well-rested beast. No charge.",
             "確かめるならアタシよりいい耳が要るわ。森によく眠った子がいるでしょ。これはタダにしとく。"}),
    };
}

// Only the entrance has SOUND_B_COW; the alien's later lines are calm and carry no clip. Its
// speech is broken in all three languages, and in Japanese written largely in katakana, as in
// `lullaby`, so new lines should keep that voice. It supplies the missing half of the answer: the
// hum comes through the time machine in Pelagorn's chest, and Mio replies every time but is
// drowned out. That is why the plan needs just one second of silence.
TalkSteps goodEars() {
    return {
        say(Alien,
            {"무오오오! 찾았다! 자장가 도마뱀!",
             "MOOOOH! Found you! Lullaby lizard!",
             "ブモオオオ！ミツケタ！コモリウタ・トカゲ！"}).sound(SOUND_B_COW),
        say(VAV, Surprised,
            {"으악, 또 들이받지 마! …어라, 지금 껴안는 거야?",
             "Whoa, don't ram us again! ...Hang on. Is this a hug?",
             "うわっ、また体当たりか！…って、これ、抱きついてるのか？"}),
        say(Alien,
            {"나, 잤다. 10년 만에. 꿈에 풀 나왔다. 들이받아서 미안.",
             "Me slept. First time in ten years. Dreamed of grass. Sorry for dent.",
             "オレ、ネタ。十年ブリ。草ノ夢ミタ。ヘコマセテ、ゴメン。"}),
        say(REDE, Serious,
            {"그 큰 귀를 빌려줘. 펠라고른의 콧노래, 정확히 어디서 나는 소리야?",
             "We need those ears of yours. Pelagorn's hum: where exactly is it coming from?",
             "その大きな耳を貸して。ペラゴルンのハミングは、正確にはどこから聞こえるの？"}),
        say(Alien,
            {"도마뱀 노래 아니다. 도마뱀 가슴 속, 뱅글뱅글 시계. 그 너머에서 온다.",
             "Lizard not singing. Song comes out of round-and-round clock in lizard's chest. From other side.",
             "トカゲノ歌、チガウ。ムネノ中ノ、グルグル時計。ソノ向コウカラ、クル。"}),
        say(VAV, Surprised,
            {"타임머신이야! 그 너머에 누가 있는데? 무사해?",
             "The time machine! Who's on the other side? Is she okay?",
             "タイムマシンだ！向こうに誰がいる？無事なのか？"}),
        say(Alien,
            {"작은 사람. 안 무서워한다. 킥킥 웃는다. 거기는 아직 4초밖에 안 지났다.",
             "Small person. Not scared. Giggling. Over there, still same four seconds.",
             "チイサイ人。コワガッテナイ。クスクス笑ッテル。アッチハ、マダ四秒ノママ。"}),
        say(Alien,
            {"작은 사람, 매번 대답한다. 하지만 큰 노래, 안 쉰다. 그래서 못 듣는다.",
             "Small person answers every time. But big song never takes breath. So big song never hears.",
             "チイサイ人、イツモ返事シテル。デモ大キイ歌、息ツギシナイ。ダカラ、聞コエナイ。"}),
        say(REDE, Sad,
            {"처음부터 대답하고 있었던 거야. 아빠가 부르는 소리에 묻혀 버렸을 뿐.",
             "She's been answering from the very start. He's just been calling too loudly to hear her.",
             "最初からずっと答えていたのね。パパの呼ぶ声に、かき消されていただけで。"}),
        say(VAV,
            {"그럼 딱 1초만 조용히 시키면 되네. 드디어 내 전문 분야다. 화산으로 가자!",
             "So all we have to do is shut him up for one second. Finally, my kind of plan. To the volcano!",
             "なら一秒だけ黙らせればいい。やっとオレ向きの作戦だ。火山へ行くぞ！"}),
    };
}

// The longest scene, with 21 steps, 19 of them lines. The order of its middle carries the plot:
// Diror's command brings in BGM_BOSS, Rauk cries, `raukStrikes` lands, and Vav's line about the
// lost armor fades the red. Rede then calls out while Rauk draws breath, and `pelagornAnswers` has
// to follow her directly, because it is the sound that Diror recognises in the next line. His
// "High do" completes do, mi, sol as the fourth note. The final two lines lift the ban on
// shortcuts from `threeNotes`.
TalkSteps theFourthNote() {
    return {
        say(DIROR,
            {"늦었다. 마지막 케이블을 방금 연결했다. 산이 숨을 들이쉬는 게 느껴지나?",
             "You are late. The last cable is in. Can you feel the mountain drawing breath?",
             "遅かったな。最後のケーブルはつないだ。山が息を吸い込むのが分かるか。"}),
        say(REDE, Fierce,
            {"박사님, 신호를 꺼 주세요. 1초면 돼요. 미오가 대답하고 있어요!",
             "Doctor, turn off the signal. One second is all we ask. Mio is answering you!",
             "博士、信号を止めて。一秒でいいの。ミオちゃんは返事をしてるわ！"}),
        say(VAV, Fierce,
            {"밤마다 내가 들었어! 덕분에 한숨도 못 잤다고!",
             "I've heard her every single night! I haven't had a decent sleep in months!",
             "オレが毎晩聞いてたんだ！おかげでずっと寝不足だよ！"}),
        say(DIROR,
            {"잔인한 거짓말이군. 사령부도 갖은 말로 날 멈추려 했지만 그런 말은 안 했다.",
             "What a cruel trick. HQ tried everything to make me stop, but even they never stooped to that.",
             "むごい嘘だ。司令部もあらゆる手で止めに来たが、それだけは言わなかったぞ。"}),
        say(DIROR,
            {"그날 나는 귀를 기울였다. 구덩이 옆에서 사흘 밤낮을. 그 고요함을 너희가 아느냐?",
             "I did listen, once. Three days and nights, beside that crater. Do you know what that silence is like?",
             "私とて耳を澄ませた。あの穴のそばで三日三晩。あの静けさが、お前たちに分かるか。"}),
        say(REDE, Serious,
            {"타임머신을 꺼 버린 뒤였잖아요! 그 애한텐 그게 하나뿐인 문이에요. 우리가 다시 열었어요!",
             "You'd already shut off the time machine! It's the only door she has, and it opened when we woke Pelagorn!",
             "タイムマシンを止めた後だったからよ！あれがたったひとつの扉なの。ペラゴルンが目覚めて、また開いたのよ！"}),
        say(DIROR,
            {"내가 그 문을… 바다에 버렸다고? 아니, 그럴 리가. 만약 그렇다면 나는 여태…",
             "The only door... and I threw it in the sea? No. Because if that were so, then all this time I have been...",
             "その扉を…私が海に捨てたというのか？いや、まさか。もしそうなら、私は今まで…"}),
        say(DIROR,
            {"아니다. 멈췄는데 아무 소리도 없으면, 그 애는 정말로 없는 게 된다.",
             "No. If I stop, and there is nothing, then she is truly gone.",
             "だめだ。止めて、何も聞こえなかったら、あの子は本当にいなくなってしまう。"}),
        say(DIROR,
            {"두 번은 견딜 수 없어! 일어나라, 싸이킥라우크! 하늘이 찢어지도록 불러라!",
             "I cannot bear it twice! Rise, Psychic Rauk! Call until the sky tears open!",
             "二度は耐えられん！目覚めよ、サイキックラウク！空が裂けるまで呼べ！"}).changeMusic(BGM_BOSS),
        say(PSYCHIC_RAUK, {"어디… 있… 니이이이이!!", "WHERE... ARE... YOOOOOU!!", "ドコニ…イル…ノォォォォ！！"})
            .sound(SOUND_RAUK_CRY1),
        raukStrikes(),
        say(VAV, Fierce,
            {"크윽! 장갑이 날아갔어! 그래도 버텼다. 고맙다, 왼쪽 무릎!",
             "Ngh! There goes the armor! But we're still standing. Thank you, left knee!",
             "ぐうっ！装甲が吹っ飛んだ！でも踏ん張ったぞ。ありがとよ、左ひざ！"}),
        say(DIROR,
            {"왜 피하지 않지? 물러서라! 다음 소리엔 산산조각이 난다!",
             "Why won't you dodge? Stand aside! The next call will shake you to pieces!",
             "なぜ避けん！下がれ！次の一声でバラバラになるぞ！"}),
        say(REDE, Fierce,
            {"라우크가 숨을 들이쉰다, 지금이야! 타임머신 최대 출력! 펠라고른, 그 애 목소리를 들려줘!",
             "Rauk's breathing in. Now! Time machine wide open! Pelagorn, let him hear her!",
             "ラウクが息を吸った、今よ！タイムマシン全開！ペラゴルン、あの子の声を届けて！"}),
        pelagornAnswers(),
        say(DIROR,
            {"…높은 도. 음이 살짝 처졌군. 그 애는 늘 그랬지. 아아, 미오. 거기 있었구나.",
             "...High do. A little flat. She was always a little flat. Oh, Mio. There you are.",
             "…高いド。少しだけ外れている。あの子はいつもそうだった。ああ、ミオ。そこにいたのか。"}),
        say(REDE,
            {"신호가 멎었어. 라우크가 펠라고른한테 기대서 자고 있어. 박사님은… 잠시 혼자 계시게 하자.",
             "The signal's stopped. Rauk has fallen asleep against Pelagorn. The doctor... let's give him a minute.",
             "信号が止まった。ラウクがペラゴルンにもたれて眠ってる。博士は…少しそっとしておきましょう。"}),
        say(VAV, Sad,
            {"우, 우는 거 아니야. 화산재 때문이야. 그래서, 미오는 어떻게 데려오지?",
             "I'm not crying, it's the ash. So how do we get her out of there?",
             "な、泣いてないぞ。火山灰だ。それで、どうやってミオを連れ戻す？"}),
        say(REDE,
            {"타임머신을 쓸 때마다 목소리가 가까워져. 잠이 덜 깬 외계인들을 헤치고 몇 번이고 가야겠지만.",
             "Each time we use the time machine, she sounds closer. It'll take many trips, past many cranky aliens.",
             "タイムマシンで跳ぶたびに声が近くなるの。寝起きの悪いエイリアンの中を、何度も行くことになるけど。"}),
        say(VAV, Happy,
            {"몇 번이든 가 주지! 꼭꼭 숨어라, 미오. 우리가 찾으러 간다! 마침 내가 아는 지름길이…",
             "As many as it takes! Ready or not, Mio, here we come! And I happen to know a shortcut...",
             "何度だって行くさ！ミオ、もういいかい？いま見つけに行くぞ！ちょうどいい近道が…"}),
        say(REDE, Happy,
            {"…그래. 이번만은 지름길로 가자.",
             "...You know what? Just this once, take it.",
             "…そうね。今回だけは、近道で行きましょう。"}),
    };
}
// clang-format on

}  // namespace

// Built on the first call and kept for the rest of the run, so `sceneOf` can hand out pointers
// into it. Quest 2 has no row, and `sceneOf(2)` therefore gives null. The search takes the first
// match, so a repeated quest number would hide the later row. The track in a row is only the
// opening one: quest 9 starts on BGM_STORY and its fifth line turns to BGM_BOSS. Rows stay in
// telling order because the scenes build on each other's clues.
const std::vector<StoryScene>& storyScenes() {
    using enum rules::World;
    // clang-format off
    static const std::vector<StoryScene> SCENES{
        {1,  A, BGM_STORY,   sleepless()},
        {3,  A, BGM_STORY,   threeNotes()},
        {4,  B, BGM_RURERED, theDealer()},
        {5,  B, BGM_STORY,   lullaby()},
        {6,  C, BGM_STORY,   numberTwo()},
        {7,  C, BGM_STORY,   theStranger()},
        {8,  D, BGM_STORY,   theCrater()},
        {9,  E, BGM_STORY,   theFortress()},
        {10, E, BGM_RURERED, theConfession()},
        {11, A, BGM_STORY,   goodEars()},
        {12, B, BGM_STORY,   theFourthNote()},
    };
    // clang-format on
    return SCENES;
}

}  // namespace game
