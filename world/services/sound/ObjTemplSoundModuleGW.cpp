#include "world/services/sound/ObjTemplSoundModuleGW.h"

#include "world/services/SoundObject.h"
#include "world/template/ProgramSound.h"

namespace quor::tal2::world {

ObjTemplSoundModuleGW::~ObjTemplSoundModuleGW() {
    if (soundObjectManager == &mSoundObjects)
        soundObjectManager = nullptr;
}

bool ObjTemplSoundModuleGW::init() {
    mainConsoleObjects.registerConsoleObjects(worldSoundCommands().objects());
    SoundObject::initMemory();
    if (programHasSound())
        soundObjectManager = &mSoundObjects;
    return true;
}

bool ObjTemplSoundModuleGW::close() {
    mainConsoleObjects.unregisterConsoleObjects(worldSoundCommands().objects());
    if (soundObjectManager == &mSoundObjects)
        soundObjectManager = nullptr;
    return true;
}

}  // namespace quor::tal2::world
