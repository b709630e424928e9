#pragma once

namespace game {

/// The business with the web service on entering the lobby. Each of its answers sets absolute totals, so the battle
/// checkpoint goes up first, and everything else waits until the service has taken it.
class LobbyArrival {
public:
    /// Returns whether a checkpoint is on its way up.
    bool begin(bool tutorial);

private:
    void greet();
    /// Free crystals, notices and the daily check-in.
    void chkNotice();

    bool _firstPopFlag = true;
};

}  // namespace game
