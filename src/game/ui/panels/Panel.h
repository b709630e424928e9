#pragma once

#include "game/Prelude.h"

namespace game {

class Game;

/// A full-screen panel of the lobby: a titled frame on the shared background sheet, under the top bar. It is drawn
/// when it is first opened in a visit to the lobby.
class Panel : public Sprite {
public:
    /// Opens the panel, or refreshes it when it is open.
    void init();
    /// Hides and disarms it, without a sound.
    void destroy();
    /// Frees its drawings; the next `init` makes them again.
    void destroyTemp();

protected:
    /// The pictures that tell one panel's frame from another's.
    struct Frame {
        std::string_view title;
        std::string_view divider = "interLine2";
        double dividerY = 139;
    };

    /// What a panel shows inside the frame. It is freed with the drawings.
    class Contents {
    public:
        virtual ~Contents() = default;
        /// Shows the present values, and arms the controls until `armed` ends.
        virtual void open(Scope& armed) = 0;
        virtual void close() {}
    };

    Panel(Game& game, const Frame& frame);
    ~Panel() override;

    /// Draws onto `board`, whose coordinates are those of the 800-wide layout on every stage.
    virtual std::unique_ptr<Contents> drawContents(Sprite& board) = 0;
    /// What a close button does.
    void dismiss();
    /// The close button that stands alone at the foot of the frame.
    static std::shared_ptr<Button> addCloseButton(Sprite& board);

    Game& game() const { return _game; }

private:
    void drawFrame(Sprite& board) const;

    Game& _game;
    Frame _frame;
    std::unique_ptr<Contents> _contents;
    Scope _armed;
};

}  // namespace game
