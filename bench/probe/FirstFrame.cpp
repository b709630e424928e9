// Preloaded into the real game: says when its first frame has been presented, and ends it there.

#include <GLES3/gl3.h>
#include <SDL_video.h>
#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    glFinish();
    _exit(write(STDOUT_FILENO, "\n", 1) == 1 ? 0 : 1);
}
