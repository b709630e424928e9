#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/Prelude.h"

namespace game {

class HouseAdMgr : public Singleton<HouseAdMgr> {
public:
    void init(const nlohmann::json& /*rows*/, const std::string& /*imageFolder*/, int /*seconds*/,
              double /*alertChance*/) {}
    void hide() {}
};

}  // namespace game
