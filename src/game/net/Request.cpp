/*
 * Builds the messages for the web service as plain values, which a channel sends later. Requests
 * on behalf of an account go through `action`, which adds the flag, the `custno` and the game code
 * to the caller's keys. The version check, the device lookup and the new user take no `custno` and
 * write out their own fields.
 */
#include "game/net/Request.h"

#include "game/Main.h"

namespace game {
namespace {

Request withPlatform(const std::string& flag, const Request::Custno& custno) {
    return Request::action(flag, custno, {{"platform", Main::PLATFORM}});
}

}  // namespace

Request Request::versionCheck() {
    return {
        Endpoint::Version,
        {{"info", {{"gid", Main::GAME_ID}, {"flag", "verchk"}, {"pub", Main::GAME_PUB}, {"platform", Main::PLATFORM}}},
         {"value", {{"adid", Main::AD_ID}, {"fcode", Main::RAUK_ID}}}}};
}

Request Request::deviceLookup() {
    return {Endpoint::Action, {{"flag", "chk_user_db"}, {"adid", Main::AD_ID}, {"device_id", Main::DEVICE_ID}}};
}

Request Request::newUser(const std::string& nick) {
    return {.endpoint = Endpoint::Upload,
            .parts = {{"flag", "new_user_db"},
                      {"adid", Main::AD_ID},
                      {"device_id", Main::DEVICE_ID},
                      {"fcode", std::string(Main::RAUK_ID)},
                      {"t_nick", nick}}};
}

Request Request::gameInfo(const Custno& custno) {
    return withPlatform("gameinfo", custno);
}

Request Request::continueUser(const Custno& custno) {
    return withPlatform("continue_user_db_gameinfo", custno);
}

Request Request::gameList(const Custno& custno) {
    // Only the record is reused, since `action` addresses its result to `Endpoint::Action`.
    return {Endpoint::GameList, withPlatform("newgame", custno).record};
}

Request Request::action(const std::string& flag, const Custno& custno, nlohmann::json::object_t keys) {
    // These three are assigned last, so they replace entries of the same name in `keys`.
    keys["flag"] = flag;
    keys["custno"] = custno ? nlohmann::json(*custno) : nlohmann::json();
    keys["fcode"] = Main::RAUK_ID;
    return {Endpoint::Action, std::move(keys)};
}

}  // namespace game
