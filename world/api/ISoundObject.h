#pragma once
// The sounds of one world object, as far as simple objects use them, and the sound object manager that
// makes them. A sound object is not reference counted: its owner deletes it.
namespace quor::gw {
class IPerformanceTemplate;
}

namespace quor::tal2::world {

class IObject;

class ISoundObject {
public:
    virtual ~ISoundObject() = default;

    // Adds one performance made from the template; a null template adds an empty entry.
    virtual void add(gw::IPerformanceTemplate* performanceTemplate) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void setModifier(unsigned int index, float value) = 0;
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

protected:
    ~ISoundObjectManager() = default;
};

// Set by the world services' sound module; null in a program without sound.
extern ISoundObjectManager* soundObjectManager;

inline ISoundObject* ISoundObject::create() {
    return soundObjectManager ? soundObjectManager->createSoundObject() : nullptr;
}

}  // namespace quor::tal2::world
