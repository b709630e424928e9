#pragma once

#include "game/gameManager/DataMgr.h"
#include "game/ui/PopMsg.h"

namespace test {

inline game::DataMgr& data() {
    return game::DataMgr::getInstance();
}

/// What the message box is saying.
inline std::optional<game::Msg> message() {
    return game::PopMsg::getInstance().shown();
}

}  // namespace test
