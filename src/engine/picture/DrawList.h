#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/picture/Texture.h"

namespace engine {

enum class BlendMode {
    Inherit,
    Normal,
    Add,
    /// Replaces what is behind.
    Opaque,
};

/// What a display object takes over from its ancestors.
struct DrawState {
    /// To pixels.
    Matrix matrix;
    Color tint;
    double alpha = 1;
    BlendMode blend = BlendMode::Normal;
    bool smooth = true;
    /// In pixels.
    Rect clip;
};

/// One frame as batches of quads, in drawing order. Building it needs no GL and, once warm, no memory.
class DrawList {
public:
    static constexpr int TEXTURES_PER_BATCH = 4;

    struct Vertex {
        float x, y, u, v;
        /// Premultiplied. An additive quad has alpha 0, so it shares a batch with normal ones.
        float r, g, b, a;
        /// Which of the batch's textures; -1 is plain colour.
        float slot;
    };
    /// Quads that go in one draw call.
    struct Batch {
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
        std::array<Texture*, TEXTURES_PER_BATCH> textures{};
        int textureCount = 0;
        bool blended = true;
        bool smooth = true;
        Rect clip;
        /// Pixels covered.
        double area = 0;
    };

    /// Starts a frame of that many pixels.
    void reset(Size viewport);
    void add(const DrawState& state, const Region& region);
    /// `texture` may be null for plain colour, and must live until the list is drawn.
    void add(const DrawState& state, const Rect& rect, Texture* texture, const Rect& uv, bool opaque);

    Size viewport() const { return _viewport; }
    /// Four for each quad: top left, top right, bottom left, bottom right.
    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<Batch>& batches() const { return _batches; }

private:
    bool joinsLastBatch(const Batch& quad, const Rect& box) const;

    Size _viewport;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
};

}  // namespace engine
