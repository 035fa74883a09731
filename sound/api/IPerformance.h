#pragma once
// A performance: the sound patches of one performance template, played together. World sound objects
// hold them; the sound engine makes them.
#include "core/Matrix4.h"
#include "core/Vector.h"
#include "sound/api/ISoundEngine.h"

namespace quor::tal2::world {
class IObject;
}

namespace quor::gw {

class IPerformanceTemplate;

// One sound patch of a performance.
class ISoundPatch {
public:
    // The world position of the buffer (its own transformation, its object's or its fixed place);
    // false when the patch has no such buffer.
    virtual bool getPosition(unsigned int buffer, quor::tal2::Vec3& position) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;

protected:
    ~ISoundPatch() = default;
};

class IPerformance {
public:
    // Deletes its patches.
    virtual ~IPerformance() = default;

    // One patch per patch template that loads; false when none does. The template may go right after.
    virtual bool load(IPerformanceTemplate* performanceTemplate) = 0;
    // Null when the number is not below the patch count.
    virtual ISoundPatch* getSoundPatch(unsigned int patch) = 0;
    // Every patch.
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void setModifier(unsigned int modifier, float value) = 0;
    // The sounds follow the matrix it names, or the object.
    virtual void setTransform(const quor::tal2::Mat4* transformation) = 0;
    virtual void setObject(quor::tal2::world::IObject* object) = 0;
    // While on, the sounds are placed at the listener.
    virtual void attachToListener(bool attach) = 0;

    // A new, empty performance from the sound engine; null when no sound engine runs.
    static IPerformance* create();
};

inline IPerformance* IPerformance::create() { return soundEngine ? soundEngine->createPerformance() : nullptr; }

}  // namespace quor::gw
