#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/Enums.h"

namespace rules {

/// Where an item is worn. The code letters are 'H', 'B', 'L', 'W' (front weapon part) and 'A' (back weapon part).
enum class Part { Head, Body, Leg, WeaponFront, WeaponBack };
/// Lowest to highest; the position is the index of every per-grade table.
enum class Grade { D, C, B, A, S };
/// The two inventories: "eqp" holds armour, "wea" holds weapon parts.
enum class Inventory { SLOT_EQP, SLOT_WEA };
/// What a front weapon part fires; the value is the fourth letter of its code.
enum class WeaponKind { WEA_TYPE_GUN = 1, WEA_TYPE_MISS = 2, WEA_TYPE_LASER = 3 };
using enum Inventory;
using enum WeaponKind;

inline constexpr auto PARTS = allOf<Part, 5>();
inline constexpr auto GRADES = allOf<Grade, 5>();
inline constexpr int EQP_MAX_LV = 20;
inline constexpr int WEA_MAX_LV = EQP_MAX_LV;

constexpr char letterOf(Part part) {
    return "HBLWA"[indexOf(part)];
}
constexpr char letterOf(Grade grade) {
    return "DCBAS"[indexOf(grade)];
}
constexpr Inventory inventoryOf(Part part) {
    return part < Part::WeaponFront ? SLOT_EQP : SLOT_WEA;
}
/// "eqp" or "wea".
constexpr std::string_view keyOf(Inventory inventory) {
    return inventory == SLOT_EQP ? "eqp" : "wea";
}
std::optional<Part> parsePart(char letter);
std::optional<Grade> parseGrade(char letter);
std::optional<Inventory> parseInventory(std::string_view key);

/// The four letters that say what an item is and how it looks, such as "HS13".
struct EqpCode {
    Part part = Part::Head;
    Grade grade = Grade::D;
    int sub = 1;    ///< Picture variant, 1 or 2.
    int color = 1;  ///< 1 to 3: red, yellow or blue armour; the weapon kind of a front part.

    /// Nothing when the part letter is unknown. An unknown grade reads as D, an odd variant as 2, an odd colour as 1.
    static std::optional<EqpCode> parse(std::string_view text);
    std::string text() const;
    WeaponKind weaponKind() const { return static_cast<WeaponKind>(color); }
    bool operator==(const EqpCode&) const = default;
};

/// An item's stats. Armour has no `atp`; weapon parts have no `def` or `sta`.
struct EqpStats {
    int att = 0;  ///< Attack.
    int def = 0;  ///< Defence.
    int sta = 0;  ///< Stamina (hit points).
    int spd = 0;  ///< Attack speed, in percent points.
    int ctd = 0;  ///< Critical damage, in percent points.
    int ctp = 0;  ///< Critical chance, in percent points.
    int atp = 0;  ///< The percent by which a back part raises the front part's attack.
    bool operator==(const EqpStats&) const = default;
};

/// The level, 1 to 20, that an item of this grade has with this much experience.
int eqpLevel(Grade grade, int exp);
/// The total experience at which a level begins.
int eqpLevelStart(Grade grade, int level);
/// The fill of the experience bar inside `level`; 0 at the top level.
double eqpLevelProgress(Grade grade, int level, int exp);
/// The experience still missing to the next level; 0 at the top level.
int eqpExpToNextLevel(Grade grade, int exp);

/// What the levels above the first add to the part's main stat.
int eqpLevelBonus(const EqpCode& code, int level);
/// `base` with the level bonus added to the part's main stat.
EqpStats eqpStatsAtLevel(const EqpCode& code, EqpStats base, int level);

/// The gold it costs to feed an item of this grade to another.
int materialPrice(Grade grade);
/// The experience that an item gives when it is fed to another.
int materialExp(Grade grade, int level);
/// The gold that an item sells for.
int sellPrice(Grade grade, int level);

}  // namespace rules
