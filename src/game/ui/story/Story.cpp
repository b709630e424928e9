/*
 * Finds a quest's scene and wraps its body between two curtains to make a playable script.
 */
#include "game/ui/story/Story.h"

#include "game/Game.h"
#include "game/manager/SoundMgr.h"

namespace game {
namespace {

TalkStep curtain() {
    return pauseFor(1s).does([](Game& game) {
        game.showInterload();
        SoundMgr::getInstance().stopAll();
        playSound(SOUND_INTERLOAD);
    });
}

}  // namespace

const StoryScene* sceneOf(int quest) {
    const auto& scenes = storyScenes();
    const auto scene = std::ranges::find(scenes, quest, &StoryScene::quest);
    // The pointer stays valid because the list is a static that is never changed.
    return scene == scenes.end() ? nullptr : &*scene;
}

TalkSteps stepsOf(const StoryScene& scene) {
    TalkStep opening = pauseFor(0s).changeMusic(scene.music).does([](Game& game) { game.hideInterload(); });
    opening.backdrop = scene.world;

    // The body needs at least one step, as `front()` is unchecked. A body of three steps makes a
    // script of six.
    TalkSteps steps{curtain(), opening, scene.body.front().showSkip()};
    steps.insert(steps.end(), scene.body.begin() + 1, scene.body.end());
    steps.push_back(curtain());
    return steps;
}

}  // namespace game
