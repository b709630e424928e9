/*
 * Gathers items, counters, quest states and the configured notices into one answer, and records
 * the choice of pilot. gameInfo changes nothing; the account is changed by choosePilot alone.
 */
#include "service/Config.h"
#include "service/Wire.h"
#include "service/actions/Action.h"

namespace service {
namespace {

Json noticeRows(const Config& config) {
    Json rows = Json::array();
    for (const Notice& notice : config.notices) {
        rows.push_back({{"type", "notice_new"},
                        {"sdate", 0},
                        {"edate", 0},
                        {"desc_k", notice.korean},
                        {"desc_e", notice.english},
                        {"data", nullptr},
                        {"ver_min", notice.minVersion},
                        {"ver_max", notice.maxVersion}});
    }
    return rows;
}

}  // namespace

// The banner is announced only when the configuration turns it on and does not have ads removed.
Json gameInfo(const Call& call) {
    return {{"svrtime", call.now},
            {"eqp_list", rowsOf(call.account, rules::SLOT_EQP)},
            {"wea_list", rowsOf(call.account, rules::SLOT_WEA)},
            {"user_info", userInfoOf(call.account)},
            {"quest", questRecordOf(call.account)},
            {"bot_banner", call.config.ads.banner && !call.config.ads.removed},
            {"notice", noticeRows(call.config)}};
}

Json choosePilot(const Call& call) {
    // The bounds match the two entries of pilotExp that a checkpoint fills.
    call.account.pilot = call.request.integer("char", 0, 1);
    // From here userInfoOf answers "N" under tuto.
    call.account.tutorial = false;
    return {{"char", call.account.pilot}};
}

}  // namespace service
