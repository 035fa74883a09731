#pragma once
// The named volume groups that scale the buffers of sound patches (the menus lower "Default" while a menu
// shows). Names are case-sensitive; a group lives until unregisterAll. Main thread only.
#include <map>
#include <memory>
#include <string>

namespace quor::gw {

struct GroupVolume {
    float volume = 1.0f;
};

class GroupVolumeManager {
public:
    // The existing group, or a new one at volume 1.
    static GroupVolume* registerGroup(const std::string& name);
    static GroupVolume* getGroup(const std::string& name);
    // Not clamped; false for an unknown group.
    static bool setVolume(const std::string& name, float volume);
    static void unregisterAll() { m_groups.clear(); }

private:
    static std::map<std::string, std::unique_ptr<GroupVolume>> m_groups;
};

}  // namespace quor::gw
