/*
 * Turns the current language into a code, a picture number or a name suffix.
 */
#include "game/Language.h"

#include "game/Main.h"

namespace game {

Lang currentLang() {
    return Main::LANG;
}

std::string_view langCode(Lang lang) {
    return Text{"ko", "en", "ja"}.get(lang);
}

// With 3 faces, face 1 is picture 1 in Korean, 4 in English and 7 in Japanese.
int langFrame(int faces, int face) {
    return static_cast<int>(currentLang()) * faces + face;
}

std::string langSequence(std::string_view name) {
    return std::string(name) + Text{"", "E", "J"}.str();
}

}  // namespace game
