#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/util/JsonRead.h"

namespace game {

/// An answer of the web service: its verdict, and tolerant reads of its result. Cheap to copy.
class Answer {
public:
    /// Nothing when the body is not JSON, lacks the "info" or "result" record, or garbles a total.
    static std::optional<Answer> parse(std::string_view body);

    /// "TRUE" or an error code such as "E1001".
    std::string code() const;
    bool ok() const { return code() == "TRUE"; }
    /// The request's flag, as the service echoes it.
    std::string flag() const;

    const nlohmann::json& result() const;
    const nlohmann::json& value(std::string_view key) const { return valueAt(result(), key); }
    const nlohmann::json& list(std::string_view key) const { return listAt(result(), key); }
    int integer(std::string_view key) const { return intAt(result(), key); }
    double real(std::string_view key) const { return realAt(result(), key); }
    std::string text(std::string_view key) const { return textAt(result(), key); }
    bool truth(std::string_view key) const { return truthAt(result(), key); }

    /// A currency or coupon total to adopt. Nothing when a refusal does not carry it: reading 0 would rob the player.
    std::optional<int> total(std::string_view key) const;

private:
    explicit Answer(std::shared_ptr<const nlohmann::json> envelope) : _envelope(std::move(envelope)) {}

    std::shared_ptr<const nlohmann::json> _envelope;
};

}  // namespace game
