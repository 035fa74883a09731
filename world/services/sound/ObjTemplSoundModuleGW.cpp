// The world sound services' module: no classes or singletons of its own; its parts own the sound object manager,
// which init offers behind ISoundObject::create in the program that plays sound.
#include "core/ModuleBase.h"
#include "world/api/WorldModules.h"
#include "world/services/SoundObject.h"
#include "world/services/SoundObjectManager.h"
#include "world/services/sound/WorldSoundCommands.h"
#include "world/template/ProgramSound.h"

namespace quor::tal2::world {

namespace {

class ObjTemplSoundParts : public ModuleParts {
public:
    ~ObjTemplSoundParts() { withdraw(); }

    static const ConsoleObjectList& commands() { return worldSoundCommands().objects(); }
    bool init() {
        SoundObject::initMemory();
        if (programHasSound())
            soundObjectManager = &mSoundObjects;
        return true;
    }
    // No more sound objects are made; the pool stays.
    bool close() {
        withdraw();
        return true;
    }

private:
    void withdraw() {
        if (soundObjectManager == &mSoundObjects)
            soundObjectManager = nullptr;
    }

    SoundObjectManager mSoundObjects;
};

}  // namespace

IModule* newObjTemplSoundModuleGW() { return new ModuleOf<ObjTemplSoundParts>(); }

}  // namespace quor::tal2::world
