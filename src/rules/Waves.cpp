/*
 * Builds the list of monster waves for one stage from its place in the world. A pattern, chosen by
 * place and sometimes by a roll, names a sequence of pools; each pool is shuffled, and the waves
 * are then taken from the pools in the order that the pattern gives. The pattern is picked before
 * the shuffles, and both draw from the same roll, so changing that order changes which waves a
 * given sequence of rolls produces.
 */
#include "rules/Waves.h"

#include <algorithm>
#include <array>

#include "rules/Worlds.h"

namespace rules {
namespace {

using enum WaveMember;

/// Where a wave comes from: plain pools from small to large, pools that end in a mid-boss, and the bosses alone.
enum Pool {
    // The values index the array from freshPools and the dealt counters, so their order must match
    // the lists there, and POOL_NUM must stay last.
    PATT_A,
    PATT_B,
    PATT_C,
    PATT_D,
    PATT_E1_1,
    PATT_E1_2,
    PATT_E2_1,
    PATT_E2_2,
    PATT_MB1,
    PATT_MB2,
    PATT_B1,
    PATT_B2,
    POOL_NUM
};

// Returns a new copy on each call, because dealWaves shuffles the pools in place and one stage
// must not affect the next.
std::array<std::vector<Wave>, POOL_NUM> freshPools() {
    return {{
        // PATT_A
        {
            {M1, M1, M1},
            {R1, R1, R1},
            {M1, M1, R1},
            {M1, M1, R1, R1},
            {M1, M1, M1, M1},
            {R1, R1, R1, R1},
            {M1, R1, R1, R1},
        },
        // PATT_B
        {
            {M1, M1, M1, M1},
            {M1, M1, M1, M1, M1},
            {M2, M2},
            {R1, R1, R1, R1},
            {R1, R1, R1, R1, R1},
            {R2, R2, R2},
            {M1, M1, M1, R1, R1},
            {M1, M1, R1, R1, R1},
            {M2, R1, R1, R1},
            {M1, M1, M1, R2},
            {M2, R2, R2},
            {M1, M1, R1, R1},
        },
        // PATT_C
        {
            {M1, M1, M1, M1, M1, M1},
            {R1, R1, R1, R1, R1, R1},
            {M1, M1, M1, R1, R1, R1},
            {M1, M1, M1, R2, R2},
            {M2, M2, M2},
            {M2, M2, R1, R1, R1, R1},
            {M1, M1, R1, R1, R1, R1},
            {M1, M1, M1, M1, R1, R1},
            {M2, M2, R1, R1, R1},
            {M1, M1, M1, M1, M1},
            {R1, R1, R1, R1, R1},
            {R2, R2, R2, R2},
        },
        // PATT_D
        {
            {M1, M1, M1, M1, M1, M1, M1},
            {R1, R1, R1, R1, R1, R1, R1},
            {M1, M1, M1, R1, R1, R1, R1},
            {M1, M1, R1, R1, R1, R1, R1},
            {M1, M1, M1, M1, R1, R1, R1},
            {M2, M2, M2, R1, R1, R1},
            {M2, M2, R2, R2, R2},
            {M2, M2, R2, R2},
            {M1, M1, M1, M1, R2, R2},
            {M1, M1, M1, R2, R2, R2},
            {M1, M1, M1, R1, R1, R2},
            {M2, M1, M1, M1, R1, R1, R1},
            {M1, M1, M1, M1, M1, M1},
            {M1, M1, M1, R1, R1, R1},
            {M1, M1, M1, M1, M1, M1, R2},
        },
        // PATT_E1_1
        {
            {M1, M1, R1, R1, MB1},
            {M1, M1, M1, MB1},
            {R1, R1, R1, MB1},
            {M1, R1, R1, MB1},
            {M1, M1, R1, MB1},
        },
        // PATT_E1_2
        {
            {M1, M1, M1, R1, R1, R1, MB1},
            {M1, M1, M1, R2, R2, MB1},
            {M2, R1, R1, R1, MB1},
            {M1, M2, R1, R1, R1, MB1},
        },
        // PATT_E2_1
        {
            {M1, M1, R1, R1, MB2},
            {M1, M1, M1, R2, MB2},
            {M2, R1, R1, MB2},
            {M1, M2, R1, R2, MB2},
        },
        // PATT_E2_2
        {
            {M1, M1, M1, R1, R1, R1, MB2},
            {M1, M1, M1, R2, R2, MB2},
            {M2, R1, R1, R1, MB2},
            {M1, M2, R1, R1, R1, MB2},
        },
        // PATT_MB1 to PATT_B2
        {Wave{MB1}},
        {Wave{MB2}},
        {Wave{B1}},
        {Wave{B2}},
    }};
}

/// The pools of a stage's waves, for the places after the row above up to `lastPlace`, when the roll is below `bound`.
struct Pattern {
    int lastPlace;
    double bound;
    std::vector<Pool> pools;
};

// The bound that closes each group of rows. A roll below 1 cannot get past it, which is what ends
// the search in pickPattern.
constexpr double ALWAYS = 1;

const Pattern& pickPattern(int place, const Roll& roll) {
    // Rows must be sorted by lastPlace, and by bound within one lastPlace. The bounds are
    // cumulative: for places 6 to 9 the first three rows each cover a tenth of the range from 0 to
    // 1, and the fourth covers the remaining seven tenths.
    static const std::vector<Pattern> PATTERNS{
        {4, 0.1, {PATT_A, PATT_A, PATT_B}},
        {4, ALWAYS, {PATT_A, PATT_A, PATT_A}},
        {5, ALWAYS, {PATT_A, PATT_A, PATT_A, PATT_MB1}},
        {9, 0.1, {PATT_A, PATT_A, PATT_B, PATT_E1_1}},
        {9, 0.2, {PATT_E1_1, PATT_B, PATT_B}},
        {9, 0.3, {PATT_A, PATT_A, PATT_E1_1, PATT_B}},
        {9, ALWAYS, {PATT_A, PATT_A, PATT_B, PATT_B}},
        {10, ALWAYS, {PATT_A, PATT_A, PATT_B, PATT_B, PATT_B1}},
        {12, ALWAYS, {PATT_B, PATT_B, PATT_B, PATT_B}},
        {13, ALWAYS, {PATT_B, PATT_B, PATT_B, PATT_C, PATT_MB2}},
        {18, 0.1, {PATT_B, PATT_B, PATT_C, PATT_E1_2}},
        {18, 0.2, {PATT_B, PATT_C, PATT_C, PATT_E2_1}},
        {18, 0.3, {PATT_C, PATT_B, PATT_C, PATT_E2_2}},
        {18, 0.4, {PATT_B, PATT_E1_2, PATT_C, PATT_D, PATT_C}},
        {18, 0.5, {PATT_B, PATT_B, PATT_E2_1, PATT_C, PATT_D}},
        {18, 0.6, {PATT_B, PATT_B, PATT_C, PATT_E2_2, PATT_D}},
        {18, 0.8, {PATT_B, PATT_B, PATT_C, PATT_C}},
        {18, ALWAYS, {PATT_B, PATT_B, PATT_C, PATT_C, PATT_C}},
        {19, ALWAYS, {PATT_C, PATT_E1_2, PATT_D, PATT_E2_1}},
        {20, ALWAYS, {PATT_B, PATT_C, PATT_C, PATT_D, PATT_D, PATT_B2}},
    };
    // Finds the first row of the group that covers the place. Place 7 lands on the first row with
    // lastPlace 9, since the rows before it end at 5.
    auto pattern = std::ranges::lower_bound(PATTERNS, place, {}, &Pattern::lastPlace);
    // A group with a single row needs no choice, so no roll is spent on it. Otherwise one roll
    // serves the whole group: 0.25 at place 7 passes the bounds 0.1 and 0.2 and stops at 0.3.
    if (pattern->bound < ALWAYS) {
        const double rolled = roll();
        while (rolled >= pattern->bound) ++pattern;
    }
    // The table is static, so the reference stays valid after the return.
    return *pattern;
}

}  // namespace

Role roleOf(WaveMember member) {
    // Indexed by WaveMember; the big variants share the role of the small ones.
    constexpr std::array ROLES{Role::M, Role::M, Role::R, Role::R, Role::MB1, Role::MB2, Role::B1, Role::B2};
    return ROLES[indexOf(member)];
}

std::vector<Wave> dealWaves(int place, const Roll& roll) {
    // Clamping guarantees that the search finds a row, because the last one covers place 20.
    const Pattern& pattern = pickPattern(std::clamp(place, 1, STAGES_PER_WORLD), roll);
    auto pools = freshPools();
    // Pools outside the pattern are shuffled as well, so they use up rolls too. Pools with one
    // wave have nothing to shuffle and are skipped.
    for (auto& pool : pools)
        if (pool.size() > 1) shuffle(pool, roll);

    // Counts the waves already taken from each pool. A pattern that names PATT_A three times gets
    // the first three waves of that shuffled pool.
    std::array<std::size_t, POOL_NUM> dealt{};
    std::vector<Wave> waves;
    // A pattern may not name a pool more often than it has waves, or at() throws.
    for (Pool pool : pattern.pools) waves.push_back(pools[pool].at(dealt[pool]++));
    return waves;
}

}  // namespace rules
