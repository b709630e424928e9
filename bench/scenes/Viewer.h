#pragma once

#include "Gauges.h"
#include "engine/host/Window.h"
#include "support/Player.h"

namespace bench {

/// An account with all research, the best gear and battle speed 3, which owns a hundred items.
test::Setup champion(int stage = 0, int weapon = 1);

/// Steps a player's game frame by frame in a 1280x720 window, and measures each frame.
class Viewer {
public:
    enum class Pace {
        /// As fast as it goes, with one frame in a few drawn.
        Hurried,
        /// As the main loop does it, so that loading has just the time it has for a player.
        Real,
    };

    /// What has been seen since the last `takeRecord`. Times are in seconds.
    struct Record {
        /// Processor time of each tick with its draw list.
        std::vector<double> ticks;
        /// For each drawn frame: its whole time, over that of five plain quads drawn right after it.
        std::vector<double> frameRatios;
        /// The longest that the main thread was held by one tick and its drawing, while no overlay showed.
        double longestTick = 0;
        /// How much longer it all took than its ticks should.
        double lateness = 0;
        std::size_t drawCalls = 0;
        std::size_t textureBytes = 0;
    };

    Viewer(test::Player player, Pace pace);

    test::Player& player() { return _player; }
    /// From now on, follows each drawn frame with the plain quads.
    void compareFrames();
    Record takeRecord();

    /// One frame, with the input that leads to it. Returns the processor time of the tick and its draw list.
    double frame(const std::function<void()>& input = {});
    Viewer& wait(game::Seconds time);
    Viewer& waitUntil(std::string_view what, const std::function<bool()>& condition);
    Viewer& waitForScreen(game::Screen screen);
    Viewer& tap(std::string_view name);
    Viewer& tapAt(game::Point point);
    /// From a launch, through the title, until the lobby shows.
    Viewer& enterLobby();
    /// From a fight, by the pause panel, until the lobby shows.
    Viewer& leaveBattle();
    /// Draws on until nothing is being decoded any more.
    Viewer& settle();

private:
    bool overlayShows() const;
    double timePlainQuads();
    /// Sleeps until the next tick is due, and returns how many must go undrawn to catch up.
    int keepRealTime();

    Pace _pace;
    engine::Window _window{{}};
    test::Player _player;
    engine::DrawList _list;
    std::shared_ptr<engine::Texture> _plainTexture;
    int _ticksUndrawn = 0;
    double _due = wallTime(), _recordStart = _due;
    Record _record;
};

/// Reports what every busy scene must meet: tick times, draw calls, the whole frame and textures.
void reportFrames(const std::string& scene, const Viewer::Record& record);

}  // namespace bench
