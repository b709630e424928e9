/*
 * Shifts each character found in a fixed alphabet by the place of a key character, with the key
 * repeated over the text. Deciphering runs the same loop with the complementary shift, so the same
 * key brings the text back.
 */
#include "game/util/EncDec.h"

#include <stdexcept>

#include "game/Settings.h"

namespace game {
namespace {

// Account files on players' devices depend on this order.
constexpr std::string_view ALPHABET = "q7HcZ2mWaK9tEx4RbN0vLgS5yDjU8oFpC3iXeM6sAwT1kGzPdVhOrBnJfYuIlQ";
static_assert(ALPHABET.size() == 62);

enum class Direction { Encipher, Decipher };

std::string substitute(std::string_view text, Direction direction) {
    const std::string& key = Settings::getInstance().cipherKey;
    // An empty key would make i % key.size() divide by zero, and a foreign character would have no
    // shift.
    if (!EncDec::isValidKey(key))
        throw std::invalid_argument("the cipher key must be made of Latin letters and digits");

    std::string result(text);
    for (std::size_t i = 0; i < result.size(); ++i) {
        const std::size_t position = ALPHABET.find(result[i]);
        // Other characters pass unchanged but still use up a key place, so both directions stay in
        // step.
        if (position == std::string_view::npos) continue;
        const std::size_t shift = ALPHABET.find(key[i % key.size()]);
        // With the key "H", at place 2, q at 0 becomes H; on the way back 2 + 60 wraps to 0.
        const std::size_t step = direction == Direction::Encipher ? shift : ALPHABET.size() - shift;
        result[i] = ALPHABET[(position + step) % ALPHABET.size()];
    }
    return result;
}

}  // namespace

bool EncDec::isValidKey(std::string_view key) {
    return !key.empty() && key.find_first_not_of(ALPHABET) == std::string_view::npos;
}

std::string EncDec::encrypt0(std::string_view text) {
    return substitute(text, Direction::Encipher);
}

std::string EncDec::decrypt0(std::string_view text) {
    return substitute(text, Direction::Decipher);
}

}  // namespace game
