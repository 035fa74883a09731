/*
 * Keeps a static list of patch pointers and updates them in turn, deleting the ids it hands out
 * but not the patches.
 */
#include "sound/engine/SoundPatchManager.h"

#include "sound/engine/SoundPatch.h"

namespace quor::gw {

std::list<SoundPatch*> SoundPatchManager::m_objects;
std::vector<SoundPatchId*> SoundPatchManager::m_removeObjects;

SoundPatchId* SoundPatchManager::add(SoundPatch* patch) {
    m_objects.push_back(patch);
    return new SoundPatchId{std::prev(m_objects.end())};
}

// The id is freed here, so the caller must drop its pointer and must not also queue it with
// removeUpdate.
void SoundPatchManager::remove(SoundPatchId* id) {
    if (!id)
        return;
    m_objects.erase(id->position);
    delete id;
}

void SoundPatchManager::removeUpdate(SoundPatchId* id) {
    if (id)
        m_removeObjects.push_back(id);
}

void SoundPatchManager::update(float seconds) {
    for (auto it = m_objects.begin(); it != m_objects.end();) {
        SoundPatch* patch = *it++;  // its own entry may be queued, never erased, during its update
        patch->update(seconds);
    }
    std::vector<SoundPatchId*> finished;
    // The swap leaves the queue empty for the next update.
    finished.swap(m_removeObjects);
    for (SoundPatchId* id : finished)
        remove(id);
}

}  // namespace quor::gw
