#pragma once

#include <deque>

#include "game/ui/TopStrip.h"

namespace game {

/// Slides toasts in from the top edge, one after another, without stopping the game.
class TopMsgBar : public TopStrip {
public:
    enum class Kind { DESC_QUEST };
    using enum Kind;

    struct Toast {
        Kind kind = DESC_QUEST;
        /// Markup.
        std::string text;
    };

    TopMsgBar();

    /// Shows the toast once those before it are gone.
    void init(Toast toast);

private:
    void onGone() override;

    std::deque<Toast> _msgQ;
    std::shared_ptr<MovieClip> _icon;
    std::shared_ptr<TextField> _text;
};

}  // namespace game
