// The demo's default settings, saved through the game's options pages: what a player of a new profile gets is
// exactly what the pages write and read back.
#include "tools/demo/DemoSettings.h"

#include "core/Debug.h"
#include "game/menu/options/Controls.h"
#include "game/menu/options/GeneralOptions.h"
#include "game/menu/options/KeyTexts.h"
#include "game/menu/options/Profile.h"
#include "game/menu/options/SoundOptions.h"
#include "game/menu/options/VideoOptions.h"
#include "tools/demo/DemoControlsLayout.h"
#include "tools/demo/DemoOptionsSession.h"
#include "tools/demo/DemoParts.h"

#include <array>
#include <sstream>

namespace quor::tal2::tool {

namespace demo_settings {

constexpr const char* kDefault = "Mods/TARVOS/Settings/Default/";
constexpr const char* kSaved = "Settings/Profiles/Custom/";

// The eight values of each machine class, as the video page's menu variables set them.
const std::array<gw::menu::VideoPreset, 3> kVideoPresets = {{
    {.detailTexture = 1, .lightmaps = false, .shadows = false, .environmentMapping = false, .graphicsQuality = 1,
        .viewdistance = 60, .effectsQuality = 1, .renderWhenSpawnMenu = false},
    {.detailTexture = 3, .lightmaps = true, .shadows = true, .environmentMapping = false, .graphicsQuality = 2,
        .viewdistance = 80, .effectsQuality = 2, .renderWhenSpawnMenu = true},
    {.detailTexture = 5, .lightmaps = true, .shadows = true, .environmentMapping = true, .graphicsQuality = 3,
        .viewdistance = 100, .effectsQuality = 3, .renderWhenSpawnMenu = true},
}};
// The voices of each machine class.
constexpr int kSoundChannels[] = {16, 24, 32};

// The player's own control file, which the common controls' script runs last: the first pad's second mappings
// that no page binds, its hat (the four buttons after the pad's own four: north, east, south, west) moving
// through the menus as the arrows do, with its first button as Ok. (A look on its right stick would not last: each
// group's script binds the mouse look again, which drops a second mapping.)
constexpr const char* kUserControls =
    "rem *** The first pad in the menus ***\n"
    "ControlMap.create defaultGameControlMap\n"
    "ControlMap.addButtonToTriggerMapping c_GIUp IDFGameController_0 IDButton_4 c_CMNonRepetive 1\n"
    "ControlMap.addButtonToTriggerMapping c_GIRight IDFGameController_0 IDButton_5 c_CMNonRepetive 1\n"
    "ControlMap.addButtonToTriggerMapping c_GIDown IDFGameController_0 IDButton_6 c_CMNonRepetive 1\n"
    "ControlMap.addButtonToTriggerMapping c_GILeft IDFGameController_0 IDButton_7 c_CMNonRepetive 1\n"
    "ControlMap.addButtonToTriggerMapping c_GIOk IDFGameController_0 IDButton_0 c_CMPushAndHold 1\n";

// The sound engine's voice pool, which no page sets: each voice with 200 ms of sound, of them 4 mono and 2 stereo
// for 2D sounds (the first half of each in software).
constexpr const char* kSoundEngine =
    "rem *** The voice pool ***\n"
    "sound.soundBufferCacheSize 200\n"
    "sound.reserve2dMonoChans 4/4/4\n"
    "sound.reserve2dStereoChans 2/2/2\n"
    "sound.relaxHwReservations 0.5/0.5/0.5\n";

// A profile's copy of a preset names the game's display mode, or the game never asks the display preferences for it
// and plays at the page's default of 800 x 600 whatever they say; the preferences decide over the numbers.
constexpr const char* kDisplayModeSetter = "game.setGameDisplayMode ";
constexpr const char* kPresetSetters[] = {"game.setDetailTexture ", "game.setShadows ", "game.setEnvironmentMapping ",
    "game.setGraphicsQuality ", "game.setLightmaps ", "game.setRenderWhenSpawnMenu ", "game.setMenuViewdistance ",
    "game.setEffectsQuality "};

void setVideo(gw::menu::VideoOptions& page, const gw::menu::VideoPreset& preset) {
    page.setDetailTexture(preset.detailTexture);
    page.setLightmaps(preset.lightmaps);
    page.setShadows(preset.shadows);
    page.setEnvironmentMapping(preset.environmentMapping);
    page.setGraphicsQuality(preset.graphicsQuality);
    page.setMenuViewdistance(preset.viewdistance);
    page.setEffectsQuality(preset.effectsQuality);
    page.setRenderWhenSpawnMenu(preset.renderWhenSpawnMenu);
    page.setPerformance(0);
}

void bindLayout(gw::menu::Controls& page) {
    page.clearAllControls();
    for (const DemoBinding& binding : demoControlsLayout()) {
        page.setActiveKey(binding.slot);
        page.setAlternate(binding.alternate);
        page.setKey(gw::menu::getKeyString(gw::menu::keyWordOf(binding.key), binding.selector), binding.key, true);
        if (binding.invert)
            page.setInvert(binding.slot, binding.alternate, true);
    }
}

class Collected {
public:
    explicit Collected(DemoOptionsSession& session) : mSession(session) {}
    // The file the pages saved, under the name of the defaults; false (reported) when they saved none.
    bool take(const std::string& saved, const std::string& name) {
        std::string text = mSession.read(saved);
        if (text.empty()) {
            debugError() << "demo root: the options pages saved no " << saved;
            return false;
        }
        files[kDefault + name] = std::move(text);
        return true;
    }
    std::map<std::string, std::string> files;

private:
    DemoOptionsSession& mSession;
};

}  // namespace demo_settings

using namespace demo_settings;

std::string videoPresetLines(const std::string& videoScript) {
    std::string kept;
    std::istringstream lines(videoScript);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(kDisplayModeSetter, 0) == 0)
            kept += line + "\n";
        for (const char* setter : kPresetSetters)
            if (line.rfind(setter, 0) == 0)
                kept += line + "\n";
    }
    return kept;
}

std::map<std::string, std::string> demoDefaultSettings() {
    DemoOptionsSession session;
    if (!session.started())
        return {};
    Collected collected(session);
    bool made = true;
    for (std::size_t level = 0; level < kVideoPresets.size(); ++level) {
        const std::string machine = kDemoMachineClasses[level];
        session.general().setPlayerName("Player");
        session.general().saveGeneralOptions();
        made = collected.take(std::string(kSaved) + "GeneralOptions.con", "GeneralOptions" + machine + ".con") && made;
        session.sound().setChannels(kSoundChannels[level]);
        session.sound().saveSoundOptions();
        made = collected.take(std::string(kSaved) + "Sound.con", "Sound" + machine + ".con") && made;
        setVideo(session.video(), kVideoPresets[level]);
        session.video().saveVideoOptions();
        collected.files[kDefault + ("Video" + machine + ".con")] =
            videoPresetLines(session.read(std::string(kSaved) + "Video.con"));
    }
    bindLayout(session.controls());
    session.controls().saveAllControls();
    for (const char* group : {"Air", "Land", "Common", "Infantry"})
        made = collected.take(std::string(kSaved) + "Controls/" + group + ".con", std::string("Controls/") + group + ".con") &&
               made;
    collected.files[std::string(kDefault) + "Controls/User.con"] = kUserControls;
    // A profile switch writes the current profile file and the four indexes, as the first start copies them.
    session.profile().saveProfile();
    for (const char* index : {"Controls.con", "Profile.con", "Video.con", "Sound.con", "GeneralOptions.con"})
        made = collected.take(std::string("Settings/") + index, index) && made;
    collected.files["Mods/TARVOS/Settings/Default.con"] = demoStartSettings(kSoundEngine);
    collected.files["Mods/TARVOS/Settings/VideoDefault.con"] =
        "rem *** Video defaults: run after the profile's video settings at every load ***\n";
    if (!session.errors().empty()) {
        for (const std::string& error : session.errors())
            debugError() << "demo root: the options pages' scripts: " << error;
        return {};
    }
    return made ? collected.files : std::map<std::string, std::string>();
}

bool DemoParts::addDefaultSettings() {
    const std::map<std::string, std::string> files = demoDefaultSettings();
    bool added = !files.empty();
    for (const auto& [path, text] : files)
        added = addFile(path, text) && added;
    return added;
}

}  // namespace quor::tal2::tool
