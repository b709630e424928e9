#pragma once

struct FT_FaceRec_;

namespace engine {

/// The index of the face's drawing of a character, loaded unscaled into the face's slot; 0 when the face has none.
/// Some faces list characters that they have no drawing for, and those count as missing, but for the spaces, which
/// are drawn as nothing by nature. The game's fonts and the list of what they draw, made at build time, both ask this.
unsigned drawnGlyph(FT_FaceRec_* face, char32_t character);

}  // namespace engine
