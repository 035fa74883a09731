// The demo's default settings, saved through the game's options pages: made twice they are the same bytes and
// the files the build's root holds; each loads through its page with no console error and the page saves the
// loaded values as the same bytes; the video presets hold the display mode and the eight quality lines only, so
// that a new profile's level stays custom after the first main-menu frame with the live values its preset gave.
#include "game/menu/options/Controls.h"
#include "game/menu/options/GeneralOptions.h"
#include "game/menu/options/Profile.h"
#include "game/menu/options/SoundOptions.h"
#include "game/menu/options/VideoOptions.h"
#include "tools/demo/DemoOptionsSession.h"
#include "tools/demo/DemoSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <utility>

namespace tarvos::test {
namespace demo_settings_test {

using quor::tal2::tool::DemoOptionsSession;
using quor::tal2::tool::demoDefaultSettings;
using quor::tal2::tool::kDemoMachineClasses;
using quor::tal2::tool::videoPresetLines;

constexpr const char* kDefault = "Mods/TARVOS/Settings/Default/";
constexpr const char* kCustom = "Settings/Profiles/Custom/";

std::string builtFile(const std::string& path) {
    std::ifstream in(std::filesystem::path(TARVOS_DEMO_DATA) / path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The files of one generation, made once for the cases.
const std::map<std::string, std::string>& generated() {
    static const std::map<std::string, std::string> files = demoDefaultSettings();
    return files;
}

std::string defaults(const std::string& name) {
    const auto found = generated().find(kDefault + name);
    return found == generated().end() ? std::string() : found->second;
}

// A session whose Custom profile (and Default, for the controls' default pass) holds the defaults of a machine
// class, as the first start copies them, with the presets and the indexes in place.
void putDefaults(DemoOptionsSession& session, const std::string& machine) {
    for (const char* profile : {"Settings/Profiles/Default/", kCustom}) {
        for (const char* group : {"Air", "Land", "Common", "Infantry", "User"})
            session.write(profile + std::string("Controls/") + group + ".con",
                defaults(std::string("Controls/") + group + ".con"));
        session.write(profile + std::string("Video.con"), defaults("Video" + machine + ".con"));
        session.write(profile + std::string("Sound.con"), defaults("Sound" + machine + ".con"));
        session.write(profile + std::string("GeneralOptions.con"), defaults("GeneralOptions" + machine + ".con"));
    }
    for (const char* index : {"Controls.con", "Profile.con", "Video.con", "Sound.con", "GeneralOptions.con"})
        session.write(std::string("Settings/") + index, defaults(index));
    for (const char* level : kDemoMachineClasses)
        session.write(std::string("Settings/Default/Video") + level + ".con", defaults(std::string("Video") + level + ".con"));
    session.write("Settings/VideoDefault.con", generated().at("Mods/TARVOS/Settings/VideoDefault.con"));
}

TEST(DemoSettings, TwoGenerationsGiveTheSameFilesAsTheBuildsRoot) {
    ASSERT_FALSE(generated().empty());
    EXPECT_EQ(demoDefaultSettings(), generated());
    std::set<std::string> names;
    for (const auto& [path, text] : generated()) {
        names.insert(path);
        EXPECT_FALSE(text.empty()) << path;
        EXPECT_EQ(builtFile(path), text) << path;
    }
    std::set<std::string> expected{"Mods/TARVOS/Settings/Default.con", "Mods/TARVOS/Settings/VideoDefault.con"};
    for (const char* name : {"Controls/Air.con", "Controls/Land.con", "Controls/Common.con", "Controls/Infantry.con",
             "Controls/User.con", "Controls.con", "Profile.con", "Video.con", "Sound.con", "GeneralOptions.con"})
        expected.insert(kDefault + std::string(name));
    for (const char* level : kDemoMachineClasses)
        for (const char* kind : {"Video", "Sound", "GeneralOptions"})
            expected.insert(kDefault + std::string(kind) + level + ".con");
    EXPECT_EQ(names, expected);
}

// Loaded through the pages and saved again, each machine class's files come back byte for byte.
TEST(DemoSettings, EachFileLoadsThroughItsPageAndSavesAsTheSameBytes) {
    for (const char* machine : kDemoMachineClasses) {
        SCOPED_TRACE(machine);
        DemoOptionsSession session("Custom");
        ASSERT_TRUE(session.started());
        putDefaults(session, machine);
        session.profile().loadProfile();
        session.general().loadGeneralOptions();
        session.sound().loadSoundOptions();
        session.video().loadVideoOptions();
        session.controls().loadAllControls();
        EXPECT_EQ(session.errors(), std::vector<std::string>());

        session.general().saveGeneralOptions();
        session.sound().saveSoundOptions();
        session.video().saveVideoOptions();
        session.controls().saveAllControls();
        session.profile().saveProfile();
        EXPECT_EQ(session.read(kCustom + std::string("GeneralOptions.con")), defaults(std::string("GeneralOptions") + machine + ".con"));
        EXPECT_EQ(session.read(kCustom + std::string("Sound.con")), defaults(std::string("Sound") + machine + ".con"));
        EXPECT_EQ(videoPresetLines(session.read(kCustom + std::string("Video.con"))), defaults(std::string("Video") + machine + ".con"));
        for (const char* group : {"Air", "Land", "Common", "Infantry"})
            EXPECT_EQ(session.read(kCustom + std::string("Controls/") + group + ".con"),
                defaults(std::string("Controls/") + group + ".con"))
                << group;
        for (const char* index : {"Controls.con", "Profile.con", "Video.con", "Sound.con", "GeneralOptions.con"})
            EXPECT_EQ(session.read(std::string("Settings/") + index), defaults(index)) << index;
        EXPECT_EQ(session.errors(), std::vector<std::string>());
    }
}

// The keys the README names for the map's zoom, the map vote (held) and the answers to a vote: each control a
// line of the common script, under the game's and the player's control maps where both read it.
TEST(DemoSettings, TheCommonControlsBindTheMapZoomTheMapVoteAndTheVoteAnswers) {
    const std::string common = defaults("Controls/Common.con");
    const std::pair<const char*, const char*> bound[] = {{"c_PIZoomMap", "IDKey_N c_CMNonRepetive"},
        {"c_GIShowMapVote", "IDKey_V c_CMPushAndHold"}, {"c_PIShowMapVote", "IDKey_V c_CMPushAndHold"},
        {"c_PIVoteYes", "IDKey_F7 c_CMNonRepetive"}, {"c_PIVoteNo", "IDKey_F8 c_CMNonRepetive"}};
    for (const auto& [control, key] : bound) {
        const std::string line =
            std::string("ControlMap.addKeyToTriggerMapping ") + control + " IDFKeyboard " + key + "\n";
        EXPECT_NE(common.find(line), std::string::npos) << line << "in:\n" << common;
    }
}

TEST(DemoSettings, ThePresetsHoldTheDisplayModeAndTheEightQualityLinesOnly) {
    const std::vector<std::string> setters{"game.setGameDisplayMode", "game.setDetailTexture", "game.setShadows", "game.setEnvironmentMapping",
        "game.setGraphicsQuality", "game.setLightmaps", "game.setRenderWhenSpawnMenu", "game.setMenuViewdistance",
        "game.setEffectsQuality"};
    std::set<std::string> presets;
    for (const char* machine : kDemoMachineClasses) {
        const std::string preset = defaults(std::string("Video") + machine + ".con");
        presets.insert(preset);
        std::istringstream lines(preset);
        std::vector<std::string> commands;
        for (std::string line; std::getline(lines, line);)
            commands.push_back(line.substr(0, line.find(' ')));
        EXPECT_EQ(commands, setters) << machine << ":\n" << preset;
    }
    EXPECT_EQ(presets.size(), 3u) << "three different levels";
}

// A new profile copied from the high preset: the first main-menu frame reads the presets and leaves the level
// custom (0), the live values those of the preset.
TEST(DemoSettings, AFreshProfilesLevelStaysCustomAfterTheFirstMainMenuFrame) {
    DemoOptionsSession session("Custom");
    ASSERT_TRUE(session.started());
    putDefaults(session, "High");
    session.video().loadVideoOptions();
    session.video().updateVideoPerformance();
    EXPECT_EQ(session.video().getPerformance(), 0);
    // The live values are the preset's: the high level's slot compares equal with them.
    session.video().setPerformance(3);
    session.video().updateVideoPerformance();
    EXPECT_EQ(session.video().getPerformance(), 3);
    const quor::gw::menu::VideoPreset live = session.video().live();
    EXPECT_EQ(live.detailTexture, 5);
    EXPECT_TRUE(live.environmentMapping);
    EXPECT_EQ(session.errors(), std::vector<std::string>());
}

}  // namespace demo_settings_test
}  // namespace tarvos::test
