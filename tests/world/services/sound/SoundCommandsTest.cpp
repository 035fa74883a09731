// The Sound, EnvironmentSound and SoldierSound commands on the console: what they print, what reaches the
// listener, the sound engine and the voice pool, the confined paths and the refusals.
#include "sound/api/ITone.h"
#include "tests/world/template/BaseTemplateTest.h"
#include "world/services/sound/EnvironmentSound.h"
#include "world/services/sound/ListenerGW.h"
#include "world/services/sound/WorldSoundCommands.h"
#include "world/services/sound/SoldierSound.h"
#include "tests/support/ScopedBindings.h"

namespace tarvos::test {
namespace {

class SoundCommandsTest : public BaseTemplateTest {
protected:
    ScopedBindings mCommands{worldSoundCommands().objects()};
    // The factors are statics, so they are set back to 1 for the tests that read them or expect an
    // unchanged value to send nothing.
    SoundCommandsTest() {
        ListenerGW::m_fDopplerFactor = ListenerGW::m_fRollOffFactor = ListenerGW::m_fDistanceFactor = 1.0f;
    }
    // Runs while the fake driver, the device and their slots still exist, so the listener and the
    // sound are released against live fakes. The material map is cleared because one test compares
    // it as a whole.
    ~SoundCommandsTest() override {
        ListenerGW::release();
        quor::gw::EnvironmentSound::release();
        SoldierSound::m_triggerToSound->clear();
    }
    // Runs the lines in order and compares the whole printed text of each. Later steps may rely on
    // values set by earlier ones. A mismatch names its line and the rest still run.
    void expectSteps(std::initializer_list<std::pair<const char*, const char*>> steps) {
        for (const auto& [line, printed] : steps)
            EXPECT_EQ(run(line), printed) << line;
    }
    CallLog sent() { return std::exchange(log, {}); }

    // One fake serves as both the sound manager and the voice manager.
    FakeSoundDevice device{log};
    FakeSoundDriver driver{log};
    ScopedSlot<quor::tarn::IDriver*> driverSlot{quor::tarn::IDriver::m_driver, &driver};
    ScopedSlot<quor::gw::ISoundManager*> managerSlot{quor::gw::soundManager, &device};
    ScopedSlot<quor::gw::IVoiceManager*> voiceSlot{quor::gw::voiceManager, &device};
};

TEST_F(SoundCommandsTest, SoundCommandsSetTheListenerAndTheSoundEngine) {
    // There is no listener yet, so the values are only stored. A command without an argument
    // prints the value; with one it sets it and prints nothing.
    expectSteps({{"Sound.dopplerFactor", "1"}, {"Sound.rolloffFactor 0.25", ""}, {"Sound.distanceFactor 3", ""}});
    ASSERT_TRUE(ListenerGW::init());
    // Init has just sent the stored factors; clearing keeps them out of the list compared below.
    log.clear();
    // The voice count is read back from the pool: asking for 64 gives 32, asking for 8 gives 8.
    // The oddly cased name shows that command lookup ignores case.
    expectSteps({
        {"Sound.rolloffFactor", "0.25"},
        {"Sound.distanceFactor", "3"},
        {"Sound.dopplerFactor 1", ""},  // unchanged: nothing sent
        {"Sound.dopplerFactor 0.5", ""},
        {"sound.DOPPLERFACTOR", "0.5"},
        {"Sound.playInHardware", ""},
        {"Sound.playInSoftware", ""},
        {"Sound.playInAvailable", ""},
        {"Sound.maxVoices 64", ""},
        {"Sound.maxVoices", "32"},  // what the pool really has
        {"Sound.maxVoices 8", ""},
        {"Sound.maxVoices", "8"},
        {"Sound.pitchChangeRate 4", ""},
        {"Sound.pitchChangeRate", "4"},
        {"Sound.pitchChangeRate 0", ""},
        {"Sound.pitchChangeRate", "0"},
        {"Sound.setTemplateLevel high", ""},
        {"Sound.addRunTimeDirectory Language objects/lang/English", ""},
        {"Sound.reloadSoundScript", "0"},  // the base template module's own
    });
    // Only these steps leave a trace in the log. Reads, the unchanged Doppler factor, the voice
    // count and the pitch rate add no line.
    EXPECT_EQ(sent(), (CallLog{"listener.setDopplerFactor 0.5", "sound.playInHardware", "sound.playInSoftware",
                          "sound.playInAvailable", "parser.setTemplateLevel high",
                          "parser.addRunTimeDirectory Language objects/lang/English"}));

    // The absolute path is turned down while the argument is read, so the command never runs and
    // the parser hears nothing.
    EXPECT_NE(run("Sound.addRunTimeDirectory Language /etc").find("does not read as GamePath"), std::string::npos);
    EXPECT_TRUE(sent().empty());
    EXPECT_NE(run("Sound.maxVoices many"), "");
    // The word is no number, so the pool keeps the 8 voices set in the steps above.
    EXPECT_EQ(device.voices, 8u);
}

TEST_F(SoundCommandsTest, WithoutSoundDeviceTheCommandsStoreOrDoNothing) {
    // These slots cover the fakes that the fixture and its base class installed, for the length of
    // this test.
    ScopedSlot<quor::gw::ISoundManager*> noManager{quor::gw::soundManager, nullptr};
    ScopedSlot<quor::gw::IVoiceManager*> noVoices{quor::gw::voiceManager, nullptr};
    ScopedSlot<quor::gw::ISoundEngine*> noEngine{quor::gw::soundEngine, nullptr};
    // With no pool, setting 8 voices is dropped and the read gives 0. The distance factor still
    // reads back as 2, because it is kept in a static and needs no device.
    expectSteps({{"Sound.playInHardware", ""}, {"Sound.maxVoices 8", ""}, {"Sound.maxVoices", "0"},
        {"Sound.setTemplateLevel low", ""}, {"Sound.distanceFactor 2", ""}, {"Sound.distanceFactor", "2"}});
    EXPECT_TRUE(log.empty());
}

TEST_F(SoundCommandsTest, EnvironmentSoundLoadsFromTheWorkingPath) {
    // The load takes its folder from the main console, so the test's own console has to stand in
    // that slot for the working path set next to count.
    ScopedSlot<io::Console*> consoleSlot{io::mainConsole, mConsole.get()};
    mConsole->setWorkingPath("levels/gulf/");
    expectSteps({{"EnvironmentSound.load ambient.ssc", ""}});
    EXPECT_EQ(sent(), (CallLog{"sound.add levels/gulf/ambient.ssc", "sound.attachToListener"}));
    // A load that went ahead would first delete the sound loaded above. The empty log shows the
    // refusal comes before that.
    run("EnvironmentSound.load");  // no name: refused
    EXPECT_TRUE(sent().empty());
}

TEST_F(SoundCommandsTest, SoldierSoundSettingsReadAndWriteTheClassWideValues) {
    // Pairs each command name with the static it must change, so a command bound to the wrong
    // setting fails under its own name.
    const struct {
        const char* name;
        float* setting;
    } settings[] = {
        {"standFrequency", &SoldierSound::m_standFrequency},
        {"runFrequency", &SoldierSound::m_runFrequency},
        {"randomRunFrequency", &SoldierSound::m_randomRunFrequency},
        {"walkFrequency", &SoldierSound::m_walkFrequency},
        {"randomWalkFrequency", &SoldierSound::m_randomWalkFrequency},
        {"swimFrequency", &SoldierSound::m_swimFrequency},
        {"randomSwimFrequency", &SoldierSound::m_randomSwimFrequency},
        {"crouchFrequency", &SoldierSound::m_crouchFrequency},
        {"randomCrouchFrequency", &SoldierSound::m_randomCrouchFrequency},
        {"crawlFrequency", &SoldierSound::m_crawlFrequency},
        {"randomCrawlFrequency", &SoldierSound::m_randomCrawlFrequency},
        {"ladderFrequency", &SoldierSound::m_ladderFrequency},
        {"randomLadderFrequency", &SoldierSound::m_randomLadderFrequency},
        {"hitDamageFrequency", &SoldierSound::m_hitDamageFrequency},
        {"randomHitDamageFrequency", &SoldierSound::m_randomHitDamageFrequency},
    };
    for (const auto& s : settings) {
        SCOPED_TRACE(s.name);
        // The settings are shared by the whole class, so each is put back after its turn; the walk
        // frequency read below must print 0.66 again.
        const float start = *s.setting;
        const std::string command = std::string("SoldierSound.") + s.name;
        // 2.125 is exact in binary, so both the float comparison and the printed text can be
        // checked for equality.
        EXPECT_EQ(run(command + " 2.125"), "");
        EXPECT_EQ(*s.setting, 2.125f);
        EXPECT_EQ(run(command), "2.125");
        *s.setting = start;
    }
    expectSteps({{"SoldierSound.walkFrequency", "0.66"}, {"SoldierSound.addMaterialToSound 3 Concrete", ""},
        {"SoldierSound.addMaterialToSound 3 Wood", ""}});
    run("SoldierSound.addMaterialToSound 4");  // too few arguments: refused
    // Material 3 was added twice and the later Wood replaced Concrete. The whole map is compared,
    // so the refused material 4 must not have left an entry either.
    EXPECT_EQ(*SoldierSound::m_triggerToSound, (std::map<unsigned int, MovementSound>{{3, MSWood}}));
}

// The lines are well formed and would work with full access, so the access level alone causes the
// refusal. The checks after the loop make sure that no setting changed and nothing was sent.
TEST_F(SoundCommandsTest, CallsWithoutFullAccessAreRefused) {
    for (const char* line : {"Sound.dopplerFactor 3", "Sound.playInHardware", "EnvironmentSound.load x.ssc",
             "SoldierSound.walkFrequency 3", "SoldierSound.addMaterialToSound 1 Sand"}) {
        std::string result;
        mConsole->handleCommand(line, result, io::EndUserAccess);
        EXPECT_EQ(result, "Unauthorised method!") << line;
    }
    EXPECT_EQ(ListenerGW::m_fDopplerFactor, 1.0f);
    EXPECT_EQ(SoldierSound::m_walkFrequency, 0.66f);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace tarvos::test
