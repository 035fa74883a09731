#pragma once
// The named volume groups of the sound engine ("Default" carries the game's sounds): the application
// silences the group while a served game is paused and gives it back the options' volume on resume.
#include <string>

namespace quor::gw {

class IGroupVolumeManager {
public:
    // Registers the group with volume 1.0 unless it exists.
    virtual void registerGroup(const std::string& name) = 0;
    // False for a group that was never registered.
    virtual bool setVolume(const std::string& name, float volume) = 0;
    // Frees every group's volume.
    virtual void unregisterAll() = 0;

protected:
    ~IGroupVolumeManager() = default;
};

// Null while no sound runs (always in the server program).
extern IGroupVolumeManager* groupVolumeManager;

}  // namespace quor::gw
