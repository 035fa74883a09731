// The root menu's clicks, radio and announcements against recording sound objects, its music against recording
// movie textures, and the voice folders that follow the local player's team.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/app/client/SetupFrontEndHost.h"
#include "game/menu/hud/HudReach.h"
#include "game/menu/hud/RootMenuSound.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeClasses.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeMovieTexture.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/FakeSound.h"
#include "tests/support/ScopedSlot.h"
#include "world/game/soldier/GWSoldierTemplate.h"
#include "world/template/ObjectTemplateManager.h"

namespace tarvos::test {
namespace {

using quor::gw::MenuMusic;
using quor::gw::RootMenuSound;
using quor::tal2::SmartPtr;

constexpr const char* kMenu = "Menu/MenuSound.ssc";
constexpr const char* kRadio = "Menu/MenuRadioSound.ssc";
constexpr const char* kGamePlay = "tarvos/Game/GamePlay.ssc";
constexpr const char* kFlagGame = "tarvos/Game/CTF.ssc";
constexpr const char* kHeartBeat = "tarvos/Game/Heartbeats.ssc";

// Runs the root menu's sound part against one fake that serves both as the sound engine and as the
// manager of the sound objects. What is made, deleted or played ends up as lines in one log, in
// the order it happened.
class RootMenuSoundTest : public ::testing::Test {
protected:
    RootMenuSoundTest() {
        sound.soundObjectsParse = true;
        for (const char* script : {kMenu, kRadio, kGamePlay, kFlagGame, kHeartBeat}) {
            sound.scripts.insert(script);
            // Twelve patches, 0 to 11, so that the highest sound the clicks ask for, 11, exists in
            // each script.
            sound.patches[script].resize(12);
        }
        root.log = &rootLog;
    }

    // The sound lines logged since the last call.
    CallLog played() {
        // Moves seen forward over the log and keeps the lines that end in " play". A second call
        // therefore returns nothing until something new is played.
        CallLog lines;
        for (; seen < log.size(); ++seen) {
            // The length is tested first because size() - 5 is unsigned and would wrap round for a
            // shorter line.
            if (log[seen].size() > 5 && log[seen].compare(log[seen].size() - 5, 5, " play") == 0)
                lines.push_back(log[seen]);
        }
        return lines;
    }

    CallLog log;
    // Index of the first log line not yet looked at. A test that uses played() must not clear the
    // log, or this would point past its end.
    size_t seen = 0;
    FakeSound sound{log};
    ScopedSlot<quor::gw::ISoundEngine*> engineSlot{quor::gw::soundEngine, &sound};
    ScopedSlot<quor::tal2::world::ISoundObjectManager*> objectsSlot{quor::tal2::world::soundObjectManager, &sound};
    CallLog pagesLog;
    FakeMenuPages pages{pagesLog};
    FakeSetup setupFake;
    CallLog rootLog;
    FakeGwMenu root;
    // The same fakes as the voice reaches them.
    quor::gw::SetupFrontEndHost host{setupFake};
    quor::gw::menu::HudReach reach{&root, &host, &pages};
    // Declared last, so it is built after the fakes and slots it reaches and destroyed before
    // them.
    RootMenuSound menu{root, reach};
};

TEST_F(RootMenuSoundTest, EachClickPlaysItsSoundOfItsObjectUnlessItsConditionsSilenceIt) {
    // One bit for each condition that can silence a sound, so a row can combine them. Hud stands
    // for a HUD that is not yet initialised.
    enum Silence { MenuMode = 1, Movies = 2, Hud = 4 };
    struct Row {
        const char* name;
        std::function<void(RootMenuSound&)> call;
        const char* script;
        int sound;
        int silence;
    };
    // The load variants play the same patches as the plain clicks, 5, 6, 8 and 11, but are still
    // heard in menu mode. The two debug calls have no silencing condition at all.
    const Row rows[] = {
        {"playMenuOk", [](RootMenuSound& m) { m.playMenuOk(); }, kMenu, 5, MenuMode | Movies},
        {"playMenuCancel", [](RootMenuSound& m) { m.playMenuCancel(); }, kMenu, 6, MenuMode | Movies},
        {"playMenuCheck", [](RootMenuSound& m) { m.playMenuCheck(); }, kMenu, 7, MenuMode | Movies},
        {"playMenuHighLight", [](RootMenuSound& m) { m.playMenuHighLight(); }, kMenu, 8, MenuMode | Movies},
        {"playMenuInvalid", [](RootMenuSound& m) { m.playMenuInvalid(); }, kMenu, 9, MenuMode | Movies},
        {"playMenuUnCheck", [](RootMenuSound& m) { m.playMenuUnCheck(); }, kMenu, 10, MenuMode | Movies},
        {"playMenuStartGame", [](RootMenuSound& m) { m.playMenuStartGame(); }, kMenu, 11, MenuMode | Movies},
        {"playLoadMenuOk", [](RootMenuSound& m) { m.playLoadMenuOk(); }, kMenu, 5, Movies},
        {"playLoadMenuCancel", [](RootMenuSound& m) { m.playLoadMenuCancel(); }, kMenu, 6, Movies},
        {"playLoadMenuHighLight", [](RootMenuSound& m) { m.playLoadMenuHighLight(); }, kMenu, 8, Movies},
        {"playLoadMenuStartGame", [](RootMenuSound& m) { m.playLoadMenuStartGame(); }, kMenu, 11, Movies},
        {"playHudToggleItem", [](RootMenuSound& m) { m.playHudToggleItem(); }, kMenu, 1, Movies},
        {"playHudSelectItem", [](RootMenuSound& m) { m.playHudSelectItem(); }, kMenu, 2, Movies},
        {"playHudMouseOver", [](RootMenuSound& m) { m.playHudMouseOver(); }, kMenu, 3, Movies},
        {"playHudSelectKit", [](RootMenuSound& m) { m.playHudSelectKit(); }, kMenu, 4, Movies},
        {"playSoundOutsideWorld", [](RootMenuSound& m) { m.playSoundOutsideWorld(); }, kGamePlay, 4, Hud},
        {"playSoundRadioCrackle", [](RootMenuSound& m) { m.playSoundRadioCrackle(); }, kGamePlay, 5, Hud},
        {"playRadio", [](RootMenuSound& m) { m.playRadio(9); }, kRadio, 9, Hud},
        {"playGamePlaySoundDebug", [](RootMenuSound& m) { m.playGamePlaySoundDebug(3); }, kGamePlay, 3, 0},
        {"playCTFSoundDebug", [](RootMenuSound& m) { m.playCTFSoundDebug(7); }, kFlagGame, 7, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.call(menu);
        EXPECT_EQ(played(), CallLog{}) << "no object before initSound";
    }
    menu.initSound();
    // Throws away whatever initSound() itself logged, so that the first row sees only its own
    // line.
    played();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Puts back the state in which every row is heard, since the conditions of the row before
        // have changed it.
        root.menuMode = 0, root.hudInitialised = true;
        menu.setMoviesPlaying(false);
        row.call(menu);
        EXPECT_EQ(played(), CallLog{std::string(row.script) + " patch " + std::to_string(row.sound) + " play"});

        struct Condition {
            int bit;
            std::function<void()> apply;
        };
        // Applied one at a time from the same audible state. For playLoadMenuOk only the movies
        // bit is set, so it must fall silent during movies and stay audible under the other two.
        const Condition conditions[] = {{MenuMode, [&] { root.menuMode = 1; }},
            {Movies, [&] { menu.setMoviesPlaying(true); }}, {Hud, [&] { root.hudInitialised = false; }}};
        for (const Condition& c : conditions) {
            root.menuMode = 0, root.hudInitialised = true;
            menu.setMoviesPlaying(false);
            c.apply();
            row.call(menu);
            // Checks both directions: a set bit must silence the sound, and a clear bit must leave
            // it playing.
            EXPECT_EQ(played().empty(), (row.silence & c.bit) != 0) << "condition " << c.bit;
        }
    }
    root.menuMode = 0;
    menu.setMoviesPlaying(false);
    menu.playRadio(12);
    EXPECT_EQ(played(), CallLog{}) << "a number past the last patch plays nothing";
}

TEST_F(RootMenuSoundTest, InitSoundPicksTheSampleRateAndVoiceFoldersThenBuildsTheFiveObjectsAtTheListener) {
    struct Case {
        int quality;
        std::string voice;
        int storedQuality;
        const char* folder;
        const char* language;
    };
    // A quality of 0, 1 or 2 stands for 11, 22 or 44 kHz. The 5 is out of range, so 1 is used and
    // written back to the options. An empty voice language falls back to German.
    const Case cases[] = {{5, "", 1, "22kHz", "German"}, {0, "Italian", 0, "11kHz", "Italian"},
        {2, "", 2, "44kHz", "German"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        pages.soundQuality = c.quality;
        pages.voiceLanguage = c.voice;
        log.clear();
        menu.initSound();
        EXPECT_EQ(pages.soundQuality, c.storedQuality) << "written back";
        // Stops the test before the two lines are read by index from a log that may be too short.
        ASSERT_GE(log.size(), 2u);
        // The folders for the sample rate and the language are named first, before any sound
        // object is made.
        EXPECT_EQ(log[0], std::string("parser.addRunTimeDirectory RTD ") + c.folder);
        EXPECT_EQ(log[1], std::string("parser.addRunTimeDirectory Language ") + c.language);
    }
    CallLog adds;
    // The log was cleared before each case, so it holds the last run alone. Each object has to be
    // attached to the listener right after it is made and before the next one.
    for (const std::string& line : log) {
        if (line.rfind("sound.add ", 0) == 0 || line == "sound.attachToListener")
            adds.push_back(line);
    }
    EXPECT_EQ(adds, (CallLog{"sound.add Menu/MenuSound.ssc", "sound.attachToListener",
                        "sound.add Menu/MenuRadioSound.ssc", "sound.attachToListener",
                        "sound.add tarvos/Game/GamePlay.ssc", "sound.attachToListener", "sound.add tarvos/Game/CTF.ssc",
                        "sound.attachToListener", "sound.add tarvos/Game/Heartbeats.ssc", "sound.attachToListener"}));
    // These are the objects of the run before, which initSound() deletes instead of leaving a
    // second set behind.
    EXPECT_EQ(std::count(log.begin(), log.end(), "sound.delete"), 5) << "the second run replaced the five objects";
}

// Gives each of six pieces its own recording movie texture, so a test can see which piece was
// started or stopped and at what volume.
class RootMenuMusicTest : public RootMenuSoundTest {
protected:
    RootMenuMusicTest() {
        const char* names[] = {"menu.bik", "load.bik", "win.bik", "lose.bik", "campaignLose.bik", "debrief.bik"};
        for (int i = 0; i < 6; ++i) {
            pieces[i] = SmartPtr<FakeMovieTexture>(new FakeMovieTexture({}));
            // The file names below are given without a folder, but the textures are filed under
            // the mod's folder, so a piece is found only if the sound part puts that folder in
            // front.
            textures->others["mods/tarvos/" + std::string(names[i])].share(pieces[i].get());
        }
        menu.setMenuMusicFilename(names[0]);
        menu.setLoadMusicFilename(names[1]);
        menu.setWinMusicFilename(names[2]);
        menu.setLoseMusicFilename(names[3]);
        menu.setCampaignLoseMusicFilename(names[4]);
        menu.setDebriefingMusicFilename(names[5]);
        // Loads by the names set above, so it has to come after them.
        menu.initMusic();
        // This flag and the next are both needed: with either of them off, the next update stops
        // the music.
        menu.setMusicEnabled(true);
        menu.setSoundOptionsApplied(true);
    }
    // Drops what the pieces have recorded so far, so that a check sees only the calls made after
    // it.
    void forget() {
        for (auto& piece : pieces)
            piece->sounds.clear(), piece->volumes.clear();
    }

    SmartPtr<FakeTextureManager> textures{new FakeTextureManager()};
    ScopedSlot<quor::tal2::rend::ITextureManager*> texturesSlot{quor::tal2::rend::textureManager, textures.get()};
    // Menu, load, win, lose, campaign lose, debriefing.
    SmartPtr<FakeMovieTexture> pieces[6];
    FakeMovieTexture& menuPiece() { return *pieces[0]; }
    FakeMovieTexture& winPiece() { return *pieces[2]; }
};

TEST_F(RootMenuMusicTest, TheNamedPiecesLoadFromTheModFolderAndAFileThatIsNoMovieStaysEmpty) {
    // The cast brings the fake to the interface type that getMusic() holds, so that the two
    // pointers can be compared.
    EXPECT_EQ(menu.getMusic(quor::gw::MMMenu), static_cast<quor::tal2::rend::IBinkTexture*>(&menuPiece()));
    EXPECT_EQ(menu.getMusic(quor::gw::MMCampaignLose), static_cast<quor::tal2::rend::IBinkTexture*>(pieces[4].get()));
    EXPECT_NE(std::find(textures->calls.begin(), textures->calls.end(), "load mods/tarvos/debrief.bik"),
        textures->calls.end());
    EXPECT_FALSE(RootMenuSound::loadMusic("mods/tarvos/picture.tga")) << "a plain texture is no movie";
    // No file name was set for this piece, so initMusic() leaves it empty.
    EXPECT_FALSE(menu.getMusic(quor::gw::MMBackground));
}

TEST_F(RootMenuMusicTest, TheVolumeIsTheProductOfMusicAndMasterWithZeroRaisedToAHundredth) {
    struct Case {
        int music, master;
        float volume;
    };
    // Options run from 0 to 100. For 50 and 50 the volume is 0.5 * 0.5 = 0.25. A zero on either
    // side counts as 0.01, so 0 and 100 give 0.01 * 1 and not silence.
    for (const Case& c : {Case{0, 100, 0.01f}, Case{50, 50, 0.25f}, Case{100, 0, 0.01f}}) {
        SCOPED_TRACE(c.music);
        pages.musicVolume = c.music, pages.masterVolume = c.master;
        forget();
        menu.playMusic(quor::gw::MMMenu);
        ASSERT_EQ(menuPiece().sounds, std::vector<bool>{true});
        ASSERT_EQ(menuPiece().volumes.size(), 1u);
        EXPECT_FLOAT_EQ(menuPiece().volumes[0], c.volume);
        EXPECT_EQ(winPiece().sounds, std::vector<bool>{false}) << "the others stop";
    }
}

TEST_F(RootMenuMusicTest, EachConditionThatForbidsTheMusicStopsItAtTheNextUpdate) {
    struct Case {
        const char* what;
        std::function<void()> forbid;
    };
    // A volume of -1 marks options that are not loaded yet, which is different from a volume of 0.
    const Case cases[] = {{"music off", [&] { pages.musicOnOff = false; }},
        {"sound disabled", [&] { pages.disableSound = true; }}, {"volume not loaded", [&] { pages.musicVolume = -1; }},
        {"options not applied", [&] { menu.setSoundOptionsApplied(false); }},
        {"music not enabled", [&] { menu.setMusicEnabled(false); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the condition of the case before, so that each one is tested alone. The volume
        // goes back to 80 because one case leaves it at -1.
        pages.musicOnOff = true, pages.disableSound = false, pages.musicVolume = 80;
        menu.setSoundOptionsApplied(true), menu.setMusicEnabled(true);
        menu.playMusic(quor::gw::MMMenu);
        forget();
        c.forbid();
        menu.updateMusic(0.1f);
        // Stopping does two things, turning the piece's sound off and setting its volume to 0. The
        // wanted piece stays on record.
        EXPECT_EQ(menuPiece().sounds, std::vector<bool>{false});
        EXPECT_EQ(menuPiece().volumes, std::vector<float>{0.0f});
        EXPECT_EQ(menu.getCurrentMusic(), quor::gw::MMMenu) << "still wanted";
    }
}

TEST_F(RootMenuMusicTest, APieceAskedForDuringAMovieStartsAtTheFirstUpdateAfterIt) {
    menu.playMusic(quor::gw::MMMenu);
    setupFake.moviesToPlay = true;
    forget();
    // With a movie due, playMusic() notes the piece and that movies are playing, but touches no
    // texture. The start is left to updateMusic().
    menu.playMusic(quor::gw::MMWin);
    EXPECT_EQ(menu.getCurrentMusic(), quor::gw::MMWin);
    EXPECT_TRUE(winPiece().sounds.empty()) << "only recorded";
    EXPECT_TRUE(menu.getMoviesPlaying());
    menu.updateMusic(0.1f);
    EXPECT_EQ(winPiece().sounds, std::vector<bool>{false}) << "held while the movie plays";
    setupFake.moviesToPlay = false;
    forget();
    // The first update after the movie starts the noted piece, stops the others and clears the
    // movies flag, with no second call of playMusic().
    menu.updateMusic(0.1f);
    EXPECT_EQ(winPiece().sounds, std::vector<bool>{true});
    EXPECT_EQ(menuPiece().sounds, std::vector<bool>{false});
    EXPECT_FALSE(menu.getMoviesPlaying());
}

TEST_F(RootMenuMusicTest, NoneOnlyRecordsSoThePiecePlayingKeepsPlaying) {
    menu.playMusic(quor::gw::MMWin);
    forget();
    // None replaces the wanted piece but not the one being heard. The two updates therefore start
    // and stop nothing, and each sets the volume of the win piece once.
    menu.playMusic(quor::gw::MMNone);
    menu.updateMusic(0.1f);
    menu.updateMusic(0.1f);
    EXPECT_EQ(menu.getCurrentMusic(), quor::gw::MMNone);
    EXPECT_TRUE(winPiece().sounds.empty()) << "neither started nor stopped";
    EXPECT_EQ(winPiece().volumes.size(), 2u) << "its volume still follows the options";
    // The options still govern the piece that goes on playing under None, so turning the music off
    // stops it.
    pages.musicOnOff = false;
    menu.updateMusic(0.1f);
    EXPECT_EQ(winPiece().sounds, std::vector<bool>{false});
}

// The two teams' soldier templates speak the languages the test gives them.
class RootMenuLanguageTest : public RootMenuSoundTest {
protected:
    RootMenuLanguageTest() {
        axis = soldier("AxisSoldier", "German");
        allied = soldier("AlliedSoldier", "UsEnglish");
        players.add(local);
        players.add(other);
        players.localHuman = &local;
        // Builds the five objects first, so that a change of language has something to replace.
        // Clearing the log afterwards leaves a test with its own lines only.
        menu.initSound();
        pages.voiceLanguage = "German";
        log.clear();
    }
    quor::tal2::world::GWSoldierTemplate* soldier(const std::string& name, const std::string& language) {
        auto* made = dynamic_cast<quor::tal2::world::GWSoldierTemplate*>(
            templates->createTemplate(quor::tal2::world::CID_GWSoldierTemplate, name));
        made->radioLanguage = language;
        return made;
    }
    // Lists the objects made since the log was last cleared, leaving out the folder, attach and
    // delete lines around them.
    CallLog rebuilt() {
        CallLog adds;
        for (const std::string& line : log) {
            if (line.rfind("sound.add ", 0) == 0)
                adds.push_back(line);
        }
        return adds;
    }

    // Maps the soldier template's class id to its create function, since soldier() asks the
    // template manager for a template by that id.
    SmartPtr<FakeClasses> classes{new FakeClasses({{quor::tal2::world::CID_GWSoldierTemplate,
        "quor.tal2.world.ObjectTemplate.GWSoldier", &quor::tal2::world::GWSoldierTemplate::create}})};
    SmartPtr<quor::tal2::world::ObjectTemplateManager> templates{new quor::tal2::world::ObjectTemplateManager()};
    ScopedSlot<quor::tal2::world::IObjectTemplateManager*> templatesSlot{quor::tal2::world::objectTemplateManager,
        templates.get()};
    quor::tal2::world::GWSoldierTemplate* axis = nullptr;
    quor::tal2::world::GWSoldierTemplate* allied = nullptr;
    TeamPlayer local{"Pat", 1, 1};
    TeamPlayer other{"Kim", 2, 2};
    FakePlayerManager players;
    ScopedSlot<quor::tal2::world::IPlayerManager*> playersSlot{quor::tal2::world::playerManager, &players};
};

TEST_F(RootMenuLanguageTest, ATeamChangeRebuildsTheSpeakingObjectsOnlyWhenItsLanguageDiffers) {
    menu.checkLanguageSoundDir();
    EXPECT_EQ(log, CallLog{}) << "team 1 speaks the voice language already";

    // Now the local player's side speaks another language than the options hold. The new language
    // is stored, then its folder is named, and only then are the three objects with speech made
    // again.
    local.team = 2;
    menu.checkLanguageSoundDir();
    EXPECT_EQ(pages.voiceLanguage, "UsEnglish");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], "parser.addRunTimeDirectory Language UsEnglish");
    EXPECT_EQ(rebuilt(), (CallLog{"sound.add Menu/MenuRadioSound.ssc", "sound.add tarvos/Game/GamePlay.ssc",
                             "sound.add tarvos/Game/CTF.ssc"}))
        << "the menu and heart-beat objects stay";
    EXPECT_EQ(std::count(log.begin(), log.end(), "sound.delete"), 3);

    // The player changes sides once more, but both sides now speak German. Since the check
    // compares languages and not teams, nothing is rebuilt.
    allied->radioLanguage = "German";
    local.team = 1;
    log.clear();
    pages.voiceLanguage = "German";
    local.team = 2;
    menu.checkLanguageSoundDir();
    EXPECT_EQ(log, CallLog{}) << "another team of the same language";
}

TEST_F(RootMenuLanguageTest, LocalizedDialogGivesBothTeamsTheDefaultLanguageAndAMissingTemplateDoesToo) {
    EXPECT_EQ(menu.getSoundDirFromTeamSkin("AxisSoldier"), "German");
    EXPECT_EQ(menu.getSoundDirFromTeamSkin("AlliedSoldier"), "UsEnglish");
    EXPECT_EQ(menu.getSoundDirFromTeamSkin("Nobody"), "German") << "the fake pages' default language";
    // Japanese is neither the default nor the old value, so the German expected below cannot have
    // come from the template.
    allied->radioLanguage = "Japanese";
    pages.localizedDialog = true;
    EXPECT_EQ(menu.getSoundDirFromTeamSkin("AxisSoldier"), "German");
    EXPECT_EQ(menu.getSoundDirFromTeamSkin("AlliedSoldier"), "German");
}

TEST_F(RootMenuLanguageTest, AfterTheSoldierReloadLanguageNamesTheLocalTeamsFolder) {
    // Goes through the players in turn, naming the folder of each one's side: German for Pat and
    // UsEnglish for Kim. Without the last step the folder would stay on Kim's language, so the
    // local player's German is named again.
    menu.reloadAllSoldierSoundScript();
    CallLog languages;
    for (const std::string& line : log) {
        // The prefix is 36 characters long, so what remains of the line is the language.
        if (line.rfind("parser.addRunTimeDirectory Language ", 0) == 0)
            languages.push_back(line.substr(36));
    }
    EXPECT_EQ(languages, (CallLog{"German", "UsEnglish", "German"})) << "each player's side, then the local team's";

    other.alive = false;
    log.clear();
    // With Kim dead and no local player, Pat's side is the only one named and the closing step
    // falls away.
    players.localHuman = nullptr;
    menu.reloadAllSoldierSoundScript();
    EXPECT_EQ(log, CallLog{"parser.addRunTimeDirectory Language German"}) << "dead players are skipped";
}

}  // namespace
}  // namespace tarvos::test
