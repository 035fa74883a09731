// The sound options page: the profile's "Sound.con" byte for byte, the state word from construction through the
// first apply, a save that changes only the channels against one that changes quality or detail (the restart
// notice, then with every later applied save), the template level, silence while disabled, hardware playback
// by the device's voices, the default voice language, the defaults and one awkward value per setting read back.
#include "game/menu/options/SoundOptions.h"
#include "sound/engine/SoundManager.h"
#include "tests/fakes/FakeSound.h"
#include "tests/game/menu/options/OptionsPagesFixture.h"

#include <algorithm>

namespace tarvos::test {
namespace {

using quor::gw::menu::SoundOptions;

// Drives the sound page by its setters, by the "Options/Sound" variables and calls a menu uses,
// and by "game." console lines, then reads the outcome from the engine's disk, the fakes and a
// shared call log. After the first apply the usual path is an edit, a save that shows the wait
// dialog, and a manager.update() that applies the values and hides it. The log collects entries
// from several fakes, so a test clears it before counting what one step did. The text declared
// here heads the profile script that a save writes; the page's own settings follow it.
constexpr const char* kFixedBlocks =
    "rem *** 3D settings ***\nSound.setDopplerFactor 1\nSound.setRolloffFactor 1\nSound.setDistanceFactor 1\n\n"
    "rem *** Performance settings ***\nSound.setPitchChangeRate 15\n\n"
    "rem *** Sound info settings ***\nSound.showSoundInfo 0\nSound.drawSoundObjects 0\n\n"
    "rem *** Generated ***\n\n";

class SoundOptionsTest : public OptionsPagesFixture {
protected:
    // Gives the driver a known voice count before a test begins. The hardware cases further down
    // overwrite it ahead of each apply.
    SoundOptionsTest() { driver.hardwareVoices = 0; }
    // The cast is unchecked, so the page the manager returns here must be a SoundOptions.
    SoundOptions& page() { return *static_cast<SoundOptions*>(manager.getSoundOptions()); }
    // Writes the published variable as a menu control would, not the page's setter. A failed
    // ASSERT_NE returns from this helper only, and the test that called it goes on.
    void edit(const std::string& name, float value) {
        ASSERT_NE(data("Options/Sound/" + name), nullptr) << name;
        data("Options/Sound/" + name)->set(system, value);
    }
    // Compares whole log entries, arguments included: an entry "parser.setTemplateLevel LOW" does
    // not count towards "parser.setTemplateLevel HIGH".
    int count(const std::string& entry) { return int(std::count(log.begin(), log.end(), entry)); }
    // The first apply, as the start-up makes it.
    void started() {
        // Values a test sets beforehand outlast this load when no index file is there to run: 16
        // channels set before the call are 16 voices after it. The log is emptied last, so later
        // counts leave out the start-up's own entries.
        page().loadSoundOptions();
        page().applySoundOptions();
        log.clear();
    }

    // One fake device stands in both the manager and the voices slot. Members are destroyed in
    // reverse order, so a fake has to stay above the slot that points at it.
    FakeSoundDevice device{log};
    ScopedSlot<quor::gw::ISoundManager*> managerSlot{quor::gw::soundManager, &device};
    ScopedSlot<quor::gw::IVoiceManager*> voicesSlot{quor::gw::voiceManager, &device};
    FakeSound engineFake{log};
    ScopedSlot<quor::gw::ISoundEngine*> engineSlot{quor::gw::soundEngine, &engineFake};
    FakeSoundDriver driver{log};
    ScopedSlot<quor::tarn::IDriver*> driverSlot{quor::tarn::IDriver::m_driver, &driver};
};

const std::string kWait = "menu.showInfoDialogNoOk INFO_MESSAGE_PLEASE_WAIT";
// Shown by the apply and not by the save, so a test must run manager.update() before it counts
// this entry.
const std::string kRestart = "menu.showInfoDialog CONFIRMATioN_SAVE_RESTART_GAME";

TEST_F(SoundOptionsTest, TheProfileScriptHasFourFixedBlocksAndNineLines) {
    // Seven values are set and nine lines are saved: the sound switch and the localized dialog
    // come out with their starting 0. The 5 given to setMusicOnOff is kept as a flag and is
    // written back as 1.
    for (const char* line : {"game.setChannels 24", "game.setMasterVolume 80", "game.setMenuMusicVolume 35",
             "game.setMusicOnOff 5", "game.setQuality 2", "game.setSoundDetail 3", "game.setHardware 1"})
        EXPECT_EQ(engine.run(line), "") << line;
    EXPECT_TRUE(call("Options/Sound/SaveSoundOptions"));
    EXPECT_EQ(file("Settings/Sound.con"), "rem ** Player **\nrun Profiles/Player/Sound.con\n");
    EXPECT_EQ(file("Settings/Profiles/Player/Sound.con"), std::string(kFixedBlocks) +
                                                              "game.setDisableSound 0\n"
                                                              "game.setChannels 24\n"
                                                              "game.setMasterVolume 80\n"
                                                              "game.setMenuMusicVolume 35\n"
                                                              "game.setMusicOnOff 1\n"
                                                              "game.setLocalizedDialog 0\n"
                                                              "game.setQuality 2\n"
                                                              "game.setSoundDetail 3\n"
                                                              "game.setHardware 1\n");
    EXPECT_EQ(confirmText, 3);
    EXPECT_GE(count("menu.setMusicReady"), 1);
}

TEST_F(SoundOptionsTest, TheFirstApplySetsTheVoicesAndLeavesTheWordIdle) {
    EXPECT_EQ(page().getFlags(), SoundOptions::FirstApplyPending);
    // The 20 channels are saved while the first apply is still pending, so they reach the device
    // only through the explicit apply below.
    page().setChannels(20);
    page().saveSoundOptions();
    EXPECT_EQ(count(kWait), 0) << "nothing is applied before the first apply";
    page().applySoundOptions();
    EXPECT_EQ(page().getFlags(), SoundOptions::Idle);
    EXPECT_EQ(device.voices, 20u);
}

TEST_F(SoundOptionsTest, ChangedChannelsApplyOnTheNextFrameWithoutRestartNotice) {
    // The starting values go in before started(), so the first apply takes them up and the later
    // edit of the channels is the one difference the save finds.
    page().setChannels(16);
    page().setQuality(1);  // as the start-up's script sets it
    started();
    edit("Channel", 28);
    page().saveSoundOptions();
    EXPECT_EQ(count(kWait), 1);
    EXPECT_EQ(device.voices, 16u) << "not before the next frame";
    // This update is the next frame: it moves the voices from 16 to 28, hides the wait dialog and
    // returns the state word to idle.
    manager.update();
    EXPECT_EQ(device.voices, 28u);
    EXPECT_EQ(count("menu.hideInfoDialogNoOk"), 1);
    EXPECT_EQ(count(kRestart), 0);
    EXPECT_EQ(page().getFlags(), SoundOptions::Idle);
    manager.update();
    EXPECT_EQ(count("menu.hideInfoDialogNoOk"), 1) << "one apply per save";
}

// The notices add up as 0 after the save, 1 after its apply, 2 after a save without changes, and 4
// after the detail edit. That last apply adds two, one for the restart still pending and one for
// the new change.
TEST_F(SoundOptionsTest, AQualityOrDetailChangeAsksForARestartAtEveryLaterApply) {
    page().setQuality(1);
    page().setSoundDetail(2);
    started();
    edit("Quality", 2);
    page().saveSoundOptions();
    EXPECT_EQ(count(kRestart), 0) << "the notice comes with the apply";
    manager.update();
    EXPECT_EQ(count(kRestart), 1);
    EXPECT_TRUE(page().getRestartPending());

    page().saveSoundOptions();  // nothing changed, still pending
    manager.update();
    EXPECT_EQ(count(kRestart), 2);

    edit("SoundDetail", 3);
    page().saveSoundOptions();
    manager.update();
    EXPECT_EQ(count(kRestart), 4) << "pending, and the detail change";
}

TEST_F(SoundOptionsTest, TheTemplateLevelVolumeAndHardwareFollowTheSettings) {
    const struct {
        int detail;
        const char* level;
    } levels[] = {{0, "MEDIUM"}, {1, "LOW"}, {2, "MEDIUM"}, {3, "HIGH"}, {4, "MEDIUM"}};
    // Only 1 and 3 have a level of their own; 2 and the values outside the range, 0 and 4, give
    // MEDIUM. The log is cleared for each row, so exactly one entry is expected each time.
    for (const auto& c : levels) {
        page().setSoundDetail(c.detail);
        log.clear();
        page().applySoundOptions();
        EXPECT_EQ(count(std::string("parser.setTemplateLevel ") + c.level), 1) << c.detail;
    }

    // The percentage becomes a factor, 50 / 100 = 0.5. Disabling the sound then brings both the
    // global volume and the menu pages' volume to 0.
    page().setMasterVolume(50);
    page().applySoundOptions();
    EXPECT_FLOAT_EQ(quor::gw::SoundManager::getGlobalVolume(), 0.5f);
    page().setDisableSound(true);
    page().applySoundOptions();
    EXPECT_EQ(quor::gw::SoundManager::getGlobalVolume(), 0.0f);
    EXPECT_EQ(quor::gw::menuPages->getSoundVolume(), 0);

    // Hardware playback is asked for once and the device decides. The usable channels are one
    // fewer than its voices: 9 give 8, 2 give 1, and 1 gives 0, which counts as no support and
    // plays in software.
    page().setHardware(true);
    const struct {
        int deviceVoices;
        int channels;
        bool support;
        const char* playback;
    } devices[] = {{1, 0, false, "sound.playInSoftware"}, {2, 1, true, "sound.playInHardware"},
        {9, 8, true, "sound.playInHardware"}};
    for (const auto& c : devices) {
        driver.hardwareVoices = c.deviceVoices;
        log.clear();
        page().applySoundOptions();
        EXPECT_EQ(page().getHardwareChannels(), c.channels) << c.deviceVoices;
        EXPECT_EQ(page().getHardwareSupport(), c.support) << c.deviceVoices;
        EXPECT_EQ(count(c.playback), 1) << c.deviceVoices;
    }
    // Left by the table's last row, 9 - 1 = 8: with hardware playback the voices come from the
    // device and not from the channels setting.
    EXPECT_EQ(device.voices, 8u) << "the hardware voices";
    // Covers the fixture's driver with null for the rest of the test. The channel count then reads
    // -1, which tells a missing driver from a driver with no channel to spare, which gives 0.
    ScopedSlot<quor::tarn::IDriver*> none{quor::tarn::IDriver::m_driver, nullptr};
    log.clear();
    EXPECT_FALSE(page().loadSoundOptions()) << "no index to run";
    EXPECT_EQ(page().getHardwareChannels(), -1);
    EXPECT_FALSE(page().getHardwareSupport());
    // Hardware is still switched on in the settings, yet without a driver the apply falls back to
    // software.
    page().applySoundOptions();
    EXPECT_EQ(count("sound.playInSoftware"), 1);
}

TEST_F(SoundOptionsTest, TheDefaultLanguageIsTheGamesOnlyForJapaneseAndGerman) {
    for (auto [language, voices] : {std::pair{"English", "UsEnglish"}, {"German", "German"}, {"Japanese", "Japanese"},
             {"French", "UsEnglish"}, {"", "UsEnglish"}}) {
        // The page asks the setup at the call, so changing the fake's language is enough; an empty
        // language gets the same voices as English.
        setup.language = language;
        EXPECT_EQ(page().getDefaultLanguage(), voices) << language;
    }
}

// The volume goes from 90, saved as Custom, to the 64 of the Default file. Taking the defaults
// also writes them to the Custom file, while the Default file keeps its bytes through both steps.
TEST_F(SoundOptionsTest, DefaultsKeepTheDefaultFileAndRewriteTheCurrentOne) {
    const std::string defaults = std::string(kFixedBlocks) + "game.setChannels 12\ngame.setMasterVolume 64\n";
    engine.disk().add("Settings/Profiles/Default/Sound.con", defaults);
    options.profile->profile = "Default";
    page().setMasterVolume(90);
    page().saveSoundOptions();
    EXPECT_EQ(options.profile->profile, "Custom");
    EXPECT_EQ(file("Settings/Profiles/Default/Sound.con"), defaults);
    EXPECT_TRUE(call("Options/Sound/DefaultSoundOptions"));
    EXPECT_EQ(page().getMasterVolume(), 64);
    EXPECT_EQ(file("Settings/Profiles/Default/Sound.con"), defaults);
    // A search and not a full comparison, because the Default file sets only these two values and
    // the saved script holds the page's other lines around them.
    EXPECT_NE(file("Settings/Profiles/Custom/Sound.con").find("game.setChannels 12\ngame.setMasterVolume 64\n"),
        std::string::npos);
    EXPECT_EQ(file("Settings/Sound.con"), "rem ** Custom **\nrun Profiles/Custom/Sound.con\n");
}

TEST_F(SoundOptionsTest, AFailedSaveTellsFourAndChangesNoFlag) {
    started();
    edit("Channel", 40);
    // Refusing the index alone is enough to fail the save. The edited channels then start no
    // apply: the state word stays idle and no wait dialog appears.
    engine.disk().refusedWrites.insert("Settings/Sound.con");
    page().saveSoundOptions();
    EXPECT_EQ(confirmText, 4);
    EXPECT_EQ(page().getFlags(), SoundOptions::Idle);
    EXPECT_EQ(count(kWait), 0);
    // The refusal has not been lifted, and a save from code still leaves 0 in the confirmation.
    page().saveSoundOptionsFromCode();
    EXPECT_EQ(confirmText, 0);
}

TEST_F(SoundOptionsTest, AwkwardValuesReadBackThroughTheCommands) {
    const char* lines[] = {"game.setDisableSound 1", "game.setChannels 0", "game.setMasterVolume 100",
        "game.setMenuMusicVolume -1", "game.setMusicOnOff 0", "game.setLocalizedDialog 1", "game.setQuality 0",
        "game.setSoundDetail 1", "game.setHardware 1"};
    for (const char* line : lines)
        EXPECT_EQ(engine.run(line), "") << line;
    page().saveSoundOptions();
    const std::string saved = file("Settings/Profiles/Player/Sound.con");
    // Each value is overwritten with a different one, so a line that the load skipped would show
    // in the checks below. Zero channels and a music volume of -1 must come back as they are,
    // without being limited.
    for (const char* line : {"game.setDisableSound 0", "game.setChannels 9", "game.setMasterVolume 3",
             "game.setMenuMusicVolume 3", "game.setMusicOnOff 1", "game.setLocalizedDialog 0", "game.setQuality 2",
             "game.setSoundDetail 3", "game.setHardware 0"})
        engine.run(line);
    EXPECT_TRUE(call("Options/Sound/LoadSoundOptions"));
    EXPECT_TRUE(page().getDisableSound());
    EXPECT_EQ(page().getChannels(), 0);
    EXPECT_EQ(page().getMasterVolume(), 100);
    EXPECT_EQ(page().getMusicVolume(), -1);
    EXPECT_FALSE(page().getMusicOnOff());
    EXPECT_TRUE(page().getLocalizedDialog());
    EXPECT_EQ(page().getQuality(), 0);
    EXPECT_EQ(page().getSoundDetail(), 1);
    EXPECT_TRUE(page().getHardware());
    // Saving the values just loaded must give the same bytes, which closes the round trip from
    // script to page and back.
    page().saveSoundOptions();
    EXPECT_EQ(file("Settings/Profiles/Player/Sound.con"), saved);
}

}  // namespace
}  // namespace tarvos::test
