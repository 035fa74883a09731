// The world sound services' console commands: the listener factors and the sound engine's playback
// settings (Sound), the level's ambient sound (EnvironmentSound) and the class-wide step timing and
// surfaces of soldier sounds (SoldierSound). Without a sound engine they store or do nothing.
#include "io/api/GamePathConsole.h"
#include "sound/api/ISoundEngine.h"
#include "sound/api/ISoundManager.h"
#include "sound/api/ITone.h"
#include "world/services/sound/EnvironmentSound.h"
#include "world/services/sound/ListenerGW.h"
#include "world/services/sound/WorldSoundCommands.h"
#include "world/services/sound/SoldierSound.h"

namespace quor::tal2::world {

namespace {

using namespace console;

// The row keeps the address of a static float, so a console write reaches the value that all
// soldiers share. An interval a soldier has already drawn stays in force; the new setting counts
// from the next draw.
ConsoleRow soldierFrequency(const char* name, float* setting) { return property(name, setting); }

}  // namespace

// The lambdas below capture nothing and read the global engine, manager and voice pointers when a
// command runs, not when the table is built. The table can therefore be made before the sound
// system exists.
const ConsoleTable& worldSoundCommands() {
    using gw::soundEngine;
    using gw::soundManager;
    using gw::voiceManager;
    using S = SoldierSound;
    // Built once, on the first call. Row order matters: a SetConsoleClassDefaults row names the
    // class for the rows after it, up to the next such row, so load belongs to EnvironmentSound
    // and standFrequency to SoldierSound.
    static const ConsoleTable table{
        SetConsoleClassDefaults("Sound", 2),
        property(
            "dopplerFactor", [] { return ListenerGW::m_fDopplerFactor; }, &ListenerGW::setDopplerFactor),
        property(
            "rolloffFactor", [] { return ListenerGW::m_fRollOffFactor; }, &ListenerGW::setRolloffFactor),
        property(
            "distanceFactor", [] { return ListenerGW::m_fDistanceFactor; }, &ListenerGW::setDistanceFactor),
        method("playInHardware",
            [] {
                // Nothing is remembered while the manager is null: a playback choice made too
                // early is dropped and has to be given again.
                if (soundManager)
                    soundManager->playInHardware();
            }),
        method("playInSoftware",
            [] {
                if (soundManager)
                    soundManager->playInSoftware();
            }),
        method("playInAvailable",
            [] {
                if (soundManager)
                    soundManager->playInAvailable();
            }),
        property(
            "maxVoices", [] { return voiceManager ? voiceManager->getMaxVoices() : 0u; },
            [](unsigned int voices) {
                // A write without a voice manager is dropped and the getter then answers 0, so
                // setting 32 at that point reads back as 0, not 32.
                if (voiceManager)
                    voiceManager->setMaxVoices(voices);
            })
            .argType(0, "unsigned")
            .returnType("unsigned"),
        property("pitchChangeRate", &gw::ITone::getPitchChangeRate, &gw::ITone::setPitchChangeRate)
            .argType(0, "unsigned")
            .returnType("unsigned"),
        method("setTemplateLevel",
            [](const std::string& level) {
                // The level is passed on as typed; no check is made here, and without an engine it
                // is not kept for later.
                if (soundEngine)
                    soundEngine->setTemplateLevel(level);
            }),
        method("addRunTimeDirectory",
            [](const std::string& name, const io::GamePath& directory) {
                // The console parses the second argument as a GamePath, and str() turns it into
                // the plain string handed to the engine.
                if (soundEngine)
                    soundEngine->addRunTimeDirectory(name, directory.str());
            }),
        SetConsoleClassDefaults("EnvironmentSound", 2),
        method("load", [](const std::string& name) { gw::EnvironmentSound::load(name); }),
        SetConsoleClassDefaults("SoldierSound", 2),
        soldierFrequency("standFrequency", &S::m_standFrequency),
        soldierFrequency("runFrequency", &S::m_runFrequency),
        soldierFrequency("randomRunFrequency", &S::m_randomRunFrequency),
        soldierFrequency("walkFrequency", &S::m_walkFrequency),
        soldierFrequency("randomWalkFrequency", &S::m_randomWalkFrequency),
        soldierFrequency("swimFrequency", &S::m_swimFrequency),
        soldierFrequency("randomSwimFrequency", &S::m_randomSwimFrequency),
        soldierFrequency("crouchFrequency", &S::m_crouchFrequency),
        soldierFrequency("randomCrouchFrequency", &S::m_randomCrouchFrequency),
        soldierFrequency("crawlFrequency", &S::m_crawlFrequency),
        soldierFrequency("randomCrawlFrequency", &S::m_randomCrawlFrequency),
        soldierFrequency("ladderFrequency", &S::m_ladderFrequency),
        soldierFrequency("randomLadderFrequency", &S::m_randomLadderFrequency),
        soldierFrequency("hitDamageFrequency", &S::m_hitDamageFrequency),
        soldierFrequency("randomHitDamageFrequency", &S::m_randomHitDamageFrequency),
        method("addMaterialToSound", &S::addMaterialToSound).argType(0, "unsigned"),
    };
    // The reference stays valid until the program ends, and each call returns the same table.
    return table;
}

}  // namespace quor::tal2::world
