#include "game/net/Answer.h"

#include <nlohmann/json.hpp>

namespace game {

using nlohmann::json;

std::optional<Answer> Answer::parse(std::string_view body) {
    // Copying a value recurses, so endless nesting is cut off here.
    constexpr int DEEPEST = 32;
    const auto shallow = [](int depth, json::parse_event_t, json&) { return depth <= DEEPEST; };
    auto envelope = std::make_shared<const json>(json::parse(body, shallow, false));
    if (!valueAt(*envelope, "info").is_object() || !envelope->contains("result")) return std::nullopt;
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
