#pragma once

#include "game/ui/story/TalkStep.h"

namespace game {

class Portrait;

/// The box at the foot of a dialogue: the speaker's portrait, name and line.
class LineBox : public Sprite {
public:
    LineBox();

    /// Shows the step's portrait and line. An effect keeps the last line in view; any other step hides the box.
    void show(const TalkStep& step);
    void hide();
    /// Whether the line continues the speech of a character on the right, who then does not come in again.
    bool continues(const TalkStep& step) const { return _onRight && _onRight == step.speaker; }

private:
    void showLeft(Speaker pilot, Mood mood);
    void showRight(Speaker speaker, Mood mood, bool entering);

    std::shared_ptr<Portrait> _charL, _charR;
    std::shared_ptr<TextField> _nameTxt, _talkTxt;
    std::optional<Speaker> _onRight;
    Scope _slides;
};

/// How far the box rises so that two rows of text clear a tall banner strip.
double lineBoxLift();

}  // namespace game
