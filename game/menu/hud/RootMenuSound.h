#pragma once
// The root menu's voice: the clicks of the menus, the loading screen and the HUD, the radio voices and the game
// announcements from five sound objects, the menu music from seven movie files, and the voice language of the
// sound scripts, kept in step with the local player's team. The root menu owns it and forwards to it; the sound
// options and the mod come from what it reaches of the front end.
#include "core/SmartPtr.h"
#include "rend/api/IBinkTexture.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace quor::tal2::world {
class ISoundObject;
}

namespace quor::gw {

class GwMenu;
class IGWPlayer;
namespace menu {
class MenuPublisher;
struct HudReach;
}

enum MenuMusic : int { MMNone = 0, MMMenu, MMLoad, MMWin, MMCampaignLose, MMLose, MMDebriefing, MMBackground };

class RootMenuSound {
public:
    // The sound objects, in the order initSound builds them.
    enum SoundKind { MenuSound, RadioSound, GamePlaySound, FlagGameSound, HeartBeatSound, SoundKindCount };

    RootMenuSound(GwMenu& root, const menu::HudReach& reach);
    ~RootMenuSound();
    RootMenuSound(const RootMenuSound&) = delete;
    RootMenuSound& operator=(const RootMenuSound&) = delete;

    // The eleven menu and loading-screen clicks as menu functions of the group "Sound".
    void registerMenuFunctions(menu::MenuPublisher& publish);

    // The menu clicks are silent outside the front end (menu mode not 0); the loading-screen and HUD clicks
    // are not. All of them are silent while movies play. Each answers true.
    bool playMenuOk() { return menuClick(5); }
    bool playMenuCancel() { return menuClick(6); }
    bool playMenuCheck() { return menuClick(7); }
    bool playMenuHighLight() { return menuClick(8); }
    bool playMenuInvalid() { return menuClick(9); }
    bool playMenuUnCheck() { return menuClick(10); }
    bool playMenuStartGame() { return menuClick(11); }
    bool playLoadMenuOk() { return anyClick(5); }
    bool playLoadMenuCancel() { return anyClick(6); }
    bool playLoadMenuHighLight() { return anyClick(8); }
    bool playLoadMenuStartGame() { return anyClick(11); }
    bool playHudToggleItem() { return anyClick(1); }
    bool playHudSelectItem() { return anyClick(2); }
    bool playHudMouseOver() { return anyClick(3); }
    bool playHudSelectKit() { return anyClick(4); }
    // Silent until the HUD is initialised.
    void playSoundOutsideWorld() { playInGame(GamePlaySound, 4); }
    void playSoundRadioCrackle() { playInGame(GamePlaySound, 5); }
    void playRadio(int number) { playInGame(RadioSound, number); }
    void playGamePlaySoundDebug(int number) { play(GamePlaySound, number); }
    void playCTFSoundDebug(int number) { play(FlagGameSound, number); }
    // The object (null before initSound or when its creation failed); the score HUD plays the heart beat.
    tal2::world::ISoundObject* getSoundObject(SoundKind kind) const { return mSounds[kind].get(); }

    // The run-time folders of the sound scripts ("RTD" the sample rate, "Language" the voice) and the five
    // sound objects, made anew.
    void initSound();
    // The movie texture of the file, or null when the file does not load or is no movie.
    static tal2::SmartPtr<tal2::rend::IBinkTexture> loadMusic(const std::string& path);
    // The six named pieces from the running mod's folder; the loading screen loads the background piece.
    void initMusic();
    void setBackgroundMusic(tal2::SmartPtr<tal2::rend::IBinkTexture> piece) { mMusic[MMBackground] = piece; }
    tal2::rend::IBinkTexture* getMusic(MenuMusic music) const;

    void playMusic(MenuMusic music);
    void stopMusic();
    void stopAllMusicExcept(MenuMusic music);
    // Starts the current piece as soon as it may sound and stops everything while it may not.
    void updateMusic(float frameTime);
    MenuMusic getCurrentMusic() const { return mCurrentMusic; }
    void setMusicEnabled(bool enabled) { mMusicEnabled = enabled; }
    // The sound options page's, when it sets the music switch.
    void setSoundOptionsApplied(bool applied) { mSoundOptionsApplied = applied; }
    void setMoviesPlaying(bool playing) { mMoviesPlaying = playing; }
    bool getMoviesPlaying() const { return mMoviesPlaying; }

    void setMenuMusicFilename(const std::string& name) { mMusicNames[0] = name; }
    void setLoadMusicFilename(const std::string& name) { mMusicNames[1] = name; }
    void setWinMusicFilename(const std::string& name) { mMusicNames[2] = name; }
    void setLoseMusicFilename(const std::string& name) { mMusicNames[3] = name; }
    void setCampaignLoseMusicFilename(const std::string& name) { mMusicNames[4] = name; }
    void setDebriefingMusicFilename(const std::string& name) { mMusicNames[5] = name; }

    // The voice folder of a team skin's soldier template: its radio language, or the default language when
    // every team speaks the player's or no such template exists.
    std::string getSoundDirFromTeamSkin(const std::string& skin);
    // Follows the local player's team: another voice folder rebuilds the three speaking objects.
    void checkLanguageSoundDir();
    // Every live player's soldier takes its side's voices again; "Language" then names the local team's folder.
    void reloadAllSoldierSoundScript();

private:
    bool menuClick(unsigned int sound);
    bool anyClick(unsigned int sound);
    void playInGame(SoundKind kind, int sound);
    void play(SoundKind kind, int sound);
    void build(SoundKind kind);
    // The voice folder of the local human player's side; none without him.
    std::optional<std::string> localTeamSoundDir();
    std::string teamSoundDir(IGWPlayer* player);
    bool musicMaySound();
    float musicVolume();

    GwMenu& mRoot;
    const menu::HudReach& mReach;
    std::array<std::unique_ptr<tal2::world::ISoundObject>, SoundKindCount> mSounds;
    // By MenuMusic; entry 0 stays empty.
    std::array<tal2::SmartPtr<tal2::rend::IBinkTexture>, MMBackground + 1> mMusic;
    // Menu, load, win, lose, campaign lose, debriefing.
    std::array<std::string, 6> mMusicNames;
    MenuMusic mCurrentMusic = MMNone;
    bool mMusicEnabled = false;
    bool mSoundOptionsApplied = false;
    bool mMoviesPlaying = false;
};

}  // namespace quor::gw
