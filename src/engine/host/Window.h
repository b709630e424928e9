#pragma once

#include <memory>
#include <string>

#include "engine/picture/DrawList.h"

struct SDL_Window;

namespace engine {

class Renderer;

/// A window with a GL context, in which the stage is drawn. With SDL's offscreen driver it needs no display.
class Window {
public:
    struct Options {
        std::string title;
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
    };

    /// Throws with a line for the player when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window();

    Size pixelSize() const;
    /// The size in the units of mouse positions, which on a dense display are not pixels.
    Size inputSize() const;

    void drawStage();
    void present();
    /// Draws the stage and reads it back.
    Picture capture();
    Renderer& renderer() { return *_renderer; }

private:
    struct Video {
        Video();
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::unique_ptr<Renderer> _renderer;
    DrawList _list;
};

}  // namespace engine
