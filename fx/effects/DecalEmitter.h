#pragma once
// DecalEmitter: the marks one object leaves on surfaces, at most 128, each a triangle at a point and facing
// along a normal in the object's space, removed ten seconds after it was made (while the manager draws).
// DecalManager: the world's current store of emitters, made by the render setup; it draws them all.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "rend/api/Color32.h"
#include "world/api/IDecalEmitter.h"
#include "world/api/IObjectComponent.h"

#include <vector>

namespace quor::tal2::fx {

struct DecalVertex {
    float x, y, z;
    rend::Color32 colour;  // the bytes red, green, blue, alpha
    float u, v;
};

static_assert(sizeof(DecalVertex) == 24);

}  // namespace quor::tal2::fx

namespace quor::tal2::world {

struct Decal {
    fx::DecalVertex corners[4];
    int kind;
    float time;  // the exact clock when it was written, seconds
};

class DecalEmitter final : public RefCounted<IDecalEmitter, IObjectComponent> {
public:
    static constexpr std::size_t kMaxDecals = 128;
    static constexpr float kLifeTime = 10.0f;

    DecalEmitter() { mDecals.reserve(kMaxDecals); }

    // A full emitter writes over its first (oldest) decal, which keeps its place.
    void addDecal(const Vec3& position, const Vec3& normal, int kind) override;
    void setObject(IObject* owner) override { mOwner = owner; }
    IObject* getObject() override { return mOwner; }
    // The owner let go of the emitter: its marks are drawn no more.
    void detachObject() override { mOwner = nullptr; }

    const std::vector<Decal>& getDecals() const { return mDecals; }
    // Removes what is older than the life time at now, then draws the rest on the owner.
    void drawDecals(float now);

private:
    ~DecalEmitter() override = default;

    IObject* mOwner = nullptr;
    std::vector<Decal> mDecals;  // oldest first
};

class DecalManager final : public RefCounted<IDecalManager> {
public:
    // The factory of the decal manager class; no aggregation.
    static IBase* create(unsigned int iid, IBase* outer);

    DecalManager() { decalManager = this; }

    // Listed here, with a reference for the caller.
    IDecalEmitter* createEmitter() override;
    // Draws the emitters in creation order; one only this list holds any more is dropped.
    void draw(rend::IRenderView* view) override;

    const std::vector<SmartPtr<DecalEmitter>>& getEmitters() const { return mEmitters; }

private:
    ~DecalManager() override;

    std::vector<SmartPtr<DecalEmitter>> mEmitters;
};

}  // namespace quor::tal2::world
