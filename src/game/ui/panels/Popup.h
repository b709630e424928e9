#pragma once

#include "game/Prelude.h"

namespace game {

class Veil;

/// A large modal popup: a veil that fades in, a titled board, and buttons along its foot, one of which closes it.
class Popup : public Sprite {
public:
    /// Closes it without a sound, and disarms whatever was armed with `armed`.
    virtual void hide();

protected:
    /// Where a button stands at the foot: alone, or as one of a pair.
    enum class Foot { Left, Middle, Right };

    Popup() { setVisible(false); }

    /// Draws the veil, the board, the title picture and the close button.
    void drawFrame(std::string_view title, Foot close = Foot::Middle);
    /// Frees everything drawn, until the next `drawFrame`.
    void freeDrawings();
    bool isDrawn() const { return _board != nullptr; }

    /// Where the contents go. Its coordinates are those of the 800-wide layout on every stage.
    Sprite& board() const { return *_board; }
    /// A button that carries, and is named after, the word picture `label`.
    std::shared_ptr<Button> addFootButton(std::string_view label, Foot place);

    /// Shows the popup, with its sound. Only the close button is armed afterwards, so arm the rest after this.
    void open();
    void openSilently();
    /// Lasts until the popup is closed.
    Scope& armed() { return _armed; }

private:
    std::shared_ptr<Veil> _veil;
    std::shared_ptr<Sprite> _board;
    std::shared_ptr<Button> _closeBtn;
    Scope _armed;
};

}  // namespace game
