#pragma once
// One material of the material manager, by its index.

namespace quor::tal2::world {

struct Material {
    // The groups by which it takes part in the pair table when it is hit and when it hits; -1 none.
    int mDefGroup = -1;
    int mAttGroup = -1;
    // Of a hit with it (projectiles, explosions).
    float mDamage = 0.0f;
    // Of the collision response.
    float mFriction = 1.0f;
    float mElasticity = 0.0f;
    float mResistance = 0.01f;
};

}  // namespace quor::tal2::world
