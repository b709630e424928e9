/*
 * Gives a test the game's shared managers and points the settings at its own temporary folder, so
 * that saved files stay apart.
 */
#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/Settings.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/EqpMgr.h"
#include "game/gameManager/QuestMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "support/TempDir.h"

namespace game {

/// The managers of a fresh run, over an empty data folder.
class PlayerStateTest : public testing::Test {
protected:
    using json = nlohmann::json;

    PlayerStateTest() { Settings::getInstance().dataDir = folder.path(); }

    // Adds a piece with a fixed attack of 30. Experience is given afterwards, because a purchase
    // ignores any in its row.
    EqpPtr obtain(int idx, const char* code, int exp = 0) {
        EqpPtr item = items.inputBuyEqp({{"idx", idx}, {"code", code}, {"att", 30}});
        item->incExp(exp);
        return item;
    }

    test::TempDir folder;
    engine::Scope scope;
    DataMgr& data = DataMgr::getInstance();
    EqpMgr& items = EqpMgr::getInstance();
    QuestMgr& quests = QuestMgr::getInstance();
    SaveMgr& save = SaveMgr::getInstance();
};

}  // namespace game
