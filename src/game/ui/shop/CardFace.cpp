/*
 * Turns a card's kind and index into the words and price it shows. `CardFace::of` picks a builder
 * for the kind; the builder joins a fixed table of words with the player's present state from
 * `DataMgr` and the prices from the rules. Cards with levels all pass through `levelFace`, which
 * adds the level and the step to the next value. The result is a snapshot, so a card has to ask
 * again after the state changes.
 */
#include "game/ui/shop/CardFace.h"

#include "game/custom/InGameConst.h"
#include "game/gameManager/DataMgr.h"
#include "game/ui/shop/Purchase.h"

namespace game {
namespace {

/// The words of a card that shows a value; `label` says what the value is.
struct Wording {
    Text title, description, label;
};

constexpr Text MORE_ATTACK{"공격력 증가", "Increase Attack", "攻撃力増加"};

// In the order of `rules::UPGRADES`, since `upgradeFace` reads both with the same index. A new
// upgrade needs its words at the matching place.
constexpr std::array<Wording, rules::RAUK_UP_SLOT_NUM> UPGRADE_WORDS{{
    {{"공격력 강화", "Strengthen Attack", "攻撃力強化"},
     {"브론탁의 공격력이\n영구히 증가합니다.", "Permanently increase Brontak’s Attack",
      "ブロンタクの攻撃力が永久増加します。"},
     MORE_ATTACK},
    {{"방어력 강화", "Strengthen Defense", "防御力強化"},
     {"브론탁의 방어력이\n영구히 증가합니다.", "Permanently increase Brontak’s Defense",
      "ブロンタクの防御力が永久増加します。"},
     {"방어력 증가", "Increase Defense", "防御力増加"}},
    {{"체력 강화", "Strengthen HP", "体力強化"},
     {"브론탁의 체력이\n영구히 증가합니다.", "Permanently increase Brontak’s HP", "ブロンタクの体力が永久増加します。"},
     {"체력 증가", "Increase HP", "体力増加"}},
    {{"고기 강화", "Strengthen Meat", "肉強化"},
     {"고기의 체력 회복량이\n영구히 증가합니다.", "Permanently increase Recovery Rate of Meat",
      "肉の体力の回復量が永久増加します。"},
     {"체력 회복 증가", "Increase Recovery Rate", "体力回復増加"}},
}};

// In the order of `rules::SKILLS`, for the same reason.
constexpr std::array<Wording, rules::SKILL_SLOT_NUM> SKILL_WORDS{{
    {InGameConst::RAUK_SKILL_INFO.title, InGameConst::RAUK_SKILL_INFO.description, MORE_ATTACK},
    {{"기관총 연사", "Fire Machine Gun", "機関銃連射"},
     {"기관총을 연속으로\n발사합니다.", "Continuously fire the machine gun", "機関銃を連続で発射します。"},
     MORE_ATTACK},
    {{"네이팜 폭탄", "Deploy Napalm Bomb", "ネイパーム爆弾"},
     {"강력한 폭탄을 투하\n하여 공격합니다.", "Deploy strong bomb", "強力な爆弾を投下して攻撃します。"},
     MORE_ATTACK},
    {{"위성 폭격", "Satellite Bombardment", "衛星爆撃"},
     {"전방에 위성 폭격을\n가합니다.", "Bombard front with the satellite", "前方に衛星爆撃を加えます。"},
     MORE_ATTACK},
}};

// The item slots come first and the shop buffs after them, as `itemFace` expects.
constexpr std::array<Wording, rules::ITEM_SLOT_NUM + rules::SHOP_BUFF_SLOT_NUM> ITEM_WORDS{{
    {{"고기 구매", "Buy Meat", "肉購入"},
     {"브론탁의 체력을\n즉시 회복합니다.", "Instantly Heal Brontak’s HP", "ブロンタクの体力を即時回復します。"},
     {"보유 개수", "Owned", "保有個数"}},
    {{"전투속도증가", "Battle Speed", "戦闘速度増加"},
     {"전투 진행 속도가\n빨라집니다.", "Increase Battle Speed", "戦闘進行速度が速くなります。"},
     {"전투 속도", "Battle Speed", "戦闘速度"}},
    {{"상자획득증가", "Chest Obtain Rate", "箱獲得増加"},
     {"전투중 고급상자 획득\n확률이 증가합니다.", "Increase Ultimate Chest Obtain Rate while Battling",
      "戦闘中高級箱獲得の確立が増加します。"},
     {"획득 확률", "Obtain Rate", "獲得確立"}},
}};
constexpr Text PIECES{"{}개", "{}", "{}"};
constexpr Text TIMES{"{}배", "x{}", "x{}"};

/// By the draw's currency, and by its inventory.
constexpr std::array DRAW_GRADES{"A~D", "S~C", "S~B"};
// The Korean words carry their object particle, 을 or 를, because it depends on the noun and so
// cannot stand in the sentence around it.
constexpr std::array<Text, 2> DRAW_GOODS{{{"갑옷을", "Armor", "鎧"}, {"무기를", "Weapon", "武器"}}};
// The grades fill the first place and the goods the second, in each language: "A~D" and "Armor"
// give "Buy A~D level Armor". A translation has to keep that order.
constexpr Text DRAW_ONE{"{}등급의 {}\n구매합니다.", "Buy {} level {}", "{}等級の{}を購入します。"};
constexpr Text DRAW_FIVE{"{}등급의 {} 5개\n구매합니다.", "Buy {} level {} x5", "{}等級の{}を購入します。x5"};

constexpr std::array<Text, rules::GOLD_OFFERS.size()> GOLD_TITLES{{
    {"행운의 상자", "Lucky Chest", "幸運の箱"},
    {"골드 한 더미", "A Stack of Gold", "一山のゴールド"},
    {"골드 한 움큼", "A Handful of Gold", "一握りのゴールド"},
    {"골드 하나", "A Gold", "一塊のゴールド"},
}};
// The bounds are written into the words and not read from the offer, so a change to the offer's
// range needs a change here as well.
constexpr Text LUCKY_CHEST_INFO{"3,000~30,000골드를\n랜덤하게 획득합니다.",
                                "Randomly obtain from 3000 golds to 30000 golds",
                                "3000~30000ゴールドをランダムに獲得します。"};

constexpr Text OFFERWALL{"무료 충전", "Free Crystal", "無料宝石"};
constexpr std::array<Text, 4> FREE_TITLES{
    {OFFERWALL, OFFERWALL, OFFERWALL, {"구글플레이", "Google play", "Google play"}}};
constexpr Text FREE{"무료", "FREE", "無料"};

CardFace valueFace(const Wording& words, const std::string& value, rules::Price price) {
    return {.title = words.title.str(),
            .description = words.description.str(),
            .info = fmt::format("<font color=\"#A4F730\">{}</font>\n{}", words.label.get(), value),
            .price = price};
}

/// `valueAt` words the value of a level. `idle` is the currency shown once there is nothing left to buy.
template <class ValueAt>
CardFace levelFace(const Wording& words, const UpgradeStep& step, rules::Currency idle, ValueAt valueAt) {
    // Levels count from zero but are shown from one. At level 3 with a price for the next step,
    // the title begins with "Lv.4" and the info shows the value of level 3, the arrow and the
    // value of level 4.
    std::string values = valueAt(step.level);
    if (step.price) values += " ▶ " + valueAt(step.level + 1);
    // A step without a price is the sign of the top level. The card then still gets a price, made
    // from `idle` alone, so that it has a currency to show, and `atTopLevel` tells it apart from a
    // real one.
    CardFace face = valueFace(words, values, step.price.value_or(rules::Price{idle}));
    face.title = fmt::format("Lv.{} {}", step.level + 1, face.title);
    face.atTopLevel = !step.price;
    return face;
}

CardFace upgradeFace(int idx) {
    const rules::Upgrade upgrade = rules::UPGRADES.at(idx);
    return levelFace(UPGRADE_WORDS[idx], nextStep(upgrade), rules::Currency::Gold,
                     [=](int level) { return std::to_string(DataMgr::getRaukUpgValue(upgrade, level)); });
}

CardFace skillFace(int idx) {
    const rules::Skill skill = rules::SKILLS.at(idx);
    return levelFace(SKILL_WORDS[idx], nextStep(skill), rules::Currency::Gold,
                     [=](int level) { return fmt::format("{}%", DataMgr::getSkillUpgPer(skill, level)); });
}

CardFace itemFace(int idx) {
    const Wording& words = ITEM_WORDS.at(idx);
    // Items have no level: their value is the number owned, and their price is fixed. A larger
    // index means a buff, whose place in `SHOP_BUFFS` is found by taking off the item slots.
    if (idx < rules::ITEM_SLOT_NUM)
        return valueFace(words, PIECES.format(DataMgr::getInstance().getMyItemNum(idx)), InGameConst::ITEM_PRICE[idx]);
    const rules::ShopBuff buff = rules::SHOP_BUFFS[idx - rules::ITEM_SLOT_NUM];
    return levelFace(words, nextStep(buff), rules::Currency::Jewel,
                     [=](int level) { return TIMES.format(DataMgr::getShopBuffUpgMul(buff, level)); });
}

CardFace drawFace(rules::Inventory inventory, int idx) {
    // The card's index decides both the currency and whether it is a draw of five. Coupons count
    // for single draws only, so a card for five reports no free draws whatever the player holds.
    const rules::Draw draw = rules::Draw::onCard(inventory, idx);
    const auto& titles = inventory == rules::SLOT_EQP ? InGameConst::DRAW_EQP_NAME : InGameConst::DRAW_WEA_NAME;
    const Text& info = draw.five ? DRAW_FIVE : DRAW_ONE;
    return {
        .title = titles[idx].str(),
        .info = info.format(DRAW_GRADES[rules::indexOf(draw.currency)], DRAW_GOODS[rules::indexOf(inventory)].get()),
        .price = draw.price(),
        .freeDraws = draw.five ? 0 : DataMgr::getInstance().getCoupons({inventory, draw.currency})};
}

CardFace goldFace(int idx) {
    // An offer whose smallest and largest amounts are equal has nothing random to explain, so its
    // info stays empty.
    const rules::GoldOffer& offer = rules::GOLD_OFFERS.at(idx);
    return {.title = GOLD_TITLES[idx].str(),
            .info = offer.minGold < offer.maxGold ? LUCKY_CHEST_INFO.str() : "",
            .price = offer.price};
}

}  // namespace

CardFace CardFace::of(CardKind kind, int idx) {
    switch (kind) {
        case CardKind::Rauk: return upgradeFace(idx);
        case CardKind::Upg: return skillFace(idx);
        case CardKind::DrawE: return drawFace(rules::SLOT_EQP, idx);
        case CardKind::DrawW: return drawFace(rules::SLOT_WEA, idx);
        case CardKind::Item: return itemFace(idx);
        case CardKind::Gold: return goldFace(idx);
        case CardKind::Free: break;
    }
    // Only free offers get here. They leave `price` unset, which is how a card knows them from the
    // paid ones.
    return {.title = FREE_TITLES.at(idx).str(), .info = FREE.str()};
}

}  // namespace game
