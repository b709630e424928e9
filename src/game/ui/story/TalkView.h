#pragma once

#include "game/ui/story/TalkStep.h"

namespace game {

class LineBox;
class PopTalkBg;
class TutoPointer;

/// Everything that a dialogue draws. Its backing covers the stage and takes every touch, transparent or not.
class TalkView : public Sprite {
public:
    TalkView();

    /// Sets the picture for a step, and takes back whatever the step before had armed.
    void show(const TalkStep& step);
    /// Leaves only the backdrop, and the backing transparent.
    void clear();

    // Each of these lasts until the next step.
    /// Shows the next arrow, and waits for a touch anywhere.
    void awaitTouch(std::function<void()> call);
    void awaitPress(PointerTarget target, std::function<void()> call);

    PopTalkBg& backdrop() const { return *_talkBg; }
    const LineBox& lineBox() const { return *_talkSp; }
    Button& skipButton() const { return *_skipBtn; }

private:
    void setBacking(TalkStep::Backing look);
    void setFlash(const std::optional<Flash>& flash);

    std::shared_ptr<PopTalkBg> _talkBg;
    std::shared_ptr<Quad> _bg;
    std::shared_ptr<LineBox> _talkSp;
    std::shared_ptr<MovieClip> _nextArrow;
    std::shared_ptr<TextField> _descTxt;
    std::shared_ptr<TutoPointer> _pointer;
    std::shared_ptr<Button> _skipBtn;
    std::shared_ptr<Quad> _light;
    /// How the flash that is lit will fade.
    std::optional<Ease> _fadeOut;
    Scope _armed;
    Scope _fades;
};

}  // namespace game
