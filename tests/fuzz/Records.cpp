/*
 * Feeds the same content to the loaders of all local files. Each input overwrites six files in one
 * temporary folder, which the settings name as the data folder, and the loaders then read them. A
 * battle checkpoint that loads must survive a round trip through its record before it is applied
 * to the player's state.
 */
#include "Targets.h"
#include "engine/core/Files.h"
#include "game/DeviceId.h"
#include "game/Settings.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "support/TempDir.h"

namespace fuzz {

Feed localRecords() {
    using namespace game;
    auto folder = std::make_shared<test::TempDir>();
    Settings::getInstance().dataDir = folder->path();
    // Capturing the folder keeps it on disk for as long as inputs arrive.
    return [folder](std::string_view input) {
        for (const char* name : {"data1", "custno", "eqp", "battle", "option", "newgame"})
            engine::replaceFile(folder->path() / fmt::format("com.vux.rauk.{}", name), input, engine::Durability::Lazy);

        SaveMgr& save = SaveMgr::getInstance();
        save.loadCustnoLocal();
        save.loadEqpLocal();
        save.loadOptionLocal();
        save.loadNewGameLocal();
        if (const auto checkpoint = save.loadBattleLocal()) {
            require(BattleSnapshot::fromRecord(checkpoint->toRecord()) == checkpoint, "a checkpoint reads back");
            DataMgr::getInstance().applySaveObj(*checkpoint);
            require(std::isfinite(DataMgr::getInstance().getExpPer()), "the level bar has a length");
        }
        // Anything else is replaced at once, and waiting for the disk would slow the search.
        if (input.find("\"id\"") != std::string_view::npos)
            require(!loadDeviceId(folder->path(), {.machineIdFiles = {}}).empty(), "the device has an id");
    };
}

}  // namespace fuzz
