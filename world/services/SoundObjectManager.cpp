/*
 * Creates sound objects that are entered in this manager's list, and walks that list from object
 * through performance and patch to position to draw a circle at each source. The list does not own
 * its objects: each one removes itself when deleted, and those that outlive the manager have their
 * back pointer cleared.
 */
#include "world/services/SoundObjectManager.h"

#include "rend/api/IDebugRenderers.h"
#include "sound/api/IPerformance.h"
#include "world/services/SoundObject.h"

namespace quor::tal2::world {

namespace {

constexpr int kCircleSegments = 20;
constexpr float kSourceRadius = 0.3f;
constexpr unsigned int kWhite = 0x00FFFFFF;

}  // namespace

SoundObjectManager::SoundObjectManager() = default;

// Sound objects that outlive the manager forget it rather than point at it.
SoundObjectManager::~SoundObjectManager() {
    // The list holds the interface while the back pointer belongs to SoundObject, hence the cast.
    // Left set, the pointer would make a later destructor call into a destroyed manager.
    for (ISoundObject* object : m_objects)
        if (auto* made = dynamic_cast<SoundObject*>(object))
            made->forgetManager(this);
}

ISoundObject* SoundObjectManager::createSoundObject() { return SoundObject::create(this); }

void SoundObjectManager::drawAllSoundSources(const Vec3& axis) {
    if (!m_circle && rend::debugRenderers)
        m_circle.reset(rend::debugRenderers->createCircleRenderer(kCircleSegments, false));
    if (!m_circle)
        return;
    for (ISoundObject* object : m_objects) {
        for (unsigned int i = 0; gw::IPerformance* performance = object->getPerformance(i); ++i) {
            for (unsigned int j = 0; gw::ISoundPatch* patch = performance->getSoundPatch(j); ++j) {
                Vec3 position(0, 0, 0);
                for (unsigned int k = 0; patch->getPosition(k, position); ++k) {
                    m_circle->draw(axis, position, kSourceRadius, kWhite);
                    position = Vec3(0, 0, 0);
                }
            }
        }
    }
}

}  // namespace quor::tal2::world
