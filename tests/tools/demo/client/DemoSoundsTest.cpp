// The demo's sounds as the build writes them: every wave file loads through the sound layer's reader as
// 16-bit mono at the rate of its folder, and every sound script (the menu's loose, the hum in the mod's sound
// archive, where the object scripts find it) parses through the file manager, with each rate's "@RTD", without
// a warning or an error into the patches it lists, each loading a wave file of the root.
#include "sound/engine/PerformanceTemplate.h"
#include "sound/engine/SoundPatchTemplate.h"
#include "sound/engine/SoundScriptParser.h"
#include "sound/engine/SoundScriptTemplateEffect.h"
#include "sound/tarn/pc/FileStreamIn.h"
#include "sound/tarn/pc/Sample.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/StreamText.h"
#include "tests/tools/demo/DemoRootFixture.h"

#include <fstream>
#include <sstream>
#include <map>
#include <regex>
#include <set>

namespace tarvos::test {
namespace {

namespace fs = std::filesystem;
using quor::gw::CtrlDestParam;
using quor::gw::SoundPatchTemplateData;
using quor::gw::SoundScriptParser;

const std::pair<const char*, unsigned int> kRates[] = {{"11kHz", 11025}, {"22kHz", 22050}, {"44kHz", 44100}};
constexpr const char* kMod = "Mods/TARVOS/";

// The root's files below the mod's "sound/" folder with the extension, by their path below the mod.
std::vector<std::string> soundFiles(const std::string& extension) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TARVOS_DEMO_DATA) / kMod / "sound"))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            found.push_back(fs::relative(entry.path(), fs::path(TARVOS_DEMO_DATA) / kMod).generic_string());
    std::sort(found.begin(), found.end());
    return found;
}

// The script's lines as the file manager reads it below the mod (loose or from the mod's archives).
std::vector<std::string> scriptLines(const std::string& script) {
    quor::tal2::io::IStream* stream = quor::tal2::io::fileManager->open(*quor::tal2::io::GamePath::confine(script),
        quor::tal2::io::FM_OPEN_EXISTING, quor::tal2::io::FA_READ, 0);
    if (!stream)
        return {};
    std::istringstream in(readAll(stream));
    stream->release();
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> warningsAndErrors(const DebugCapture& capture) {
    std::vector<std::string> found;
    for (const auto& record : capture.records())
        if (record.type == quor::tal2::DebugType::Warning || record.type == quor::tal2::DebugType::Error)
            found.push_back(record.text);
    return found;
}

class DemoSounds : public DemoRootFixture {
protected:
    // As the game finds them: the mod's archives mounted and its folder on the search path.
    DemoSounds() {
        EXPECT_TRUE(mountMod(kMod));
        quor::tal2::io::fileManager->addPath(*quor::tal2::io::GamePath::confine(kMod));
    }
    ~DemoSounds() override { SoundScriptParser::addRunTimeDirectory("RTD", ""); }
};

TEST_F(DemoSounds, EveryWaveFileLoadsAsSixteenBitMonoAtItsFoldersRate) {
    const std::vector<std::string> waves = soundFiles(".wav");
    // The click, two tones, the noise burst, the hum, the shot, the engine and the hit at each of the three rates.
    ASSERT_EQ(waves.size(), 24u);
    quor::tarn::pc::FileStreamIn input;
    for (const std::string& wave : waves) {
        quor::tarn::pc::Sample sample;
        ASSERT_TRUE(sample.load(kMod + wave, input)) << wave;
        EXPECT_EQ(sample.format().wFormatTag, 1) << wave;
        EXPECT_EQ(sample.format().nChannels, 1) << wave;
        EXPECT_EQ(sample.format().wBitsPerSample, 16) << wave;
        const std::string folder = wave.substr(std::string("sound/").size(), 5);
        const auto rate =
            std::find_if(std::begin(kRates), std::end(kRates), [&](const auto& r) { return folder == r.first; });
        ASSERT_NE(rate, std::end(kRates)) << wave;
        EXPECT_EQ(sample.format().nSamplesPerSec, rate->second) << wave;
        // Not silent, and between a millisecond and a second long.
        const auto loudest = std::max_element(sample.samples().begin(), sample.samples().end(),
            [](std::int16_t a, std::int16_t b) { return std::abs(int(a)) < std::abs(int(b)); });
        EXPECT_GT(std::abs(int(*loudest)), 8000) << wave;
        EXPECT_GT(sample.samples().size(), rate->second / 1000) << wave;
        EXPECT_LT(sample.samples().size(), rate->second) << wave;
    }
}

// The hum loops: a whole number of its cycles, so the frame after the last is the first again.
TEST_F(DemoSounds, TheHumEndsWhereItBegins) {
    quor::tarn::pc::FileStreamIn input;
    for (const auto& [folder, rate] : kRates) {
        quor::tarn::pc::Sample hum;
        ASSERT_TRUE(hum.load(std::string(kMod) + "sound/" + folder + "/ambient/hum.wav", input));
        const std::vector<std::int16_t>& s = hum.samples();
        ASSERT_GT(s.size(), 2u);
        EXPECT_EQ(s.front(), 0) << folder;
        // The step from the last frame to the first is no larger than the steps inside.
        EXPECT_LE(std::abs(int(s.front()) - int(s.back())), std::abs(int(s[1]) - int(s[0])) + 1) << folder;
    }
}

TEST_F(DemoSounds, EveryScriptParsesCleanlyIntoThePatchesItListsAtEveryRate) {
    // The loose scripts and the hum's in the archive.
    ASSERT_EQ(soundFiles(".ssc"), (std::vector<std::string>{"sound/menu/menu.ssc"}));
    const std::vector<std::string> scripts{"sound/ambient/hum.ssc", "sound/menu/menu.ssc", "Menu/MenuSound.ssc",
        "Menu/MenuRadioSound.ssc", "tarvos/Game/GamePlay.ssc", "tarvos/Game/CTF.ssc", "tarvos/Game/Heartbeats.ssc",
        "sound/weapons/rifle.ssc", "sound/weapons/cannon.ssc", "sound/weapons/pistol.ssc", "sound/weapons/knife.ssc",
        "sound/weapons/grenade.ssc", "sound/weapons/medpack.ssc", "sound/effects/hit.ssc", "sound/vehicles/engineTank.ssc",
        "sound/vehicles/engineCar.ssc", "sound/vehicles/engineBoat.ssc", "sound/vehicles/enginePlane.ssc"};
    const std::regex loadLine(R"(^load (\S+)$)");
    for (const auto& [folder, rate] : kRates) {
        SoundScriptParser::addRunTimeDirectory("RTD", folder);
        for (const std::string& script : scripts) {
            // What the source lists: one patch per "newPatch", each with the files of its "load" lines.
            std::vector<std::vector<std::string>> listed;
            for (const std::string& line : scriptLines(script)) {
                std::smatch load;
                if (line == "newPatch")
                    listed.emplace_back();
                else if (std::regex_match(line, load, loadLine) && !listed.empty())
                    listed.back().push_back(std::regex_replace(load[1].str(), std::regex("@RTD"), folder));
            }
            ASSERT_FALSE(listed.empty()) << script;

            DebugCapture capture;
            quor::gw::PerformanceTemplate parsed;
            ASSERT_TRUE(SoundScriptParser::parse(script, &parsed)) << script;
            EXPECT_EQ(warningsAndErrors(capture), std::vector<std::string>()) << script << " at " << folder;
            std::vector<std::vector<std::string>> made;
            parsed.begin();
            while (quor::gw::ISoundPatchTemplate* patch = parsed.next()) {
                made.emplace_back();
                for (unsigned int b = 0; const SoundPatchTemplateData* data = patch->getTemplateData(b); ++b) {
                    made.back().push_back(data->m_fileName);
                    EXPECT_TRUE(fs::is_regular_file(fs::path(TARVOS_DEMO_DATA) / kMod / data->m_fileName))
                        << data->m_fileName << " of " << script;
                }
            }
            EXPECT_EQ(made, listed) << script << " at " << folder;
        }
    }
}

// Every weapon and every vehicle engine the demo's objects make is heard where it is: its template loads a sound
// script of the sound archive whose first patch is a 3D sound (the mark source's unseen gun, which only leaves
// marks, excepted). The object scripts are read from the sources, so that a weapon added there without its sound
// shows.
TEST_F(DemoSounds, EveryWeaponAndEngineOfTheObjectsLoadsAPlacedSound) {
    const std::regex create(R"(^ObjectTemplate\.create (\w+) (\S+)$)");
    const std::regex sound(R"(^ObjectTemplate\.loadSoundScript \.\./\.\./(\S+)$)");
    const std::set<std::string> sounding{"HandFireArms", "FireArms", "Engine"};
    std::map<std::string, std::string> scriptOf;
    const fs::path objects = fs::path(TARVOS_DEMO_SOURCES) / kMod / "Archives/objects.tpa";
    for (const auto& entry : fs::recursive_directory_iterator(objects)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".con")
            continue;
        std::ifstream lines(entry.path());
        std::string current;
        for (std::string line; std::getline(lines, line);) {
            std::smatch match;
            if (std::regex_match(line, match, create)) {
                current = sounding.count(match[1].str()) ? match[2].str() : std::string();
                if (!current.empty())
                    scriptOf[current];
            } else if (!current.empty() && std::regex_match(line, match, sound)) {
                scriptOf[current] = match[1].str();
            }
        }
    }
    scriptOf.erase("demo_mark_gun");
    EXPECT_GE(scriptOf.size(), 11u) << "the rifle, the sidearms, the medic's pack, the tank's guns and four engines";
    SoundScriptParser::addRunTimeDirectory("RTD", "22kHz");
    for (const auto& [name, script] : scriptOf) {
        EXPECT_FALSE(script.empty()) << name << " loads no sound script";
        if (script.empty())
            continue;
        quor::gw::PerformanceTemplate parsed;
        ASSERT_TRUE(SoundScriptParser::parse(script, &parsed)) << name << ": " << script;
        parsed.begin();
        quor::gw::ISoundPatchTemplate* first = parsed.next();
        ASSERT_NE(first, nullptr) << script;
        const SoundPatchTemplateData* data = first->getTemplateData(0);
        ASSERT_NE(data, nullptr) << script;
        EXPECT_TRUE(data->m_is3D) << script;
    }
}

// The ambient hum is a 3D loop whose volume falls with the distance to the listener, and the menu sounds are
// 2D one-shots in the menus' volume group.
TEST_F(DemoSounds, TheHumLoopsInTheWorldAndTheMenuSoundsPlayInTheMenuGroup) {
    SoundScriptParser::addRunTimeDirectory("RTD", "22kHz");
    quor::gw::PerformanceTemplate hum;
    ASSERT_TRUE(SoundScriptParser::parse("sound/ambient/hum.ssc", &hum));
    hum.begin();
    quor::gw::ISoundPatchTemplate* patch = hum.next();
    ASSERT_NE(patch, nullptr);
    const SoundPatchTemplateData* data = patch->getTemplateData(0);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->m_loop);
    EXPECT_TRUE(data->m_is3D);
    ASSERT_TRUE(data->m_effect);
    const auto& volume = data->m_effect->row(CtrlDestParam::Volume);
    ASSERT_EQ(volume.size(), 2u);
    EXPECT_EQ(volume[0]->m_sourceType, quor::gw::CtrlSrcParam::Distance);
    EXPECT_EQ(volume[0]->m_envelopeType, quor::gw::EnvelopeParam::Ramp);
    // Full volume at the start of the ramp, none at its end.
    ASSERT_GE(volume[0]->m_params.size(), 4u);
    EXPECT_LT(volume[0]->m_params[0], volume[0]->m_params[1]);
    EXPECT_EQ(volume[0]->m_params[2], 1.0f);
    EXPECT_EQ(volume[0]->m_params[2] + volume[0]->m_params[3], 0.0f);

    quor::gw::PerformanceTemplate menu;
    ASSERT_TRUE(SoundScriptParser::parse("sound/menu/menu.ssc", &menu));
    menu.begin();
    int patches = 0;
    while (quor::gw::ISoundPatchTemplate* one = menu.next()) {
        ++patches;
        const SoundPatchTemplateData* sound = one->getTemplateData(0);
        ASSERT_NE(sound, nullptr);
        EXPECT_FALSE(sound->m_is3D) << sound->m_fileName;
        EXPECT_FALSE(sound->m_loop) << sound->m_fileName;
        EXPECT_EQ(sound->m_group, "Menu") << sound->m_fileName;
    }
    EXPECT_EQ(patches, 4);
}

// The root menu's scripts hold every patch the game plays by number: the clicks up to 11, the radio up to 22,
// the announcements up to 5, and the heart beat, which loops.
TEST_F(DemoSounds, TheRootMenusScriptsHoldThePatchesTheGamePlaysByNumber) {
    SoundScriptParser::addRunTimeDirectory("RTD", "22kHz");
    const struct {
        const char* script;
        int patches;
    } cases[] = {{"Menu/MenuSound.ssc", 12}, {"Menu/MenuRadioSound.ssc", 23}, {"tarvos/Game/GamePlay.ssc", 6},
        {"tarvos/Game/CTF.ssc", 6}, {"tarvos/Game/Heartbeats.ssc", 1}};
    for (const auto& c : cases) {
        quor::gw::PerformanceTemplate parsed;
        ASSERT_TRUE(SoundScriptParser::parse(c.script, &parsed)) << c.script;
        parsed.begin();
        int patches = 0;
        bool loops = false;
        while (quor::gw::ISoundPatchTemplate* patch = parsed.next()) {
            ++patches;
            loops = patch->getTemplateData(0) && patch->getTemplateData(0)->m_loop;
        }
        EXPECT_EQ(patches, c.patches) << c.script;
        EXPECT_EQ(loops, c.patches == 1) << c.script;
    }
}

}  // namespace
}  // namespace tarvos::test
