#include "game/net/Answer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace game {
namespace {

using nlohmann::json;

/// The numbers that the next checkpoint hands back to the service. Misread once, they would be lost for good.
constexpr const char* PROGRESS_KEYS[] = {"gold",       "user_gold",  "energy",   "user_energy", "jewel",
                                         "user_jewel", "meat",       "cnt",      "item_0",      "charge_amount",
                                         "upjewel",    "now_stage0", "rauk_exp", "char_exp0",   "char_exp1"};

/// Whether a result, and the player's record within it, say what they say of the progress in a readable way.
bool isLegible(const json& record) {
    if (!record.is_object()) return record.empty() || record == "";
    const auto fits = [&](const char* key) {
        return !record.contains(key) || std::abs(realAt(record, key)) <= std::numeric_limits<int>::max();
    };
    const json& chests = valueAt(record, "box_data");
    return std::ranges::all_of(PROGRESS_KEYS, fits) && (chests.is_null() || chests.is_string()) &&
           isLegible(valueAt(record, "user_info"));
}

}  // namespace

std::optional<Answer> Answer::parse(std::string_view body) {
    // Copying a value recurses, so endless nesting is cut off here.
    constexpr int DEEPEST = 32;
    const auto shallow = [](int depth, json::parse_event_t, json&) { return depth <= DEEPEST; };
    auto envelope = std::make_shared<const json>(json::parse(body, shallow, false));
    if (!valueAt(*envelope, "info").is_object() || !envelope->contains("result")) return std::nullopt;
    if (!isLegible(valueAt(*envelope, "result"))) return std::nullopt;
    return Answer(std::move(envelope));
}

std::string Answer::code() const {
    return textAt(valueAt(*_envelope, "info"), "errcode");
}

std::string Answer::flag() const {
    return textAt(valueAt(*_envelope, "info"), "flag");
}

const json& Answer::result() const {
    return valueAt(*_envelope, "result");
}

std::optional<int> Answer::total(std::string_view key) const {
    const bool carried = !text(key).empty() && !std::isnan(real(key));
    return ok() || carried ? std::optional(integer(key)) : std::nullopt;
}

}  // namespace game
