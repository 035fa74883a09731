#pragma once
// The game's material manager, as far as the world uses it: the material system makes the armour
// component of damageable objects from its armour pool, and its table gives the contact physics each
// material's friction, elasticity and resistance.
#include "core/IBase.h"
#include "world/api/DamageEffects.h"

namespace quor::tal2::world {

class IArmor;

inline constexpr unsigned int IID_IMaterialManager = 50350;

class IMaterialManager : public IBase {
public:
    static constexpr unsigned int IID = IID_IMaterialManager;

    // A new armour with one reference in a block of the armour pool; it keeps the effect map by
    // reference. Null when the pool is missing.
    virtual IArmor* createArmor(const DamageEffectMap& effects) = 0;
    // The material table's values of the material.
    virtual float getFrictionForMaterial(int material) = 0;
    virtual float getElasticityForMaterial(int material) = 0;
    virtual float getResistanceForMaterial(int material) = 0;

protected:
    ~IMaterialManager() = default;
};

// Made by the application at start-up, once per run; null while there is none.
extern IMaterialManager* materialManager;

}  // namespace quor::tal2::world
