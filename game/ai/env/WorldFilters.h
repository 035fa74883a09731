#pragma once
// The filters the environment hands to the world's line queries and tree walks: which objects a ray or a
// sphere test passes through, and which objects have collision geometry.
#include "game/ai/api/IAIEnvironment.h"
#include "world/object/ObjectPredicator.h"

namespace quor::gw::ai {

// Objects whose cover lets more than this through count as see-through.
inline constexpr float kSeeThroughTransparency = 0.1f;

// True when the object's AI object has a cover part whose template is see-through enough.
bool isSeeThrough(IAIObject* object);

// The ray cast's stop filter: cuts off the ignored AI objects and, when asked, see-through cover; objects
// without an AI object always block.
class RayCastStopPredicate final : public quor::tal2::world::ObjectPredicator {
public:
    RayCastStopPredicate(const IAIEnvironment::AIObjects& ignore, bool seeThrough)
        : mIgnore(ignore), mSeeThrough(seeThrough) {}
    bool predicate(quor::tal2::world::IObject* object) override;
    unsigned int getFlags() const override { return 0; }
    bool performCulling(quor::tal2::world::IObject*) override { return true; }

private:
    const IAIEnvironment::AIObjects& mIgnore;
    bool mSeeThrough;
};

// The sphere test's filter: keeps every object without an AI object, and leaves out see-through cover (when
// asked) and the objects whose primary is a listed one.
class SphereExcludeFilter final : public quor::tal2::world::ObjectPredicator {
public:
    SphereExcludeFilter(const IAIEnvironment::AIObjects& ignore, bool seeThrough)
        : mIgnore(ignore), mSeeThrough(seeThrough) {}
    bool predicate(quor::tal2::world::IObject* object) override;
    unsigned int getFlags() const override { return 0x2000000u; }
    bool performCulling(quor::tal2::world::IObject*) override { return true; }

private:
    const IAIEnvironment::AIObjects& mIgnore;
    bool mSeeThrough;
};

// Objects with a collision mesh that has levels.
class ICollisionPredicate final : public quor::tal2::world::ObjectPredicator {
public:
    bool predicate(quor::tal2::world::IObject* object) override;
    unsigned int getFlags() const override { return 0; }
    bool performCulling(quor::tal2::world::IObject*) override { return true; }
};

}  // namespace quor::gw::ai
