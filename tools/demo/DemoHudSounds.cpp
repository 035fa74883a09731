// The root menu's five sound scripts, loose below the mod where its sound objects read them, each patch one of
// the demo's synthesised sounds (sounds.synth) at the rate "@RTD" names. The patches are numbered as the game
// plays them: the menu clicks 1 to 11 (0 is never played), the radio messages 0 to 22, the game-play and flag
// announcements 0 to 5, and the heart beat, which the score HUD starts and stops, one loop.
#include "tools/demo/DemoHud.h"

#include <sstream>

namespace quor::tal2::tool {

namespace {

struct Script {
    const char* path;
    const char* comment;
    int patches;
    // The sounds the patches take in turn.
    std::vector<const char*> sounds;
    bool loop;
};

std::string scriptText(const Script& script) {
    std::ostringstream text;
    text << "rem " << script.comment << "\n";
    for (int patch = 0; patch < script.patches; ++patch) {
        text << "newPatch\n"
             << "load sound/@RTD/" << script.sounds[std::size_t(patch) % script.sounds.size()] << ".wav\n"
             << (script.loop ? "loop\n" : "") << "stereo\n"
             << "addGroup Volume Menu\n";
    }
    return text.str();
}

}  // namespace

std::vector<DemoHudScript> demoHudSoundScripts() {
    const Script scripts[] = {
        {"Menu/MenuSound.ssc", "The menu clicks, by number: 1 to 4 the HUD's, 5 to 11 the menus'.", 12,
            {"menu/click", "menu/click", "menu/toneHigh", "menu/toneHigh", "menu/click", "menu/click", "menu/toneLow",
                "menu/click", "menu/toneHigh", "menu/noise", "menu/toneLow", "menu/toneHigh"},
            false},
        {"Menu/MenuRadioSound.ssc", "The radio messages 0 to 22.", 23, {"menu/toneHigh", "menu/toneLow"}, false},
        {"tarvos/Game/GamePlay.ssc", "The game-play announcements 0 to 5.", 6,
            {"menu/toneHigh", "menu/toneLow", "menu/toneHigh", "menu/toneLow", "menu/noise", "menu/noise"}, false},
        {"tarvos/Game/CTF.ssc", "The flag announcements 0 to 5.", 6, {"menu/toneHigh", "menu/toneLow", "menu/click"},
            false},
        {"tarvos/Game/Heartbeats.ssc", "The heart beat of a low ticket count, one loop.", 1, {"menu/toneLow"},
            true},
    };
    std::vector<DemoHudScript> made;
    for (const Script& script : scripts)
        made.push_back({script.path, scriptText(script)});
    return made;
}

}  // namespace quor::tal2::tool
