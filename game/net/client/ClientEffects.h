#pragma once
// What the game client shows of contacts and blasts, which the server alone turns into damage: the collision
// effect of the two materials, the camera shake and push of soldiers near an explosion; and the debug text of
// what each replicated object's prediction showed.
#include "core/Matrix4.h"
#include "core/Vector.h"

#include <optional>

namespace quor::tal2::fx {
class IFont;
}

namespace quor::tal2::world {
class IArmor;
class IObject;
class IObjectTemplate;
}  // namespace quor::tal2::world

namespace quor::gw {

class GWPlayer;

class ClientEffects {
public:
    // The effect a contact of the two materials plays, where, facing, and with its impact and speed.
    struct CollisionEffect {
        quor::tal2::Pos3 position;
        const quor::tal2::world::IObjectTemplate* effect = nullptr;
        quor::tal2::Vec3 facing;
        float impact = 0.0f;
        float speed = 0.0f;
    };

    std::optional<CollisionEffect> collisionEffect(quor::tal2::world::IObject* object,
        quor::tal2::world::IObject* other, const quor::tal2::Vec3& velocity, const quor::tal2::Vec3& normal,
        const quor::tal2::Vec3& offset, int material, int otherMaterial) const;
    // The camera shake and push of the soldiers within the radius, but those of the blast's own armour.
    void explosion(const quor::tal2::Pos3& position, float radius, float shake, quor::tal2::world::IArmor* armor) const;
    // Debug text "-=P=-" over each predicted object in view, in the colour of what its prediction showed.
    void renderPredictionStatus(quor::tal2::fx::IFont* font, const quor::tal2::Mat4& camera, float minCosine,
        GWPlayer* local) const;
};

}  // namespace quor::gw
