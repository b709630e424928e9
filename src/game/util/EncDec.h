#pragma once

#include <string>
#include <string_view>

namespace game {

/// A keyed substitution that keeps the account file from showing the account number at a glance. It is no defence
/// against someone who can read the file. The key is `Settings::cipherKey`.
struct EncDec {
    /// A key is one or more Latin letters and digits. The two operations throw under any other.
    static bool isValidKey(std::string_view key);
    static std::string encrypt0(std::string_view text);
    static std::string decrypt0(std::string_view text);
};

}  // namespace game
