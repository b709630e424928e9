/*
 * Shows a speaker as one frame of a clip, with an optional face image on top that each call
 * replaces.
 */
#include "game/ui/story/Portrait.h"

#include "game/Assets.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

/// The two halves of a face's picture name, by `Speaker` and by `Mood`.
constexpr std::array<std::string_view, 3> FACE_OWNERS{"vav", "rede", "chaMing"};
constexpr std::array<std::string_view, 6> FACE_MOODS{"", "serious", "happy", "fierce", "surprised", "sad"};

}  // namespace

Portrait::Portrait(std::string_view frames) : _figure(addClip(*this, Assets::getPopupTalk(), frames)) {}

void Portrait::show(Speaker speaker, Mood mood) {
    setVisible(true);
    // `Alien` borrows frame 0; the others use their enum value, so DIROR is frame 3.
    _figure->setFrame(speaker == Speaker::Alien ? 0 : static_cast<int>(speaker));
    if (_face) std::exchange(_face, nullptr)->removeFromParent();
    if (mood == Mood::Usual) return;
    // REDE when Sad gives "rede-sad". `at` throws for a speaker after RURERED, so those need
    // `Mood::Usual`, which returns above.
    const auto face = fmt::format("{}-{}", FACE_OWNERS.at(rules::indexOf(speaker)), FACE_MOODS[rules::indexOf(mood)]);
    _face = addImage(*this, Assets::getPopupTalk(), face);
}

}  // namespace game
