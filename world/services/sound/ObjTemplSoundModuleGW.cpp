#include "world/services/sound/ObjTemplSoundModuleGW.h"

#include "world/services/SoundObject.h"

namespace quor::tal2::world {

ObjTemplSoundModuleGW::~ObjTemplSoundModuleGW() {
    if (soundObjectManager == &mSoundObjects)
        soundObjectManager = nullptr;
}

bool ObjTemplSoundModuleGW::init() {
    mainConsoleObjects.registerConsoleObjects(worldSoundCommands().objects());
    SoundObject::initMemory();
#ifndef TARVOS_DEDICATED
    soundObjectManager = &mSoundObjects;
#endif
    return true;
}

bool ObjTemplSoundModuleGW::close() {
    mainConsoleObjects.unregisterConsoleObjects(worldSoundCommands().objects());
    if (soundObjectManager == &mSoundObjects)
        soundObjectManager = nullptr;
    return true;
}

}  // namespace quor::tal2::world
