#pragma once

#include "game/Prelude.h"
#include "game/gameManager/AniMgr.h"

namespace game {

/// A pilot on the select screen.
class CharAni : public Sprite {
public:
    CharAni(AniMgr::Skeleton skeleton, Pilot pilot);

    /// Comes to life, idle.
    void init();
    /// Knows `ANI_DEFAULT` and `ANI_SELECT`.
    void ani(AniMgr::State state);
    /// The pilot who is not chosen is dimmed.
    void active(bool chosen);

private:
    AniMgr::Skeleton _skeleton;
    std::string_view _prefix;
    Scope _scope;
};

}  // namespace game
