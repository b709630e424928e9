/*
 * Turns the text of an animation track into keys in frame order, drops keys that a straight line
 * already covers, and reads channels out of hexadecimal colours. Parsing hands each value's word
 * to a callback, so that one grammar serves plain numbers and other kinds of value. Thinning
 * relies on the frame order that parsing leaves behind.
 */
#include "Keys.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Files.h"

namespace bake {
namespace {

using engine::Key;
using engine::KeyEase;

/// Too little to see, even as a scale or an alpha.
constexpr double TOLERANCE = 0.002;

const std::map<std::string, KeyEase> EASES = {{"smooth", KeyEase::Smooth}, {"linear", KeyEase::Linear},
                                              {"in", KeyEase::In},         {"out", KeyEase::Out},
                                              {"back", KeyEase::Back},     {"step", KeyEase::Step}};

// Tells whether the keys strictly between `from` and `to` can go. The ease of `from` is not looked
// at, since it does not shape the stretch after it. Two keys on one frame are a jump, which must
// stay; as the keys are sorted, refusing it also keeps the slope from dividing by zero.
bool isStraight(const Keys& keys, size_t from, size_t to) {
    if (keys[to].ease != KeyEase::Linear || keys[to].frame == keys[to - 1].frame) return false;
    const double slope = (keys[to].value - keys[from].value) / (keys[to].frame - keys[from].frame);
    for (size_t i = from + 1; i < to; ++i) {
        const double onLine = keys[from].value + slope * (keys[i].frame - keys[from].frame);
        if (keys[i].ease != KeyEase::Linear || std::abs(keys[i].value - onLine) > TOLERANCE) return false;
    }
    return true;
}

}  // namespace

Keys parseKeys(std::string_view track, const std::function<double(const std::string&)>& valueOf) {
    if (const auto bare = split(track); bare.size() == 1) return {{0, valueOf(bare[0])}};
    Keys keys;
    for (const std::string& key : split(track, ",")) {
        const auto words = split(key);
        if (words.empty()) continue;
        // A four-word entry finds "smooth" here too, which is why the word count is checked
        // separately.
        const auto ease = EASES.find(words.size() == 3 ? words[2] : "smooth");
        if (words.size() < 2 || words.size() > 3 || ease == EASES.end())
            fail("\"{}\" is not `frame value [ease]`", key);
        keys.push_back({Value::word(words[0]).number(), valueOf(words[1]), ease->second});
    }
    // Stable, so that two keys on the same frame keep their written order and still jump the
    // intended way.
    std::ranges::stable_sort(keys, {}, &Key::frame);
    return keys;
}

Keys parseKeys(std::string_view track) {
    return parseKeys(track, [](const std::string& word) { return Value::word(word).number(); });
}

// Measures from the last key kept, so small errors cannot add up. Linear keys (0, 0), (1, 1), (2,
// 2), (3, 5) lose only the second: the line from frame 0 to 3 misses the value at frame 1, so the
// third stays.
Keys thinned(const Keys& keys) {
    Keys kept;
    for (size_t i = 0, lastKept = 0; i < keys.size(); ++i) {
        if (i > 0 && i + 1 < keys.size() && isStraight(keys, lastKept, i + 1)) continue;
        kept.push_back(keys[i]);
        lastKept = i;
    }
    return kept;
}

double colorChannel(const std::string& color, size_t channel) {
    const bool hex = color.starts_with('#') && color.find_first_not_of("0123456789abcdefABCDEF", 1) == color.npos;
    if (!hex || (color.size() != 4 && color.size() != 7)) fail("\"{}\" is not a colour", color);
    // Length 4 gives one digit and length 7 gives two. Green of "#08F" is thus "8", or 8 / 15.
    const size_t digits = color.size() / 3;
    return std::stoi(color.substr(1 + channel * digits, digits), nullptr, 16) / (digits == 1 ? 15.0 : 255.0);
}

}  // namespace bake
