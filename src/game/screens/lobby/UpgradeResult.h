#pragma once

#include "game/Prelude.h"
#include "game/gameManager/EqpData.h"
#include "game/screens/lobby/LobbyTypes.h"

namespace game {

struct LobbyView;

/// Charges an enhanced item up, announces how it went and fills its experience bar, level by level.
class UpgradeResult {
public:
    explicit UpgradeResult(LobbyView& view) : _view(view) {}

    /// Gives `item` its `exp`. A tap after that returns the lobby to the equipment screen.
    void play(EqpPtr item, UpgradeSuccess success, int exp);
    /// Hands over at once what the item has not been given yet, for a result that is cut short.
    void settle();

    /// Adds experience without a show, up to the top level, and recomputes the stats that the item counts in.
    static void grant(EqpData& item, int exp);

private:
    void announce(UpgradeSuccess success);
    void fillBar();
    void finish();

    LobbyView& _view;
    EqpPtr _item;
    int _expLeft = 0;
};

}  // namespace game
