/*
 * Runs a job on the calling thread with a second EGL context current.
 */
#include "engine/render/SideContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

namespace engine {

// Must run where the main context is current, since it is captured here.
SideContext::SideContext() : _display(eglGetCurrentDisplay()), _main(eglGetCurrentContext()) {}

SideContext::~SideContext() {
    if (_context) eglDestroyContext(_display, _context);
}

void SideContext::tryToRun(const std::function<void()>& job) {
    constexpr EGLint ES_3[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
    // A context can be current on one thread at a time.
    const std::scoped_lock lock(_mutex);
    if (_main && !_context) _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, _main, ES_3);
    if (_context && eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context)) {
        job();
        // Only then may the main context rely on the result.
        glFinish();
    }
    // Lets go of the context, so that another thread can take it.
    eglReleaseThread();
}

}  // namespace engine
