#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace service {

using Json = nlohmann::json;

/// Thrown to turn a request down. Nothing that the action did before is kept.
struct Refusal {
    const char* code;
};

// The game expects different codes for the same lack from different requests.
inline constexpr Refusal NO_SUCH_LOGIN{"E1001"};
inline constexpr Refusal NO_JEWELS{"E1001"};
inline constexpr Refusal NO_ENERGY{"E1003"};
inline constexpr Refusal OUT_OF_STEP{"E2001"};
inline constexpr Refusal NO_GOLD{"E2002"};
inline constexpr Refusal NO_JEWELS_TO_UPGRADE{"E2003"};
inline constexpr Refusal NO_ENERGY_TO_DRAW{"E3003"};
inline constexpr Refusal NO_GOLD_TO_DRAW{"E3004"};
inline constexpr Refusal NO_ROOM{"E4001"};
inline constexpr Refusal ALREADY_TAKEN{"E5001"};
inline constexpr Refusal NO_SUCH_ACCOUNT{"E6001"};
inline constexpr Refusal MALFORMED{"E9001"};

/// The value of a parse or lookup that was made on the request's word.
template <typename T>
T wellFormed(std::optional<T> value) {
    if (!value) throw MALFORMED;
    return *value;
}

/// A strict view of a request's record: a key that is missing, mistyped or out of range refuses the request.
class Fields {
public:
    static constexpr int LARGEST = std::numeric_limits<int>::max();

    explicit Fields(const Json& record) : _record(record) {}

    /// False for a missing key and for null.
    bool has(const std::string& key) const;
    int integer(const std::string& key, int least = 0, int most = LARGEST) const;
    std::vector<int> integers(const std::string& key) const;
    const std::string& text(const std::string& key) const;
    /// The empty text when the key holds none.
    std::string textOrEmpty(const std::string& key) const;
    Fields record(const std::string& key) const;
    /// Equal for equal records. Refuses one that is not flat.
    std::string fingerprint() const;

private:
    const Json& at(const std::string& key) const;

    const Json& _record;
};

Json success(const std::string& flag, Json result);
Json refused(const std::string& flag, Refusal refusal, Json result = Json::object());

}  // namespace service
