#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace game {

/// In the order in which pictures with words are numbered.
enum class Lang { Ko, En, Ja };

/// `Main::LANG`.
Lang currentLang();
/// "ko", "en" or "ja".
std::string_view langCode(Lang lang = currentLang());

/// One value for each language: a text, or a layout number that follows the words.
template <class T>
struct Localized {
    T ko, en, ja;

    const T& get(Lang lang = currentLang()) const { return lang == Lang::Ko ? ko : lang == Lang::Ja ? ja : en; }
};

/// A shown text: `constexpr Text TITLE{"설정", "Settings", "設定"};`.
struct Text : Localized<std::string_view> {
    constexpr Text() : Localized{} {}
    constexpr Text(std::string_view ko, std::string_view en, std::string_view ja) : Localized{ko, en, ja} {}

    std::string str() const { return std::string(get()); }
    /// Fills in "{}" or "{0}" marks.
    template <class... Args>
    std::string format(const Args&... args) const {
        return fmt::vformat(get(), fmt::make_format_args(args...));
    }
};

/// The number of a still picture with words, which has `faces` pictures in each language.
int langFrame(int faces = 1, int face = 0);
/// The name of a frame sequence with words: `name`, `name` + "E" or `name` + "J".
std::string langSequence(std::string_view name);

}  // namespace game
