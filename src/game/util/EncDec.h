#pragma once

#include <string>
#include <string_view>

namespace game {

/// A keyed substitution that keeps the account file from showing the account number at a glance. It is no defence
/// against someone who can read the file. The key is `Settings::cipherKey`.
struct EncDec {
    static std::string encrypt0(std::string_view text);
    static std::string decrypt0(std::string_view text);
};

}  // namespace game
