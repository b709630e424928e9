/*
 * Checks the monsters' spoken lines in each language and the height of their life bars. The lines
 * are drawn at random, so they are gathered in a set over many draws, and each one is then laid
 * out in a real bubble.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/text/Fonts.h"
#include "game/Assets.h"
#include "game/Main.h"
#include "game/gameManager/MonsterMgr.h"
#include "game/objects/battle/TalkObj.h"
#include "rules/Worlds.h"

namespace game {
namespace {

using rules::Role;

/// The bubble shrinks what is too long for it.
void expectLegible(const std::string& line) {
    constexpr double SMALLEST_SIZE = 12;
    const auto bubble = std::make_shared<TalkObj>();
    bubble->show(line, 1);
    // The text is the bubble's last child. The cast to a reference throws if that is no longer so.
    EXPECT_GE(dynamic_cast<TextField&>(*bubble->children().back()).layout().fontSize, SMALLEST_SIZE) << line;
}

TEST(MonsterMgr, EveryMonsterOfEveryWorldSaysItsOwnLines) {
    for (Lang lang : {Lang::Ko, Lang::En, Lang::Ja}) {
        Main::LANG = lang;
        Assets::installFonts();
        std::set<std::string> heard;
        for (rules::World world : rules::WORLDS)
            for (const rules::RosterRow& row : rules::rosterOf(world))
                for (int i = 0; i < 100; ++i)
                    heard.insert(MonsterMgr::getInstance().getMonRandTalk(row.role, row.kind));
        // A hundred draws per roster row make it very unlikely that a line is missed.
        EXPECT_EQ(heard.size(), 81U);
        EXPECT_FALSE(heard.contains(""));
        for (const std::string& line : heard) expectLegible(line);
    }
    // Covers the text laid out in all three languages, as the fonts collect what they lack.
    EXPECT_EQ(engine::Fonts::getInstance().missingCharacters(), U"");
    EXPECT_EQ(MonsterMgr::getInstance().getMonRandTalk(Role::B1, 4), "");
}

TEST(MonsterMgr, TheRoleTellsTheTwoKindsOfIdApart) {
    // The same id means different monsters: 6 gives -105 for one role and -210 for another.
    const std::tuple<Role, int, int> lifeBars[] = {
        {Role::R, 6, -105},  {Role::MB1, 6, -210}, {Role::M, 23, -230},
        {Role::B1, 9, -170}, {Role::M, 0, -80},    {Role::B2, 24, -80},
    };
    for (auto [role, kind, y] : lifeBars) EXPECT_EQ(MonsterMgr::getInstance().getMonLifeBar(role, kind), y) << kind;
}

}  // namespace
}  // namespace game
