#pragma once
// EnvironmentSound: the level's one ambient sound, heard at the listener while the local player is out in
// the open (on foot, or in a vehicle whose first seat is outside) and stopped while the player sits in a
// closed vehicle.
#include <string>

namespace quor::tal2::world {
class ISoundObject;
}

namespace quor::gw {

class EnvironmentSound {
public:
    EnvironmentSound() = delete;

    // Replaces the ambient sound by the script at the console's working path joined with the name; an
    // empty or unconfined path loads nothing. The next update starts it.
    static void load(std::string name);
    static void release();
    // Plays or stops the ambient sound for where the local player is.
    static void update();

    // Owned; null while none is loaded.
    static tal2::world::ISoundObject* m_sound;
};

}  // namespace quor::gw
