#pragma once

#include "engine/skeleton/SkeletonAtlas.h"
#include "game/Prelude.h"

namespace game {

/// One shot of a movie: a skeleton whose animation "shot" moves the camera, the scenery and the actors' marks.
/// A slot that shows "Mon/MonJson8/Skin_A" (family, skeleton and skin) is a mark: that actor is drawn in its place.
/// The event "scout/run_01/loop" has the actor of the slot "scout" play that animation, and
/// "scout/shadow/hide" or "scout/shadow/show" switches one of that actor's own slots.
class Shot : public DisplayObject, private engine::SkeletonPlayer {
public:
    /// The atlases of the actors by family, shared between the shots.
    using Families = std::map<std::string, engine::SkeletonAtlas>;

    Shot(std::string_view skeleton, const TextureAtlas& sets, Families& families);

    /// Picks the picture of the slot "lettering", if there is one.
    void setLanguage(Lang lang);
    /// Plays on until that frame of its own.
    void runTo(int frame);
    int length() const;

    Rect localBounds() const override { return {}; }

protected:
    void draw(engine::DrawList& list, const engine::DrawState& state) override;

private:
    /// What a slot draws: an actor, or one of its pictures.
    struct Role {
        std::shared_ptr<engine::SkeletonAnimation> actor;
        std::vector<Region> pictures;
    };

    void cue(const std::string& event);

    std::vector<Role> _roles;
    int _frame = 0;
    Scope _scope;
};

}  // namespace game
