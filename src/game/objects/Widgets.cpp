/*
 * Creates the common display objects, places them in their parent and returns them for further
 * setup. Pictures, clips and buttons go through `addNamed`, which uses the atlas stem as the
 * child's name. Text fields have no stem and stay unnamed unless the caller names them.
 */
#include "game/objects/Widgets.h"

namespace game {
namespace {

template <class T, class... Args>
std::shared_ptr<T> addNamed(Sprite& parent, std::string_view name, Point at, Args&&... args) {
    auto object = parent.place<T>(at, std::forward<Args>(args)...);
    object->setName(name);
    return object;
}

}  // namespace

std::shared_ptr<Image> addImage(Sprite& parent, const TextureAtlas& atlas, std::string_view stem, Point at,
                                int number) {
    return addNamed<Image>(parent, stem, at, atlas.get(stem, number));
}

std::shared_ptr<Image> addWordImage(Sprite& parent, const TextureAtlas& atlas, std::string_view stem, Point at) {
    return addImage(parent, atlas, stem, at, langFrame());
}

std::shared_ptr<MovieClip> addClip(Sprite& parent, const TextureAtlas& atlas, std::string_view stem, Point at,
                                   double fps) {
    return addNamed<MovieClip>(parent, stem, at, atlas.frames(stem), fps);
}

std::shared_ptr<MovieClip> addNewMark(Sprite& parent, const TextureAtlas& atlas, Point at, Scope& scope) {
    constexpr double FPS = 30;
    auto mark = addClip(parent, atlas, "newMark", at, FPS);
    // The mark lets touches through to whatever it is placed on.
    mark->setTouchable(false);
    // `addClip` leaves the animation to its caller; here it is tied to `scope`.
    scope.animate(*mark);
    return mark;
}

std::shared_ptr<Button> addButton(Sprite& parent, const TextureAtlas& atlas, std::string_view stem, Point at,
                                  int first) {
    // A button takes two frames in a row: with `first` at 4 it uses 4 and 5.
    return addNamed<Button>(parent, stem, at, atlas.get(stem, first), atlas.get(stem, first + 1));
}

std::shared_ptr<Button> addWordButton(Sprite& parent, const TextureAtlas& atlas, std::string_view stem, Point at) {
    return addButton(parent, atlas, stem, at, langFrame(2));
}

std::shared_ptr<TextField> addText(Sprite& parent, const Rect& box, const TextStyle& style,
                                   std::string_view plainText) {
    // Only the corner of the box is a position; its width and height go to the field itself.
    auto field = parent.place<TextField>({box.x, box.y}, box.width, box.height, style, plainText);
    field->setTouchable(false);
    return field;
}

}  // namespace game
