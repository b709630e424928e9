#pragma once

#include <array>

#include "engine/picture/DrawList.h"
#include "engine/render/TextureStore.h"

namespace engine {

/// Draws a `DrawList` with OpenGL ES 3. It needs a current context for all its life.
class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    void draw(const DrawList& list);
    /// Waits until the frame is drawn.
    void finish();
    /// The last frame, before it is presented.
    Picture readPixels() const;
    const TextureStore& textures() const { return _textures; }

private:
    unsigned programFor(int textureCount);
    void warmUpNextShader();
    void reserveQuads(std::size_t quads);
    void drawBatch(const DrawList::Batch& batch);

    TextureStore _textures;
    /// By the number of textures they sample; each is compiled when first needed.
    std::array<unsigned, DrawList::TEXTURES_PER_BATCH + 1> _programs{};
    /// Nearest, then linear.
    std::array<unsigned, 2> _samplers{};
    unsigned _vertexArray = 0, _vertexBuffer = 0, _indexBuffer = 0;
    std::size_t _indexedQuads = 0;
    std::size_t _framesDrawn = 0;
    int _width = 0, _height = 0;
};

}  // namespace engine
