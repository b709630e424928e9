#include "engine/host/Window.h"

#include <stdexcept>

#include <SDL.h>
#include <malloc.h>

#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int LARGE_BLOCK = 512 << 10;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

SDL_Window* openWindow(const Window::Options& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_DisplayMode mode{.w = options.width, .h = options.height};
    // Asked for outright, because some desktops grant the full screen only after the stage has been sized.
    if (options.fullscreen) SDL_GetDesktopDisplayMode(0, &mode);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, mode.w, mode.h, flags);
    if (!window) fail("cannot open a window with OpenGL ES 3.0");
    return window;
}

Size measure(SDL_Window* window, void (*get)(SDL_Window*, int*, int*)) {
    int width = 0, height = 0;
    get(window, &width, &height);
    return {static_cast<double>(std::max(width, 1)), static_cast<double>(std::max(height, 1))};
}

}  // namespace

Window::Video::Video() {
    // Textures and music then go back to the system when freed; left alone, the allocator keeps them as holes.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    // Nor does each worker thread keep a heap of its own, with its own holes.
    mallopt(M_ARENA_MAX, 1);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot reach a display");
    // SDL falls back to drawing nowhere, which is right only when that was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot reach a display (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Options& options)
    : _window(openWindow(options), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context) fail("the graphics driver does not offer OpenGL ES 3.0");
    SDL_GL_SetSwapInterval(1);
    _renderer = std::make_unique<Renderer>();
}

Window::~Window() = default;

Size Window::pixelSize() const {
    return measure(_window.get(), SDL_GL_GetDrawableSize);
}

Size Window::inputSize() const {
    return measure(_window.get(), SDL_GetWindowSize);
}

void Window::drawStage() {
    Stage::getInstance().render(_list, pixelSize());
    _renderer->draw(_list);
}

void Window::present() {
    SDL_GL_SwapWindow(_window.get());
}

Picture Window::capture() {
    drawStage();
    return _renderer->readPixels();
}

}  // namespace engine
