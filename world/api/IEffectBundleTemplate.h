#pragma once
// What the object manager's view query reads of effect bundle templates.
#include "world/api/IObjectTemplate.h"

namespace quor::tal2::world {

inline constexpr unsigned int CID_EffectBundleTemplate = 38004;

// Implemented by the effect bundle template next to IObjectTemplate.
class IEffectBundleDrawing {
public:
    // Effect bundles are drawn up to this distance from the eye, whatever their size.
    virtual float getDrawingDistance() const = 0;

protected:
    ~IEffectBundleDrawing() = default;
};

// Implemented by the effect bundle template next to IObjectTemplate: the ground materials its effects
// belong to (a wheel's spring starts and stops them by the material under the wheel).
class IEffectBundleMaterials {
public:
    virtual int getWorkOnMaterialCount() const = 0;
    virtual int getWorkOnMaterial(int index) const = 0;

protected:
    ~IEffectBundleMaterials() = default;
};

// The effect bundle object keeps the two values of the collision that started it and hands them to its
// sound when it starts (modifier 1 the first, modifier 0 the second). Reached from the object by a cast.
class IEffectBundleCollision {
public:
    virtual void setCollisionValues(float first, float second) = 0;

protected:
    ~IEffectBundleCollision() = default;
};

// The effect bundle object counts its emitters that are running; an emitter whose parent is a bundle
// tells it when it starts and stops a run. Reached from the object by a cast.
class IEffectBundlePlaying {
public:
    virtual void addNumEmittersPlaying() = 0;
    virtual void decNumEmittersPlaying() = 0;

protected:
    ~IEffectBundlePlaying() = default;
};

}  // namespace quor::tal2::world
