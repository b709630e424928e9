/*
 * Turns a `DrawList` into GL calls. A frame brings the textures up to date, uploads the vertices,
 * clears the screen and draws the batches in order, each with its own program, textures, blending
 * and clip. The vertex array and both buffers stay bound from the constructor on, and later
 * uploads and draws rely on that.
 */
#include "engine/render/Renderer.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace engine {
namespace {

// Takes pixels counted from the top left and flips y for GL: in a viewport of 800 by 600, the
// point (400, 150) lands at (0, 0.5). The slot is flat so that it reaches the fragment shader
// exact enough to compare.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
uniform vec2 viewport;
layout(location = 0) in vec4 place;
layout(location = 1) in vec4 tint;
layout(location = 2) in float source;
out vec2 uv;
flat out vec4 color;
flat out float slot;
void main() {
    gl_Position = vec4(place.xy / viewport * vec2(2, -2) + vec2(-1, 1), 0, 1);
    uv = place.zw;
    color = tint;
    slot = source;
})";

// The length of this list is also the number of frames that warm up a shader.
constexpr DrawList::Batch USUAL_BATCHES[] = {
    {.textureCount = 1},
    {.textureCount = 2},
    {.textureCount = 3},
    {.textureCount = 4},
    {.textureCount = 0},
    {.textureCount = 0, .blended = false},
    {.textureCount = 1, .smooth = false},
    {.textureCount = 1, .blended = false, .smooth = false},
};

// Writes out one sampler and one comparison per texture, since this shader language cannot index
// samplers by a varying value. The explicit level avoids derivatives, which are undefined inside
// such branches. Without textures the texel stays white and the tint alone is drawn.
std::string fragmentShader(int textureCount) {
    std::string samplers, choice;
    for (int i = 0; i < textureCount; ++i) {
        samplers += fmt::format("uniform sampler2D page{};\n", i);
        choice += fmt::format("if (slot == {0}.0) texel = textureLod(page{0}, uv, 0.0);\n", i);
    }
    return fmt::format(R"(#version 300 es
precision highp float;
{}
in vec2 uv;
flat in vec4 color;
flat in float slot;
out vec4 result;
void main() {{
    vec4 texel = vec4(1);
    {}
    result = texel * color;
}})",
                       samplers, choice);
}

// A deleted shader lives on while it is attached, so it goes away with its program. A compile
// error surfaces as a failed link in `makeProgram`.
void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint makeProgram(int textureCount) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader(textureCount).c_str());
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver cannot run OpenGL ES 3.0 shaders");
    // Sampler uniforms are set on the program in use and stay with it, so page i is tied to unit i
    // once and for good.
    glUseProgram(program);
    for (int i = 0; i < textureCount; ++i)
        glUniform1i(glGetUniformLocation(program, fmt::format("page{}", i).c_str()), i);
    return program;
}

// The location must match the vertex shader's layout numbers. The call records the array buffer
// bound at that moment.
void describeAttribute(GLuint location, int floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(DrawList::Vertex),
                          reinterpret_cast<void*>(offset));
}

int whole(double pixels) {
    return static_cast<int>(std::lround(pixels));
}

}  // namespace

Renderer::Renderer() {
    glGenVertexArrays(1, &_vertexArray);
    // Bound before the rest, because it records the index buffer and the attributes that follow.
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    describeAttribute(0, 4, offsetof(DrawList::Vertex, x));
    describeAttribute(1, 4, offsetof(DrawList::Vertex, r));
    describeAttribute(2, 1, offsetof(DrawList::Vertex, slot));

    // Sampler objects override a texture's own filters, so one texture can be drawn both smooth
    // and sharp.
    glGenSamplers(2, _samplers.data());
    for (const bool smooth : {false, true}) {
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glSamplerParameteri(_samplers[smooth], filter, smooth ? GL_LINEAR : GL_NEAREST);
        for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glSamplerParameteri(_samplers[smooth], wrap, GL_CLAMP_TO_EDGE);
    }
    // Expects colours already multiplied by their alpha. A colour with alpha 0 is thus added to
    // what lies beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glDisable(GL_DITHER);
}

Renderer::~Renderer() {
    for (const GLuint program : _programs) glDeleteProgram(program);
    glDeleteSamplers(2, _samplers.data());
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

unsigned Renderer::programFor(int textureCount) {
    unsigned& program = _programs[textureCount];
    if (program == 0) program = makeProgram(textureCount);
    return program;
}

// The indices depend only on the number of quads, so they are rebuilt just when a frame outgrows
// them, with double the room. Quad 1 gets 4, 5, 6 and 6, 5, 7.
void Renderer::reserveQuads(std::size_t quads) {
    if (quads <= _indexedQuads) return;
    _indexedQuads = quads * 2;
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < _indexedQuads; ++quad)
        for (const GLuint corner : {0, 1, 2, 2, 1, 3}) indices.push_back(quad * 4 + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

void Renderer::draw(const DrawList& list) {
    _textures.update();
    _width = whole(list.viewport().width);
    _height = whole(list.viewport().height);
    glViewport(0, 0, _width, _height);
    const auto& vertices = list.vertices();
    reserveQuads(vertices.size() / 4);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(DrawList::Vertex), vertices.data(), GL_STREAM_DRAW);
    // The warm-up draws this frame's first quad, so it needs vertices, and it must come before the
    // clear that wipes its pixel.
    if (!vertices.empty()) warmUpNextShader();

    // A clear obeys the scissor, which still holds the clip of the last batch.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    for (const DrawList::Batch& batch : list.batches()) drawBatch(batch);
}

// A driver finishes a shader only when it first draws with it, which would stall a fight. So the early frames, the
// very first aside, each draw one pixel of one kind of batch, and clear it away.
void Renderer::warmUpNextShader() {
    const std::size_t frame = _framesDrawn++;
    // Frames 1 to 8 take entries 0 to 7. Frames without vertices are not counted.
    if (frame == 0 || frame > std::size(USUAL_BATCHES)) return;
    // The batch holds a bare pointer, so this must live until the draw is done. The texture store
    // drops its entry at the next update.
    const auto texture = Texture::fromPicture(Picture::blank(3, 3));
    DrawList::Batch batch = USUAL_BATCHES[frame - 1];
    batch.quadCount = 1;
    batch.textures.fill(texture.get());
    batch.clip = {0, 0, 1, 1};
    drawBatch(batch);
}

void Renderer::drawBatch(const DrawList::Batch& batch) {
    const GLuint program = programFor(batch.textureCount);
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "viewport"), static_cast<float>(_width), static_cast<float>(_height));
    for (int i = 0; i < batch.textureCount; ++i) {
        // The store binds to the active unit, so the unit is chosen first.
        glActiveTexture(GL_TEXTURE0 + i);
        _textures.bind(*batch.textures[i]);
        glBindSampler(i, _samplers[batch.smooth]);
    }
    (batch.blended ? glEnable : glDisable)(GL_BLEND);
    // Edges are rounded before they are subtracted, so clips that share an edge neither overlap
    // nor leave a gap. The scissor counts from the bottom: in a height of 600, a clip from y 100
    // to 250 starts at 350 and is 150 high.
    const int left = whole(batch.clip.x), bottom = whole(batch.clip.bottom());
    glScissor(left, _height - bottom, whole(batch.clip.right()) - left, bottom - whole(batch.clip.y));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.firstQuad * 6 * sizeof(GLuint)));
}

void Renderer::finish() {
    glFinish();
}

Picture Renderer::readPixels() const {
    Picture picture = Picture::blank(_width, _height);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    // GL delivers the bottom row first, so rows are swapped end for end; the middle one of an odd
    // height stays put.
    for (int y = 0; y < _height / 2; ++y)
        std::swap_ranges(picture.at(0, y), picture.at(0, y) + _width * 4, picture.at(0, _height - 1 - y));
    for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;
    return picture;
}

}  // namespace engine
