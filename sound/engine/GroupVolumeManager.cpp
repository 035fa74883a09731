/*
 * Keeps the volume groups in one static map. Each group is allocated on its own, so its address
 * stays the same while others are added.
 */
#include "sound/engine/GroupVolumeManager.h"

namespace quor::gw {

std::map<std::string, std::unique_ptr<GroupVolume>> GroupVolumeManager::m_groups;

GroupVolume* GroupVolumeManager::registerGroup(const std::string& name) {
    // A new name gets an empty entry that is filled below; a known one keeps its volume.
    std::unique_ptr<GroupVolume>& group = m_groups[name];
    if (!group)
        group = std::make_unique<GroupVolume>();
    return group.get();
}

GroupVolume* GroupVolumeManager::getGroup(const std::string& name) {
    // Uses find because operator[] would add a null entry for an unknown name.
    const auto found = m_groups.find(name);
    return found == m_groups.end() ? nullptr : found->second.get();
}

bool GroupVolumeManager::setVolume(const std::string& name, float volume) {
    GroupVolume* group = getGroup(name);
    if (!group)
        return false;
    group->volume = volume;
    return true;
}

}  // namespace quor::gw
