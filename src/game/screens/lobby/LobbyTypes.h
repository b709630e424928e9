#pragma once

namespace game {

/// What the lobby shows; one at a time.
enum class LobbyInterface { INTER_MAIN, INTER_EQP, INTER_DEV, INTER_SHOP, INTER_DRAW, INTER_UPG };

/// Where the camera looks in the hangar. It cuts to `POS_DRAW` and glides to the others.
enum class CameraPos { POS_DEFAULT, POS_EQP, POS_HEAD, POS_BODY, POS_LEG, POS_WEA, POS_DRAW };

/// Sideways, up and down, or all about.
enum class ShakeKind { SHAKE_ROW, SHAKE_COL, SHAKE_OUT };

/// How well an enhancement went; the value is its frame in the announcement.
enum class UpgradeSuccess { NORMAL, GOOD, GREAT };

}  // namespace game
