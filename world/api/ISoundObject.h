#pragma once
// The sounds of one world object: a list of performances driven together, and the sound object manager
// that makes them. A sound object is not reference counted: its owner deletes it.
#include "core/Matrix4.h"

#include <string>

namespace quor::gw {
class IPerformance;
class IPerformanceTemplate;
}  // namespace quor::gw

namespace quor::tal2::world {

class IObject;

class ISoundObject {
public:
    virtual ~ISoundObject() = default;

    // Parses the sound script into a performance and adds it; a script that does not load adds an empty
    // entry.
    virtual void add(const std::string& soundScript) = 0;
    // Adds one performance made from the template (which stays the caller's); a null template, or one
    // none of whose patches load, adds an empty entry.
    virtual void add(gw::IPerformanceTemplate* performanceTemplate) = 0;
    // Entry i is what the i-th add made; null for an empty entry or an index past the end.
    virtual gw::IPerformance* getPerformance(unsigned int index) = 0;
    // The rest go to every non-empty entry, in order.
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void setModifier(unsigned int index, float value) = 0;
    // The sounds follow the matrix.
    virtual void setTransform(const Mat4* transformation) = 0;
    // The sounds follow the object.
    virtual void setObject(IObject* object) = 0;
    // The sounds follow the listener instead of their object.
    virtual void attachToListener(bool attach) = 0;

    // A new sound object from the sound object manager, or null (no pool, or no sound in this program).
    static ISoundObject* create();
};

class ISoundObjectManager {
public:
    // A new, empty sound object that the caller deletes; null when its pool is missing.
    virtual ISoundObject* createSoundObject() = 0;
    // White circles of radius 0.3 around every sound source of the live sound objects, in the plane normal
    // to the axis (the debug view).
    virtual void drawAllSoundSources(const Vec3& axis) = 0;

protected:
    ~ISoundObjectManager() = default;
};

// Set by the world services' sound module; null in a program without sound.
extern ISoundObjectManager* soundObjectManager;

inline ISoundObject* ISoundObject::create() {
    return soundObjectManager ? soundObjectManager->createSoundObject() : nullptr;
}

}  // namespace quor::tal2::world
