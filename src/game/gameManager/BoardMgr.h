#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Singleton.h"
#include "game/gameManager/NoticeData.h"

namespace game {

/// A row of the other-games list.
struct OtherGame {
    std::string app_id;
    bool hasBanner = false;
    std::string img_k;  ///< The banner's file name in Korean, English and Japanese, as unchecked as it came.
    std::string img_e;
    std::string img_j;
};

/// What the web service hands out besides the player's state: its clock, the notices and the other-games list.
class BoardMgr : public engine::Singleton<BoardMgr> {
public:
    void setSvrTime(int seconds);
    /// Seconds since 1970 by the service's clock, moved on by the real time since it came; before the login, since the
    /// run began.
    int getSvrTime() const;

    void setNoticeData(const nlohmann::json& rows);
    /// The notices of one kind, in order. With `take` they leave the list.
    std::vector<NoticeData> getNoticeData(std::string_view type, bool take = false);

    void setNewList(const nlohmann::json& rows);
    const std::vector<OtherGame>& getNewList() const { return _newList; }

private:
    int _svrTime = 0;
    /// The elapsed clock when the service's time came.
    std::int64_t _svrTimeMs = 0;
    std::vector<NoticeData> _notices;
    std::vector<OtherGame> _newList;
};

}  // namespace game
