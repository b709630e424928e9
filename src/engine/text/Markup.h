#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// Characters, each with the colour that markup gave it, if any.
struct StyledText {
    std::u32string characters;
    std::vector<std::optional<Color>> colors;

    static StyledText plain(std::string_view text);
    /// Understands `<font color='#RRGGBB'>`, `<br>` and the common entities. Other tags are dropped, and a "<" that
    /// opens no tag is shown.
    static StyledText html(std::string_view markup);
};

/// Makes outside text, such as a nickname, safe to put into markup.
std::string escapeHtml(std::string_view text);

}  // namespace engine
