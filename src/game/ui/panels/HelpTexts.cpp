/*
 * Holds the help panel's topics as constant text and hands them out as one list. Each topic keeps
 * its title and body in Korean, English and Japanese side by side, so choosing the language is
 * left to whoever reads the list. Nothing is computed or filled in: figures such as stage 15 are
 * written out in the text, and a change to the game's rules has to be carried into all three
 * languages by hand.
 */
#include "game/ui/panels/HelpTexts.h"

namespace game {
namespace {

// The order here is the reading order. Neighbouring literals join into one string, so a line break
// appears only where "\n" is written, and an English sentence that runs on needs the space at the
// end of its literal, as after "missiles or a laser." The comma is what separates the languages:
// without it, two of them would merge into one. The time machine topic covers the same ground as
// the ConfirmTimeMachine1 message, so the two should be kept in agreement about what is reset and
// what is kept.
constexpr HelpSection SECTIONS[]{
    {{"브론탁의 성장", "Brontak ability", "ブロンタクの成長"},
     {"브론탁은 전투에서 경험치를 얻어 스스로 성장합니다.\n"
      "연구실에서 연구를 하고 장비 화면에서 새 갑옷을 입히면 더욱 강해집니다.",
      "Your Brontak gains experience in battle and levels up by itself.\n"
      "Research in the Lab and new armor from the Equipment screen make it stronger.",
      "ブロンタクは戦闘で経験値を得て、ひとりでに成長します。\n"
      "研究室で研究を進め、装備画面で新しい鎧を着せると、さらに強くなります。"}},
    {{"보조무기", "Sub-weapon", "武器"},
     {"보조무기는 브론탁 곁에서 기관총, 미사일, 레이저 중 한 가지로 함께 공격합니다.\n"
      "종류마다 고유한 스킬 공격이 있으며, 연구실에서 강화할 수 있습니다.\n"
      "무기는 장비 화면에서 교체하고 강화합니다.\n"
      "무기앞이 공격 종류를 정하고, 무기뒤와 결합하면 두 부품의 능력치가 합쳐집니다.",
      "The sub-weapon fights beside your Brontak with a machine gun, missiles or a laser. "
      "Each kind has its own skill attack, which you can strengthen in the Lab.\n"
      "Change and enhance weapons on the Equipment screen. "
      "The front part sets the kind; join a back part to it and their stats add up.",
      "武器はブロンタクのそばで、機関銃・ミサイル・レーザーのいずれかで攻撃します。\n"
      "種類ごとに専用のスキル攻撃があり、研究室で強化できます。\n"
      "武器の交換と強化は装備画面で行います。\n"
      "武器前で種類が決まり、武器裏と組み合わせると両方の能力値が合計されます。"}},
    {{"연구실", "Lab", "研究室"},
     {"비용을 내고 브론탁의 공격력, 방어력, 체력과 고기, 스킬을 연구합니다.\n"
      "연구 단계가 오를수록 효과가 커지고 비용도 늘어납니다.",
      "Tap Research at the base to enter the Lab. There you pay to upgrade your Brontak's attack, defense and HP, "
      "the healing of meat, and the skills.\n"
      "Each level does more than the last, and costs more too.",
      "費用を払って、ブロンタクの攻撃力・防御力・体力や肉、スキルを研究します。\n"
      "レベルが上がるほど効果が大きくなり、費用も増えます。"}},
    {{"장비 관리", "Equipment", "装備管理"},
     {"가지고 있는 갑옷과 보조무기를 관리합니다.\n"
      "장비를 고른 뒤 브론탁에게 끌어다 놓으면 장착됩니다.\n"
      "남는 장비는 같은 부위의 강화 재료로 쓰거나 팔아서 골드로 바꿀 수 있습니다.",
      "Manage the armor and sub-weapons you own.\n"
      "Choose an item and drag it onto your Brontak to equip it.\n"
      "Use spare items as material to enhance another of the same part, or sell them for gold.",
      "持っている鎧と武器を管理します。\n"
      "装備を選んでブロンタクまでドラッグすると装着できます。\n"
      "余った装備は同じ部位の強化素材にしたり、売ってゴールドに換えたりできます。"}},
    {{"상점", "Shop", "商店"},
     {"새 갑옷과 무기, 전투에 도움이 되는 아이템을 살 수 있습니다.\n"
      "고급 상품일수록 높은 등급의 장비가 나옵니다.",
      "Buy new armor, weapons and items that help in battle.\n"
      "The finer the offer, the higher the grades it can bring.",
      "ショップでは、新しい鎧や武器、戦闘に役立つアイテムを購入できます。\n"
      "高級な商品ほど、等級の高い装備が手に入ります。"}},
    {{"보급상자 관리", "Supply Chest", "補給箱管理"},
     {"전투에서 얻은 보급상자는 기지에서 열 수 있습니다.\n"
      "상자에는 골드, 에너지, 보석, 장비 중 하나가 무작위로 들어 있습니다.\n"
      "슬롯이 가득 차면 상자를 더 보관할 수 없으니 자주 열어 주세요.",
      "Open the supply chests you win in battle once you are back at the base.\n"
      "Each holds gold, energy, crystals or equipment, at random.\n"
      "You cannot keep more chests than you have slots, so open them often.",
      "戦闘で手に入れた補給箱は、基地で開けられます。\n"
      "中にはゴールド・エネルギー・宝石・装備のどれかがランダムで入っています。\n"
      "スロットがいっぱいだと箱を保管できないので、こまめに開けましょう。"}},
    {{"전투", "Battle", "戦闘"},
     {"브론탁은 스스로 싸웁니다. 필요할 때 스킬과 아이템으로 도와주세요.\n"
      "가끔 나타나는 보급상자와 보급선은 직접 터치해야 얻을 수 있습니다.",
      "Your Brontak fights by itself. Step in with skills and items when it needs you.\n"
      "Supply chests and the supply ship show up now and then: touch them to collect them before they are gone.",
      "ブロンタクは自動で戦います。必要なときにスキルやアイテムで助けましょう。\n"
      "ときどき現れる補給箱と補給船は、タッチしないと手に入りません。"}},
    {{"타임머신", "Time machine", "タイムマシン"},
     {"15스테이지를 클리어하면 타임머신을 탈 수 있습니다.\n"
      "스테이지와 레벨은 1로 돌아가지만 나머지는 모두 그대로 유지됩니다.\n"
      "장비는 벗겨진 채 보관되니 기지에서 다시 장착해 주세요.\n"
      "진행한 스테이지가 많을수록 더 큰 보상을 받습니다.",
      "Once stage 15 is behind you, the time machine can send your Brontak back to stage 1 and level 1. "
      "You keep everything else, but your equipment comes off: put it on again at the base.\n"
      "The more stages you have played, the bigger the reward for the trip.",
      "ステージ15をクリアすると、タイムマシンに乗れるようになります。\n"
      "ステージとレベルは1に戻りますが、それ以外はすべてそのまま残ります。\n"
      "装備は外れるので、基地でもう一度装着してください。\n"
      "進んだステージが多いほど、大きな報酬がもらえます。"}},
};

}  // namespace

// The span takes its length from the array, so a new topic needs no count to be updated. It copies
// nothing, and it stays valid for the whole run because the array is static.
std::span<const HelpSection> helpSections() {
    return SECTIONS;
}

}  // namespace game
