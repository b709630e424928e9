#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"

namespace game {

enum class Endpoint { Action, Upload, Version, GameList };

/// One message to the web service: a JSON record, or the form fields of the upload endpoint.
struct Request {
    /// Null on the wire while there is no account.
    using Custno = std::optional<std::string>;

    Endpoint endpoint = Endpoint::Action;
    nlohmann::json record;
    engine::FormFields parts;

    static Request versionCheck();
    static Request deviceLookup();
    static Request newUser(const std::string& nick);
    static Request gameInfo(const Custno& custno);
    /// The game info of the account that the device lookup found.
    static Request continueUser(const Custno& custno);
    static Request gameList(const Custno& custno);
    /// Every other request: `Request::action("buy_item", custno, {{"buy_type", "item0"}, {"buy_cnt", 2}})`.
    static Request action(const std::string& flag, const Custno& custno, nlohmann::json::object_t keys = {});
};

}  // namespace game
