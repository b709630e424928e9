#pragma once

#include "game/Prelude.h"

// The pictures and buttons that every screen makes. Each is named after its picture, which is how tests find it.

namespace game {

/// `stem` + "0000".
std::shared_ptr<Image> addImage(Sprite& parent, const TextureAtlas& atlas, std::string_view stem, Point at = {},
                                int number = 0);
/// A picture with words, in the player's language.
std::shared_ptr<Image> addWordImage(Sprite& parent, const TextureAtlas& atlas, std::string_view stem, Point at = {});
std::shared_ptr<MovieClip> addClip(Sprite& parent, const TextureAtlas& atlas, std::string_view stem, Point at = {},
                                   double fps = 12);

/// The twinkling mark on a tab or button that has news. It takes no touches, and moves until `scope` ends.
std::shared_ptr<MovieClip> addNewMark(Sprite& parent, const TextureAtlas& atlas, Point at, Scope& scope);

/// Up and pressed faces `first` and `first` + 1.
std::shared_ptr<Button> addButton(Sprite& parent, const TextureAtlas& atlas, std::string_view stem, Point at = {},
                                  int first = 0);
/// A button with words, in the player's language.
std::shared_ptr<Button> addWordButton(Sprite& parent, const TextureAtlas& atlas, std::string_view stem, Point at = {});

/// A text that takes no touches.
std::shared_ptr<TextField> addText(Sprite& parent, const Rect& box, const TextStyle& style,
                                   std::string_view plainText = {});

}  // namespace game
