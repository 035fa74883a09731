// The sound engine's module: no classes of its own; it offers the engine's factories, its sound-script
// parser, its patch manager and its volume groups through the sound slots while it runs.
#include "core/ModuleBase.h"
#include "sound/api/IGroupVolumeManager.h"
#include "sound/api/ISoundEngine.h"
#include "sound/api/ISoundManager.h"
#include "sound/api/SoundModules.h"
#include "sound/engine/GroupVolumeManager.h"
#include "sound/engine/Performance.h"
#include "sound/engine/PerformanceTemplate.h"
#include "sound/engine/SoundPatchManager.h"
#include "sound/engine/SoundScriptParser.h"
#include "sound/engine/ToneStream.h"

#include <new>

namespace quor::gw {

namespace {

// One stateless object behind three slots: the factories make new objects, and the other calls go
// to static classes that keep the state.
class EngineServices final : public ISoundEngine, public IGroupVolumeManager, public ISoundPatchManager {
public:
    // Nothing here keeps the new object, so it belongs to the caller. Like the two factories
    // below, this gives null instead of an exception when there is no memory for it.
    IPerformanceTemplate* createPerformanceTemplate() override { return new (std::nothrow) PerformanceTemplate(); }
    IPerformance* createPerformance() override { return new (std::nothrow) Performance(); }
    ITone* createTone() override { return new (std::nothrow) ToneStream(); }
    bool parseSoundScript(const std::string& path, IPerformanceTemplate* performanceTemplate) override {
        return SoundScriptParser::parse(path, performanceTemplate);
    }
    void addRunTimeDirectory(const std::string& name, const std::string& directory) override {
        SoundScriptParser::addRunTimeDirectory(name, directory);
    }
    void setTemplateLevel(const std::string& level) override { SoundScriptParser::setTemplateLevel(level); }

    void registerGroup(const std::string& name) override { GroupVolumeManager::registerGroup(name); }
    bool setVolume(const std::string& name, float volume) override {
        return GroupVolumeManager::setVolume(name, volume);
    }
    void unregisterAll() override { GroupVolumeManager::unregisterAll(); }

    void update(float seconds) override { SoundPatchManager::update(seconds); }
    unsigned int getObjectCount() override { return SoundPatchManager::getObjectCount(); }
};

// At file scope it outlasts the module's init and close, so a slot's pointer stays good between
// them.
EngineServices services;

// A slot already filled (a host's own engine) is kept; close empties only what init filled.
struct SoundEngineParts : tal2::ModuleParts {
    // Each slot is decided on its own: a host that filled only groupVolumeManager keeps it and
    // still gets the other two from here.
    static bool init() {
        fill(soundEngine);
        fill(groupVolumeManager);
        fill(soundPatchManager);
        return true;
    }
    // Only the slots are emptied; what the static classes hold, such as registered groups, is not
    // released here.
    static bool close() {
        empty(soundEngine);
        empty(groupVolumeManager);
        empty(soundPatchManager);
        return true;
    }

    // Slot is the interface type, so the assignment converts to that base of services, and the
    // bases may lie at different addresses.
    template <class Slot>
    static void fill(Slot*& slot) {
        if (!slot)
            slot = &services;
    }
    template <class Slot>
    static void empty(Slot*& slot) {
        // The cast yields the same base pointer that fill stored, so a host's own object compares
        // unequal and stays.
        if (slot == static_cast<Slot*>(&services))
            slot = nullptr;
    }
};

}  // namespace

tal2::IModule* newSoundEngineModule() { return new tal2::ModuleOf<SoundEngineParts>(); }

}  // namespace quor::gw
