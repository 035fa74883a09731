#pragma once
// The world sound services' module: no classes or singletons of its own; init registers the Sound,
// EnvironmentSound and SoldierSound commands, makes the sound objects' pool and offers the sound object
// manager behind ISoundObject::create (in the program that plays sound).
#include "core/ConsoleBinding.h"
#include "core/ModuleBase.h"
#include "world/services/SoundObjectManager.h"

namespace quor::tal2::world {

class ObjTemplSoundModuleGW final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>&) override {}
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override;
    // No more sound objects are made; the pool stays.
    bool close() override;

private:
    ~ObjTemplSoundModuleGW() override;

    SoundObjectManager mSoundObjects;
};

// The 27 commands in registration order.
const ConsoleTable& worldSoundCommands();

}  // namespace quor::tal2::world
