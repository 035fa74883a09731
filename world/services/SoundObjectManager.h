#pragma once
// SoundObjectManager: makes the world's sound objects (the service behind ISoundObject::create) and
// lists them from creation to deletion, so that the debug drawing shows every sound source.
#include "core/Vector.h"
#include "world/api/ISoundObject.h"

#include <list>
#include <memory>

namespace quor::tal2::rend {
class ICircleRenderer;
}

namespace quor::tal2::world {

class SoundObjectManager : public ISoundObjectManager {
public:
    SoundObjectManager();
    ~SoundObjectManager();
    SoundObjectManager(const SoundObjectManager&) = delete;
    SoundObjectManager& operator=(const SoundObjectManager&) = delete;

    // A listed sound object from the pool; null without the pool.
    ISoundObject* createSoundObject() override;
    void addSoundObject(ISoundObject* object) { m_objects.push_back(object); }
    void removeSoundObject(ISoundObject* object) { m_objects.remove(object); }
    const std::list<ISoundObject*>& getSoundObjects() const { return m_objects; }

    // White circles of radius 0.3 normal to the axis around every buffer position of every patch of
    // the listed objects' performances; an object's drawing ends at its first empty entry. The circle
    // drawer is made at the first call; nothing without the debug drawers (the server has none).
    void drawAllSoundSources(const Vec3& axis) override;

private:
    std::list<ISoundObject*> m_objects;  // not owned
    std::unique_ptr<rend::ICircleRenderer> m_circle;
};

}  // namespace quor::tal2::world
