#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/Prelude.h"
#include "game/net/ClickLog.h"

namespace game {

/// Promotes one of the publisher's other games once a run: a banner on the title screen and, at times, an invitation.
class HouseAdMgr : public Singleton<HouseAdMgr> {
public:
    /// Takes the rows of the version check. `path` is the web folder of their pictures.
    void init(const nlohmann::json& rows, const std::string& path, int seconds = 10, double alertProbability = 0);
    /// Picks a game by weight. Its banner stays for the display time, counted from the picture's arrival.
    void show();
    void hide();

    /// Holds the banner, in stage points. The title screen borrows it.
    const std::shared_ptr<Sprite>& view() const { return _view; }

private:
    struct Entry {
        std::string code;
        std::string url;
        std::string picture;
        std::string title;
        double share = 0;
    };

    std::size_t pick() const;
    void showBanner(const Entry& entry, const Region& picture);
    void openBannerLink(const Entry& entry);
    void showInviteAlert(const Entry& entry);

    std::vector<Entry> _entries;
    Seconds _time{0};
    std::string _path;
    std::shared_ptr<Sprite> _view = std::make_shared<Sprite>();
    ClickLog _log;
    Scope _loading;
    Scope _showing;
};

}  // namespace game
