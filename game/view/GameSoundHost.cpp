/*
 * Forwards each question of the sound library to the options page or the sound setup when it is
 * asked. Nothing is cached, so either slot may be filled or emptied between calls.
 */
#include "game/view/GameSoundHost.h"

#include "game/api/IMenuPages.h"
#include "game/api/ISoundSetup.h"

#include <limits>

namespace quor::gw {

using quor::tal2::Vec3;

int GameSoundHost::getSoundQuality() { return menuPages ? menuPages->getSoundQuality() : 0; }

bool GameSoundHost::getSoundHardware() { return menuPages && menuPages->getSoundHardware(); }

int GameSoundHost::getSoundDetail() { return menuPages ? menuPages->getSoundDetail() : 1; }

int GameSoundHost::getSoundHardwareVoiceLimit() {
    // The largest int stands for no cap, so a comparison or a minimum needs no special case.
    return soundSetup ? soundSetup->getSoundHardwareVoiceLimit() : std::numeric_limits<int>::max();
}

int GameSoundHost::getSoundBufferCacheSize() { return soundSetup ? soundSetup->getSoundBufferCacheSize() : 0; }

Vec3 GameSoundHost::getReserve2dMonoChans() { return soundSetup ? soundSetup->getReserve2dMonoChans() : Vec3(); }

Vec3 GameSoundHost::getReserve2dStereoChans() { return soundSetup ? soundSetup->getReserve2dStereoChans() : Vec3(); }

Vec3 GameSoundHost::getRelaxHwReservations() { return soundSetup ? soundSetup->getRelaxHwReservations() : Vec3(); }

}  // namespace quor::gw
