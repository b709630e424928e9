#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "game/Language.h"
#include "rules/Shop.h"
#include "rules/Stats.h"

namespace game {

/// How a unit fights: up close, behind its armour or from afar.
enum class RaukType { RAUK_TYPE_ATT, RAUK_TYPE_DEF, RAUK_TYPE_SHOT };

/// The game's fixed prices, limits, timings, names and positions. Those that the service shares live in `rules`.
struct InGameConst {
    // The shop. Draw tables are indexed by card: normal, high and top grade, each single and then five at once.

    static constexpr auto DRAW_PRICE = rules::DRAW_PRICE;
    static constexpr std::array<Text, 6> DRAW_EQP_NAME{{
        {"일반 갑옷 구매", "Buy Normal Armor", "一般鎧購入"},
        {"일반 갑옷 구매 x5", "Buy Normal Armor x5", "一般鎧購入 x5"},
        {"고급 갑옷 구매", "Buy Ultimate Armor", "高級鎧購入"},
        {"고급 갑옷 구매 x5", "Buy Ultimate Armor x5", "高級鎧購入 x5"},
        {"최고급 갑옷 구매", "Buy Superior Armor", "最高級鎧購入"},
        {"최고급 갑옷 구매 x5", "Buy Superior Armor x5", "最高級鎧購入 x5"},
    }};
    static constexpr std::array<Text, 6> DRAW_WEA_NAME{{
        {"일반 무기 구매", "Buy Normal Weapon", "一般武器購入"},
        {"일반 무기 구매 x5", "Buy Normal Weapon x5", "一般武器購入 x5"},
        {"고급 무기 구매", "Buy Ultimate Weapon", "高級武器購入"},
        {"고급 무기 구매 x5", "Buy Ultimate Weapon x5", "高級武器購入 x5"},
        {"최고급 무기 구매", "Buy Superior Weapon", "最高級武器購入"},
        {"최고급 무기 구매 x5", "Buy Superior Weapon x5", "最高級武器購入 x5"},
    }};

    /// A card of the gold tab; the label says what it buys, worded for the confirmation message.
    struct Exchange {
        rules::Price price;
        Text label;
    };
    static constexpr std::array<Exchange, 4> GOLD_JUWEL_PRICE{{
        {rules::GOLD_OFFERS[0].price, {"행운의 상자를", "Lucky Chest", "幸運の箱"}},
        {rules::GOLD_OFFERS[1].price, {"골드 400,000을", "400,000 Gold", "400,000 ゴールド"}},
        {rules::GOLD_OFFERS[2].price, {"골드 40,000을", "40,000 Gold", "40,000 ゴールド"}},
        {rules::GOLD_OFFERS[3].price, {"골드 10,000을", "10,000 Gold", "10,000 ゴールド"}},
    }};

    static constexpr auto ITEM_PRICE = rules::ITEM_PRICE;
    static constexpr int ITEM_BUY_MAX_NUM = rules::ITEM_BUY_MAX_NUM;

    // Capacities and the jewel price of one expansion; `rules::ruleOf(Storage)` has the same as a table.

    static constexpr int SLOT_EQP_MAX = rules::SLOT_EQP_MAX;
    static constexpr int SLOT_WEA_MAX = rules::SLOT_WEA_MAX;
    static constexpr int SLOT_BOX_MAX = rules::SLOT_BOX_MAX;
    static constexpr int SLOT_EQP_EX_PRICE = rules::SLOT_EQP_EX_PRICE;
    static constexpr int SLOT_WEA_EX_PRICE = rules::SLOT_WEA_EX_PRICE;
    static constexpr int SLOT_BOX_EX_PRICE = rules::SLOT_BOX_EX_PRICE;

    /// The speakers of the stories; the first two are the boy and the girl pilot.
    static constexpr std::array<Text, 5> CHAR_NAME{{
        {"레오", "VAV", "レオ"},
        {"루시", "REDE", "ルシー"},
        {"챠밍", "CHA-MING", "チャ-ミン"},
        {"하이더스", "DIROR", "ハイダス"},
        {"싸이킥라우크", "PSYCHIC RAUK", "サイキックラウク"},
    }};

    // Battle timing, in frames at 60 a second. Attack intervals and level gains are in rules/Stats.h.

    static constexpr int RAUK_FIRST_ATT_SPEED = 15;
    static constexpr int RAUK_DASH_COOLTIME = 60 * 8;
    static constexpr int RAUK_S_SKILL_COOLTIME = 60 * 14;
    static constexpr int SKILL_GUN_COOLTIME = 60 * 14;
    static constexpr int SKILL_MISS_COOLTIME = 60 * 14;
    static constexpr int SKILL_LASER_COOLTIME = 60 * 14;
    /// How long the battle stays frozen in the second phase of the unit's special skill.
    static constexpr int RAUK_SKILL_PAUSE_T2 = 130;

    // The player's unit.

    static constexpr Text RAUK_NAME{"펠라고른", "Pelagorn", "ペラゴルン"};
    static constexpr RaukType RAUK_TYPE = RaukType::RAUK_TYPE_ATT;

    struct SkillInfo {
        Text title;
        Text description;
    };
    static constexpr SkillInfo RAUK_SKILL_INFO{
        {"필살 공격", "Powerful Attack", "必殺攻撃"},
        {"브론탁이 강격한 필살\n공격을 합니다.", "Brontak powerful attack.", "ブロンタクが強力な一発攻撃をします。"},
    };

    // Layout, in stage points.

    /// Where the unit's fly-in on the title screen ends, before the wide-screen shift.
    static constexpr engine::Point INTRO_RAUK_POS{710, 55};
    static constexpr double BASE_RAUK_SCALE = 1;
    static constexpr double BAT_RAUK_SCALE = 0.6;
    /// The weapon pod's offset from the lobby unit.
    static constexpr double WEAPON_DX = -90;
    static constexpr double WEAPON_DY = -190;
    /// Where a ranged shot starts: x from the unit, y on the field.
    static constexpr double RAUK_SHOT_TX = 0;
    static constexpr double RAUK_SHOT_TY = 0;

    /// The three places that matter while one part is being equipped.
    struct EqpPos {
        engine::Point view;    ///< Added to the lobby view's home position when it zooms onto the part.
        engine::Point anchor;  ///< The part on the unit, relative to the unit.
        engine::Point item;    ///< Where the item waits to be dragged, relative to the unit.
    };
    static constexpr EqpPos EQP_POS_WEAPON{{-130, 130}, {-65, -190}, {50, -350}};
    static constexpr EqpPos EQP_POS_HEAD{{-240, 80}, {80, -160}, {210, -360}};
    static constexpr EqpPos EQP_POS_BODY{{-130, 90}, {-40, -120}, {-150, -330}};
    static constexpr EqpPos EQP_POS_LEG{{-260, -10}, {0, -100}, {230, -50}};
};

}  // namespace game
