/*
 * Turns a quest or a reward into one line of text in the current language. Both functions pick a
 * template by the enum's position, from one table for quest groups and one for reward kinds, and
 * fill in numbers that come from the quest rules or the reward. The tables hold no keys, so their
 * rows must stay in the order of the enums.
 */
#include "game/gameManager/QuestTexts.h"

#include <array>

#include "game/Language.h"

namespace game {
namespace {

/// {0} is the threshold and {1} the grade letter. Some groups word their first quest differently.
struct GroupTitles {
    Text usual;
    // Used for index 0 only. A group without it words its first quest like the others.
    std::optional<Text> first{};
};

constexpr std::array<GroupTitles, rules::QUEST_GROUP_NUM> TITLES{{
    {{"{0}스테이지 클리어", "{0}stage clear", "{0}ステージクリア"},
     Text{"튜토리얼 클리어", "Tutorial clear", "チュートリアルクリア"}},
    {{"{0} 콤보 달성", "{0}Combo achieved", "{0}コンボ達成"}},
    {{"최대 데미지 {0} 달성", "{0} achieve maximum damage", "最大ダメージ{0}を達成"}},
    {{"적 킬수 {0} 달성", "Achieve {0} kill count", "敵を殺すの回数{0}"}},
    {{"타임머신 횟수 {0} 달성", "Achieve {0} time machine count", "タイムマシンの使用{0}回達成"}},
    {{"브론탁 {0} 레벨 달성", "Achieve {0} level", "{0}レベルを達成"}},
    {{"{0}레벨 이상의 {1}등급 갑옷 만들기", "Creating a Level {0} or more {1}-grade armor",
      "{0}レベル以上の{1}級鎧を作る"},
     Text{"갑옷 강화  {0}회 해보기", "Try it once enhanced research armor", "鎧強化研究{0}回試みる"}},
    {{"{0}레벨 이상의 {1}등급 무기 만들기", "Creating a Level {0} or more {1}-grade weapon",
      "{0}レベル以上の{1}級武器を作る"},
     Text{"무기 강화  {0}회 해보기", "Try it once enhanced research weapon", "武器強化研究{0}回試みる"}},
    {{"갑옷 슬롯 {0}개 확장하기", "{0}armor slots to expand", "鎧のスロット{0}個の拡張"}},
    {{"무기 슬롯 {0}개 확장하기", "{0}weapon slots to expand", "武器のスロット{0}個の拡張"}},
    {{"보급상자 슬롯 {0}개 확장하기", "{0}Supply chest slots to expand", "補給箱のスロット{0}個の拡張"}},
}};

/// In the order of `rules::RewardKind`; {} is the amount.
constexpr std::array<Text, rules::indexOf(rules::REWARD_SP3) + 1> REWARDS{{
    {"{}골드", "{}Golds", "{}ゴールド"},
    {"{}에너지", "{}Energys", "{}エネルギー"},
    {"{}보석", "{}Crystals", "{}宝石"},
    {"일반장비쿠폰 x{}", "Normal Armor coupon x{}", "一般鎧クーポン x{}"},
    {"고급장비쿠폰 x{}", "Ultimate Armor coupon x{}", "高級鎧クーポン x{}"},
    {"최고급장비쿠폰 x{}", "Superior Armor coupon x{}", "最高級鎧クーポン x{}"},
    {"일반무기쿠폰 x{}", "Normal Weapon coupon x{}", "一般武器クーポン x{}"},
    {"고급무기쿠폰 x{}", "Ultimate Weapon coupon x{}", "高級武器クーポン x{}"},
    {"최고급무기쿠폰 x{}", "Superior Weapon coupon x{}", "最高級武器クーポン x{}"},
    {"", "", ""},  // No quest pays meat.
    {"무료갑옷세트", "Free armor set", "無料の鎧セット"},
    {"전투속도증가10분", "Increase Battle Speed 10m", "戦闘速度増加10分"},
    {"무료무기세트", "Free weapon set", "無料武器セット"},
}};

}  // namespace

std::string questTitle(rules::QuestGroup group, int index) {
    const auto threshold = rules::questThreshold(group, index);
    // Stops a quest that does not exist before its group or index is used on the table.
    if (!threshold) return {};
    const GroupTitles& titles = TITLES[rules::indexOf(group)];
    const Text& title = index == 0 && titles.first ? *titles.first : titles.usual;
    // Quests without a grade pass D as a filler for {1}, which their templates do not mention.
    // With a threshold of 10, the first row's usual title reads "10stage clear" in English.
    return title.format(*threshold, rules::letterOf(rules::enhanceQuestGrade(index).value_or(rules::Grade::D)));
}

// The kind is used as an index without a check. Rows without {} drop the amount, while 500 in the
// first row gives "500Golds".
std::string rewardText(rules::QuestReward reward) {
    return REWARDS[rules::indexOf(reward.kind)].format(reward.amount);
}

}  // namespace game
