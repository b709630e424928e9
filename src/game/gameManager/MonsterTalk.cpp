#include "game/gameManager/MonsterTalk.h"

#include <span>

namespace game {
namespace {

using enum rules::MonsterKind;
using enum rules::BossKind;

struct Line {
    int kind;
    Text text;
};

constexpr Text wordless(std::string_view face) {
    return {face, face, face};
}

// The bubble is small, so lines are short. Each language has its own joke where a pun does not travel.
constexpr Line MONSTER_LINES[] = {
    {MON_MUSHROOM, {"나 독버섯이야!", "I'm a fun guy!", "毒キノコだぞ！"}},
    {MON_MUSHROOM, {"포자 맛 좀 봐라!", "Eat my spores!", "胞子をくらえ！"}},
    {MON_MUSHROOM, {"전골은 싫어!", "I am NOT soup!", "鍋はイヤだ！"}},
    {MON_MUSHROOM, {"갓 태어났다!", "Cap's on. Charge!", "カサにかかるぞ！"}},

    {MON_BAT, {"낮잠 깨운 게 너냐?", "Who woke me up?", "起こしたの誰？"}},
    {MON_BAT, {"다 들린다고!", "I heard that!", "聞こえてるぞ！"}},
    {MON_BAT, {"피 대신 기름?!", "Ew, you bleed oil?", "血がオイル！？"}},
    {MON_BAT, {"거꾸로 봐도 못났네", "I'll just wing it!", "逆さでもブサイク"}},

    {MON_EYE, {"딱 걸렸어!", "Eye see you!", "見ーつけた！"}},
    {MON_EYE, {"눈싸움 할래?", "Staring contest!", "にらめっこしよ！"}},
    {MON_EYE, {"눈에는 눈!", "An eye for an eye!", "目には目を！"}},
    {MON_EYE, {"안약 있는 사람?", "Got any eye drops?", "目薬もってない？"}},

    {MON_FIRE, {"나 지금 열받았어!", "I'm all fired up!", "燃えてきたー！"}},
    {MON_FIRE, {"바싹 구워 줄까?", "Rare or well done?", "焼き加減は？"}},
    {MON_FIRE, {"물은 반칙이야!", "No water, okay?", "水は反則だぞ！"}},
    {MON_FIRE, {"불만 있냐?", "You're toast!", "ヤケドするぜ？"}},

    {MON_OCTO, {"주먹이 여덟 개!", "I'm well armed!", "タコ殴りだ！"}},
    {MON_OCTO, {"이래 봬도 먹물이야", "Ink you can win?", "スミに置けないぜ"}},
    {MON_OCTO, {"한번 안아 보자!", "Eight-way hug!", "ハグしてやる！"}},
    {MON_OCTO, {"앗, 다리 꼬였다", "Oops, I'm tangled", "足がからまった！"}},

    {MON_SLUG, wordless("@_@")},
    {MON_SLUG, wordless("(-_-)...")},
    {MON_SLUG, wordless("~(^_^)~")},
    {MON_SLUG, wordless("(*_*)!!")},
    {MON_SLUG, wordless("(;_;)?")},

    {MON_MUMMY, {"딱 천 년만 더 잘게", "Five more centuries", "あと千年寝かせて"}},
    {MON_MUMMY, {"붕대 당기지 마!", "Don't pull that!", "包帯ひっぱるな！"}},
    {MON_MUMMY, {"미리 감고 왔지!", "Let's wrap this up!", "巻きでいくぞ！"}},
    {MON_MUMMY, {"피부가 건조해...", "So... very... dry", "お肌カサカサ…"}},

    {MON_ALIEN, {"외계인은 너거든?", "YOU'RE the alien!", "宇宙人はキミだ！"}},
    {MON_ALIEN, {"표본 발견!", "Ooh, a sample!", "サンプル発見！"}},
    {MON_ALIEN, {"평화는 품절이다", "We come in pieces!", "平和ハ品切レダ"}},
    {MON_ALIEN, {"어디 주차했더라?", "Where did I park?", "円盤どこ停めた？"}},

    {MON_DOG, {"왕뼈다귀다! 멍!", "Biggest bone EVER!", "でっかい骨だワン"}},
    {MON_DOG, {"앉아? 너나 앉아!", "No, YOU sit!", "お前がおすわり！"}},
    {MON_DOG, {"개조심 못 봤냐?", "Beware of me!", "猛犬注意だワン！"}},
    {MON_DOG, {"산책 시간이다!", "Time for walkies!", "散歩の時間だ！"}},

    {MON_CIRCLE, {"침입자 발견. 삐빅.", "Intruder. Beep.", "侵入者ハッケン"}},
    {MON_CIRCLE, {"둥글게는 못 넘어가", "Round one. Fight!", "丸クハ収メナイ"}},
    {MON_CIRCLE, {"돌아 버리겠네!", "I'm on a roll!", "目ガ回リマス"}},
    {MON_CIRCLE, {"네 점수는 빵점.", "Your odds: zero.", "キミノ勝率、ゼロ"}},
};

constexpr Line BOSS_LINES[] = {
    {BOSS_COOKROACH, {"공룡보다 오래 살았다", "I outlived dinos!", "恐竜より長生きさ"}},
    {BOSS_COOKROACH, {"슬리퍼는 챙겼냐?", "Bring a bigger shoe", "スリッパは持った？"}},
    {BOSS_CACTUS, {"왜 아무도 안 안아 줘?", "Why no hugs?", "誰か抱きしめて！"}},
    {BOSS_CACTUS, {"오늘 좀 까칠하다!", "Get the point?", "トゲがあるぜ！"}},
    {BOSS_PLANTS, {"채식은 질렸어!", "The salad bites back", "草食はもう飽きた"}},
    {BOSS_PLANTS, {"철분 보충 시간!", "Mmm, rich in iron!", "鉄分いただきます"}},
    {BOSS_WASP, {"벌 받을 시간이다!", "Buzz off, tin can!", "ハチの巣にするぞ"}},
    {BOSS_WASP, {"조금 따끔합니다~", "This may sting", "チクッとしますよ"}},
    {BOSS_JELLYFISH, {"짜릿하게 해 줄게!", "Prepare for a shock", "シビれさせるわ！"}},
    {BOSS_JELLYFISH, {"뼈도 못 추릴걸!", "No brain, no fear!", "骨抜きにするわよ"}},
    {BOSS_FROG, {"파리치곤 크구나!", "That's one big fly!", "でかいハエだゲロ"}},
    {BOSS_FROG, {"우물 밖은 처음이야!", "Time to croak!", "おうちにカエル？"}},
    {BOSS_KANGAROO, {"링 위로 올라와!", "Put 'em up, mate!", "リングに上がれ！"}},
    {BOSS_KANGAROO, {"주머니에 넣어 주마!", "I'm hopping mad!", "袋だたきだ！"}},
    {BOSS_LUCANIDAE, {"깡통 따개 나가신다!", "Meet the can opener", "缶切りの出番だ！"}},
    {BOSS_LUCANIDAE, {"한번 물면 안 놓는다", "Feeling the pinch?", "挟んだら離さん！"}},
    {BOSS_MANTIS, {"기도는 끝났다.", "Say your prayers.", "祈りは済んだか？"}},
    {BOSS_MANTIS, {"깍둑썰기? 채썰기?", "Sliced or diced?", "カマってやろう！"}},
    {BOSS_SCOLPION, {"꼬리를 조심해라!", "Heads or TAILS?", "しっぽにご用心！"}},
    {BOSS_SCOLPION, {"오늘 네 운세는 꽝!", "Your stars say: ow!", "今日の運勢は大凶"}},
    {BOSS_ANUBIS, {"심장을 달아 보자.", "Let's weigh that core", "心臓を量ろうか"}},
    {BOSS_ANUBIS, {"무덤은 예약해 뒀다.", "Your tomb is ready.", "墓は予約済みだ"}},
    {BOSS_MECHASPIDER, {"웹에 접속되었습니다", "Welcome to the web", "ウェブニ接続完了"}},
    {BOSS_MECHASPIDER, {"버그를 제거합니다", "Bug found. Deleting", "バグヲ駆除シマス"}},
    {BOSS_COW, {"나 지금 뿔났소!", "I've got beef!", "モウ許さん！"}},
    {BOSS_COW, {"어서 비키소!", "MOOOVE it!", "ギュウと言わすぞ"}},
    {BOSS_BASILISK, {"내 눈을 바라봐라.", "Look into my eyesss", "我が目を見よ…"}},
    {BOSS_BASILISK, {"멋진 석상이 되겠군.", "What a fine ssstatue", "いい石像になるぞ"}},
    {BOSS_TIGER, {"떡 줘도 잡아먹는다!", "Earn your stripes!", "トラウマにしてやる"}},
    {BOSS_TIGER, {"누가 고양이래?!", "Who said 'kitty'?!", "ネコと呼ぶな！"}},
    {BOSS_SHARK, {"오늘 점심은 통조림!", "Canned food again?", "今日の昼は缶詰だ"}},
    {BOSS_SHARK, {"뭍이라고 안심했나?", "Safe on land? Ha!", "目がサメたか？"}},
    {BOSS_GOLEM, {"나, 바위. 너, 가위.", "Me rock.\nYou scissors.", "オレ、グー。勝ツ"}},
    {BOSS_GOLEM, {"여기, 못, 지나간다.", "Me. Not. Budge.", "イシハ、カタイ"}},
    {BOSS_KENTAUROS, {"말이 필요 없다!", "No more horseplay!", "ウマくいくかな？"}},
    {BOSS_KENTAUROS, {"내가 곧 기병대다!", "I AM the cavalry!", "我こそ人馬一体！"}},
    {BOSS_TREE, {"내 숲에서 나가라!", "Leaf my forest!", "森から出てゆけ！"}},
    {BOSS_TREE, {"뿌리를 뽑아 주마!", "All bark, all bite!", "根に持つタイプだ"}},
    {BOSS_DEVIL, {"여기 서명만 하면 돼.", "Just sign here...", "ここにサインを…"}},
    {BOSS_DEVIL, {"멸종할 준비는 됐나?", "Go extinct. Again.", "もう一度絶滅しろ"}},
};

}  // namespace

std::vector<Text> talkLines(rules::Role role, int kind) {
    using Lines = std::span<const Line>;
    std::vector<Text> texts;
    for (const Line& line : rules::isOrdinary(role) ? Lines(MONSTER_LINES) : Lines(BOSS_LINES))
        if (line.kind == kind) texts.push_back(line.text);
    return texts;
}

}  // namespace game
