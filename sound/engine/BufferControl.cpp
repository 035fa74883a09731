/*
 * Keeps the settings of one patch buffer. The own volume and the group are stored apart and
 * multiplied at each getVolume call, so a later change of the group's volume needs no new call
 * here.
 */
#include "sound/engine/BufferControl.h"

#include "sound/engine/GroupVolumeManager.h"

namespace quor::gw {

void BufferControl::addEffect(unsigned int index, std::unique_ptr<ISoundEffect> effect) {
    if (index < m_effects.size())
        m_effects[index] = std::move(effect);
}

void BufferControl::setRelativePosition(const tal2::Vec3& position) {
    m_relativePosition = position;
    m_hasRelativePosition = position.dot(position) != 0.0f;
}

void BufferControl::setGroupVolume(const std::string& name) {
    // The group stays the manager's, so this pointer is valid only until
    // GroupVolumeManager::unregisterAll.
    m_groupVolume = GroupVolumeManager::getGroup(name);
    if (!m_groupVolume)
        m_groupVolume = GroupVolumeManager::getGroup("Default");
}

float BufferControl::getVolume() const { return m_volume * (m_groupVolume ? m_groupVolume->volume : 1.0f); }

ISoundEffect* BufferControl::getEffect(unsigned int index) const {
    return index < m_effects.size() ? m_effects[index].get() : nullptr;
}

}  // namespace quor::gw
