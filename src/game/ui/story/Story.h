#pragma once

#include "game/ui/story/TalkStep.h"

namespace game {

/// A scene of the story, which plays when its story quest is cleared.
struct StoryScene {
    int quest;
    rules::World world;
    SoundClip music;
    /// Its lines and effects, without the curtain on either side.
    TalkSteps body;
};

/// In the order in which they are told.
const std::vector<StoryScene>& storyScenes();
/// Null for a story quest that has none.
const StoryScene* sceneOf(int quest);

/// The whole script: the curtain, the scenery and music, the body, and the curtain again.
TalkSteps stepsOf(const StoryScene& scene);

}  // namespace game
