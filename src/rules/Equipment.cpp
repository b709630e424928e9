/*
 * Works out equipment levels, stats and prices from tables with an entry for each grade, and turns
 * equipment codes to and from text. Level comes from total experience by a search in the grade's
 * table; the stat bonus, material experience and sale price then grow with the levels gained past
 * the first. levelsGained keeps that count in range for them and for the table of level starts.
 */
#include "rules/Equipment.h"

#include <algorithm>
#include <array>

#include "rules/Int32.h"

namespace rules {
namespace {

template <class T>
using ByGrade = std::array<T, GRADES.size()>;
using ExpTable = std::array<int, EQP_MAX_LV>;

// Entry L - 1 is the total experience at which level L begins.
constexpr ExpTable D_EXP_TABLE{0,   15,  31,  48,  66,  85,  105, 126, 148, 171,
                               195, 220, 246, 273, 301, 330, 360, 391, 423, 456};
constexpr ExpTable C_EXP_TABLE{0,   70,  144,  222,  304,  390,  480,  574,  672,  774,
                               880, 990, 1104, 1222, 1344, 1470, 1600, 1734, 1872, 2014};
constexpr ExpTable B_EXP_TABLE{0,    300,  615,  945,  1290, 1650, 2025, 2415, 2820, 3240,
                               3675, 4125, 4590, 5070, 5565, 6075, 6600, 7140, 7695, 8265};
constexpr ExpTable A_EXP_TABLE{0,     900,   1880,  2900,  3960,  5060,  6200,  7380,  8600,  9860,
                               11160, 12500, 13880, 15300, 16760, 18260, 19800, 21380, 23000, 24660};
constexpr ExpTable S_EXP_TABLE{0,     2000,  4100,  6300,  8600,  11000, 13500, 16100, 18800, 21600,
                               24500, 27500, 30600, 33800, 37100, 40500, 44000, 47600, 51300, 55100};
constexpr ByGrade<ExpTable> EXP_TABLES{D_EXP_TABLE, C_EXP_TABLE, B_EXP_TABLE, A_EXP_TABLE, S_EXP_TABLE};

constexpr ByGrade<int> UPG_MAT_PRICE{20, 80, 400, 1200, 2800};
constexpr ByGrade<int> UPG_MAT_EXP{10, 40, 200, 500, 1100};
constexpr ByGrade<int> UPG_MAT_EXP_PLUS{4, 15, 60, 180, 400};
constexpr ByGrade<int> SELL_PRICE{20, 80, 400, 1200, 2800};
constexpr ByGrade<int> SELL_PRICE_PLUS{2, 8, 30, 60, 200};

// What each level above the first adds to the main stat.
constexpr ByGrade<double> H_UP_STATUS{3, 8.05, 17.55, 40, 95};
constexpr ByGrade<double> B_UP_STATUS{0.5, 1.265, 2.7, 6.72, 19};
constexpr ByGrade<double> L_UP_STATUS{20, 51.75, 135, 336, 760};
constexpr ByGrade<double> A_UP_STATUS{0.2, 0.5, 1.105, 2.465, 5};
constexpr std::array<ByGrade<double>, 3> W_UP_STATUS{{
    {0.6, 1.25, 2.73, 6.035, 12},     // gun
    {3.2, 6.8, 15.015, 33.32, 66.7},  // missile
    {1.2, 2.55, 5.59, 12.41, 24.8},   // laser
}};

// Indexed by part, so the order must be that of Part.
constexpr std::array<int EqpStats::*, PARTS.size()> MAIN_STAT{&EqpStats::att, &EqpStats::def, &EqpStats::sta,
                                                              &EqpStats::att, &EqpStats::atp};

const ByGrade<double>& bonusRates(const EqpCode& code) {
    switch (code.part) {
        case Part::Head: return H_UP_STATUS;
        case Part::Body: return B_UP_STATUS;
        case Part::Leg: return L_UP_STATUS;
        // Colors count from 1 and the table from 0; at throws for a color outside 1 to 3, which
        // parse never yields.
        case Part::WeaponFront: return W_UP_STATUS.at(static_cast<std::size_t>(code.color - 1));
        case Part::WeaponBack: break;
    }
    return A_UP_STATUS;
}

// Levels below 1 count as 1 and those above the maximum as the maximum, so the result runs from 0
// to EQP_MAX_LV - 1.
int levelsGained(int level) {
    return std::clamp(level, 1, EQP_MAX_LV) - 1;
}

template <class Values>
std::optional<typename Values::value_type> withLetter(const Values& values, char letter) {
    for (auto value : values)
        if (letterOf(value) == letter) return value;
    return std::nullopt;
}

}  // namespace

std::optional<Part> parsePart(char letter) {
    return withLetter(PARTS, letter);
}

std::optional<Grade> parseGrade(char letter) {
    return withLetter(GRADES, letter);
}

std::optional<Inventory> parseInventory(std::string_view key) {
    for (Inventory inventory : {SLOT_EQP, SLOT_WEA})
        if (keyOf(inventory) == key) return inventory;
    return std::nullopt;
}

std::optional<EqpCode> EqpCode::parse(std::string_view text) {
    const auto letter = [text](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
    const auto part = parsePart(letter(0));
    // An unknown part letter is the one thing that rejects a text. An unknown grade becomes D, a
    // third character other than 1 gives sub 2, and a color other than 2 or 3 becomes 1; missing
    // characters fall back the same way.
    if (!part) return std::nullopt;
    const int color = letter(3) - '0';
    return EqpCode{*part, parseGrade(letter(1)).value_or(Grade::D), letter(2) == '1' ? 1 : 2,
                   color == 2 || color == 3 ? color : 1};
}

std::string EqpCode::text() const {
    return {letterOf(part), letterOf(grade), static_cast<char>('0' + sub), static_cast<char>('0' + color)};
}

int eqpLevel(Grade grade, int exp) {
    const ExpTable& starts = EXP_TABLES[indexOf(grade)];
    // Counts the level starts that exp has reached. For grade D, 40 is past 0, 15 and 31 but not
    // 48, so the level is 3. The search skips the first entry, so negative experience still gives
    // level 1.
    return static_cast<int>(std::upper_bound(starts.begin() + 1, starts.end(), exp) - starts.begin());
}

int eqpLevelStart(Grade grade, int level) {
    return EXP_TABLES[indexOf(grade)][static_cast<std::size_t>(levelsGained(level))];
}

double eqpLevelProgress(Grade grade, int level, int exp) {
    // At these levels both bounds would clamp to the same entry, and the division below would be
    // by zero.
    if (level < 1 || level >= EQP_MAX_LV) return 0;
    const double from = eqpLevelStart(grade, level);
    // Grade D, level 3 and 40 experience give (40 - 31) / (48 - 31), about 0.53. The result leaves
    // the range 0 to 1 when exp does not belong to level.
    return (exp - from) / (eqpLevelStart(grade, level + 1) - from);
}

int eqpExpToNextLevel(Grade grade, int exp) {
    const int level = eqpLevel(grade, exp);
    return level >= EQP_MAX_LV ? 0 : eqpLevelStart(grade, level + 1) - std::max(exp, 0);
}

int eqpLevelBonus(const EqpCode& code, int level) {
    // The fraction is cut once, after multiplying: at 0.5 a level, three levels gained give 1.5
    // and so 1, not 0.
    return static_cast<int>(bonusRates(code)[indexOf(code.grade)] * levelsGained(level));
}

EqpStats eqpStatsAtLevel(const EqpCode& code, EqpStats base, int level) {
    int& mainStat = base.*MAIN_STAT[indexOf(code.part)];
    // Added as doubles, because an int sum could overflow before toInt32 brings it into range.
    mainStat = toInt32(static_cast<double>(mainStat) + eqpLevelBonus(code, level));
    return base;
}

int materialPrice(Grade grade) {
    return UPG_MAT_PRICE[indexOf(grade)];
}

int materialExp(Grade grade, int level) {
    // Grade D at level 5 gives 10 + 4 * 4 = 26.
    return UPG_MAT_EXP[indexOf(grade)] + UPG_MAT_EXP_PLUS[indexOf(grade)] * levelsGained(level);
}

int sellPrice(Grade grade, int level) {
    return SELL_PRICE[indexOf(grade)] + SELL_PRICE_PLUS[indexOf(grade)] * levelsGained(level);
}

}  // namespace rules
