/*
 * Stores what the service sent and answers from it later. The clock is a pair, the service's
 * seconds and the local elapsed time at their arrival, from which the present time is worked out
 * on request. Each list setter replaces the whole list, so a reply that is not an array leaves it
 * empty.
 */
#include "game/gameManager/BoardMgr.h"

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "game/util/JsonRead.h"
#include "rules/Int32.h"

namespace game {

void BoardMgr::setSvrTime(int seconds) {
    _svrTime = seconds;
    _svrTimeMs = engine::Clock::getInstance().elapsedMs();
}

int BoardMgr::getSvrTime() const {
    constexpr std::int64_t MS_PER_SECOND = 1000;
    // Summed in 64 bits before wrapping. With 1000 set at 5000 ms, a call at 7900 ms gives 1000 +
    // 2900 / 1000 = 1002.
    return rules::wrap32(_svrTime + (engine::Clock::getInstance().elapsedMs() - _svrTimeMs) / MS_PER_SECOND);
}

void BoardMgr::setNoticeData(const nlohmann::json& rows) {
    _notices.clear();
    if (!rows.is_array()) return;
    for (const nlohmann::json& row : rows) {
        _notices.push_back({.type = textAt(row, "type"),
                            .sdate = intAt(row, "sdate"),
                            .edate = intAt(row, "edate"),
                            .desc_k = textAt(row, "desc_k"),
                            .desc_e = textAt(row, "desc_e"),
                            .data = valueAt(row, "data").is_null() ? std::nullopt : std::optional(textAt(row, "data")),
                            .ver_min = realAt(row, "ver_min"),
                            .ver_max = realAt(row, "ver_max")});
    }
}

std::vector<NoticeData> BoardMgr::getNoticeData(std::string_view type, bool take) {
    const auto ofType = [type](const NoticeData& notice) { return notice.type == type; };
    std::vector<NoticeData> found;
    // Copied before the removal, so the result stays complete when the notices are taken.
    std::ranges::copy_if(_notices, std::back_inserter(found), ofType);
    if (take) std::erase_if(_notices, ofType);
    return found;
}

void BoardMgr::setNewList(const nlohmann::json& rows) {
    _newList.clear();
    if (!rows.is_array()) return;
    for (const nlohmann::json& row : rows) {
        // Filled by position, so the order must match the fields of `OtherGame`.
        _newList.push_back({textAt(row, "app_id"), textAt(row, "imgYN") == "Y", textAt(row, "img_k"),
                            textAt(row, "img_e"), textAt(row, "img_j")});
    }
}

}  // namespace game
