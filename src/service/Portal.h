#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

// The answers that need no account: they come from the publisher's configuration alone.
namespace service {

struct Config;

inline constexpr const char* GAME_PICTURES = "/minigame/morlix/";
inline constexpr const char* HOUSE_AD_PICTURES = "/minigame/housead/";

/// `ownUrl` is the scheme and host under which the player reaches this service.
nlohmann::json answerVersionCheck(const nlohmann::json& request, const Config& config, const std::string& ownUrl);
nlohmann::json answerGameList(const nlohmann::json& request, const Config& config);
std::string moreGamesPage(const Config& config, const std::string& language);

}  // namespace service
