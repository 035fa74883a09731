/*
 * Plays the menu clicks, the in-game sounds and the menu music, and keeps the speech directory in
 * step with the team of the local player. Each kind of sound has one sound object, built from its
 * script by initSound, and play picks a patch from it by number; until then such calls stay
 * silent. Music pieces are Bink textures loaded by initMusic, whose sound is switched on and off.
 * updateMusic repeats the decision whether music may sound, and the movie flag it refreshes also
 * silences the clicks.
 */
#include "game/menu/hud/RootMenuSound.h"

#include "game/api/GwMenu.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IMenuPages.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/hud/HudReach.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "rend/api/IBinkTexture.h"
#include "rend/api/ITexture.h"
#include "sound/api/IPerformance.h"
#include "sound/api/ISoundEngine.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"
#include "world/api/ISoundObject.h"
#include "world/game/soldier/GWSoldierTemplate.h"
#include "world/template/SimpleObject.h"

namespace quor::gw {

namespace {

// Indexed by SoundKind, so the scripts must stand in the order of that enumeration.
constexpr const char* kScripts[RootMenuSound::SoundKindCount] = {"Menu/MenuSound.ssc", "Menu/MenuRadioSound.ssc",
    "tarvos/Game/GamePlay.ssc", "tarvos/Game/CTF.ssc", "tarvos/Game/Heartbeats.ssc"};

// The named pieces in the order of their file names.
constexpr MenuMusic kNamedPieces[6] = {MMMenu, MMLoad, MMWin, MMLose, MMCampaignLose, MMDebriefing};

void addRunTimeDirectory(const std::string& name, const std::string& directory) {
    if (soundEngine)
        soundEngine->addRunTimeDirectory(name, directory);
}

// 0 gives 11kHz and 2 gives 44kHz; every other value, not only 1, gives 22kHz.
std::string sampleRateFolder(int quality) { return quality == 0 ? "11kHz" : quality == 2 ? "44kHz" : "22kHz"; }

}  // namespace

RootMenuSound::RootMenuSound(GwMenu& root, const menu::HudReach& reach) : mRoot(root), mReach(reach) {}

RootMenuSound::~RootMenuSound() {
    for (auto& sound : mSounds) {
        if (sound)
            sound->stop();
    }
}

// The functions are bound to this object, so it must live as long as the menus can call them.
void RootMenuSound::registerMenuFunctions(menu::MenuPublisher& publish) {
    struct Row {
        const char* name;
        bool (RootMenuSound::*member)();
    };
    static constexpr Row rows[] = {{"PlayMenuOk", &RootMenuSound::playMenuOk},
        {"PlayMenuCancel", &RootMenuSound::playMenuCancel}, {"PlayMenuCheck", &RootMenuSound::playMenuCheck},
        {"PlayMenuHighLight", &RootMenuSound::playMenuHighLight}, {"PlayMenuInvalid", &RootMenuSound::playMenuInvalid},
        {"PlayMenuUnCheck", &RootMenuSound::playMenuUnCheck}, {"PlayMenuStartGame", &RootMenuSound::playMenuStartGame},
        {"PlayLoadMenuOk", &RootMenuSound::playLoadMenuOk}, {"PlayLoadMenuCancel", &RootMenuSound::playLoadMenuCancel},
        {"PlayLoadMenuHighLight", &RootMenuSound::playLoadMenuHighLight},
        {"PlayLoadMenuStartGame", &RootMenuSound::playLoadMenuStartGame}};
    for (const Row& row : rows)
        publish.function("Sound", row.name, this, row.member);
}

// Sounds only in menu mode 0, but answers true in the other modes too, so a silent click does not
// count as a failed menu function.
bool RootMenuSound::menuClick(unsigned int sound) {
    if (mRoot.getMenuMode() == 0)
        anyClick(sound);
    return true;
}

// Leaves the menu mode out of account. The movie flag is the one musicMaySound last stored, not a
// fresh question to the host.
bool RootMenuSound::anyClick(unsigned int sound) {
    if (!mMoviesPlaying)
        play(MenuSound, static_cast<int>(sound));
    return true;
}

// A sound asked for before the HUD is initialised is dropped, not kept for later.
void RootMenuSound::playInGame(SoundKind kind, int sound) {
    if (mRoot.getHudInitialised())
        play(kind, sound);
}

// A kind that is not built, an object without a performance and a number without a patch all end
// in silence.
void RootMenuSound::play(SoundKind kind, int sound) {
    tal2::world::ISoundObject* object = mSounds[kind].get();
    IPerformance* performance = object ? object->getPerformance(0) : nullptr;
    if (!performance)
        return;
    if (ISoundPatch* patch = performance->getSoundPatch(static_cast<unsigned int>(sound)))
        patch->play();
}

void RootMenuSound::build(SoundKind kind) {
    // Releases the old object before the new one is created, so the two never exist side by side.
    mSounds[kind].reset();
    mSounds[kind].reset(tal2::world::ISoundObject::create());
    if (!mSounds[kind])
        return;
    mSounds[kind]->add(kScripts[kind]);
    mSounds[kind]->attachToListener(true);
}

void RootMenuSound::initSound() {
    std::string language;
    // The middle quality, 22kHz, holds when there are no menu pages to ask.
    int quality = 1;
    if (mReach.pages) {
        language = mReach.pages->getVoiceLanguage();
        if (language.empty())
            language = mReach.pages->getDefaultLanguage();
        quality = mReach.pages->getSoundQuality();
        // A stored value outside 0 to 2, say 5, becomes 1 and is written back, so the options
        // pages hold the quality really used.
        if (quality < 0 || quality > 2)
            quality = 1;
        mReach.pages->setSoundQuality(quality);
    }
    // Both directories are set before the loop, so that the scripts are added with the right
    // sample rate and language in place.
    addRunTimeDirectory("RTD", sampleRateFolder(quality));
    addRunTimeDirectory("Language", language);
    for (int kind = 0; kind < SoundKindCount; ++kind)
        build(static_cast<SoundKind>(kind));
}

// Gives an empty pointer when there is no texture manager, when loading fails or when the texture
// offers no Bink interface; users of the slots therefore test for null.
tal2::SmartPtr<tal2::rend::IBinkTexture> RootMenuSound::loadMusic(const std::string& path) {
    tal2::SmartPtr<tal2::rend::IBinkTexture> piece;
    if (!tal2::rend::textureManager)
        return piece;
    tal2::SmartPtr<tal2::rend::ITexture> texture(tal2::rend::textureManager->load(path));
    if (texture)
        piece.share(static_cast<tal2::rend::IBinkTexture*>(texture->queryInterface(tal2::rend::IID_IBinkTexture)));
    return piece;
}

void RootMenuSound::initMusic() {
    const std::string modPath = mReach.host ? mReach.host->getCurrentModPath() : std::string();
    // The path and the name are joined as they are, so any separator must be part of one of them.
    // The file order is mapped to enumerators here; MMBackground is not among the six, so its slot
    // is not filled.
    for (int i = 0; i < 6; ++i)
        mMusic[kNamedPieces[i]] = loadMusic(modPath + mMusicNames[i]);
}

// MMNone and values beyond MMBackground give null, as does a piece that was not loaded.
tal2::rend::IBinkTexture* RootMenuSound::getMusic(MenuMusic music) const {
    return music > MMNone && music <= MMBackground ? mMusic[music].get() : nullptr;
}

// Not a pure question: it refreshes mMoviesPlaying, on which anyClick depends, before testing
// anything. A true answer also guarantees that the pages exist, which musicVolume needs.
bool RootMenuSound::musicMaySound() {
    mMoviesPlaying = mReach.host && mReach.host->hasMoviesToPlay();
    if (!mMusicEnabled || !mSoundOptionsApplied || mMoviesPlaying || !mReach.pages)
        return false;
    return !mReach.pages->getDisableSound() && mReach.pages->getMusicOnOff() && mReach.pages->getMusicVolume() != -1;
}

// Call only after musicMaySound has answered true, as the pages are used unchecked. Music 50 and
// master 80 give 0.5 * 0.8 = 0.4; a product of zero becomes 0.01.
float RootMenuSound::musicVolume() {
    const float volume = mReach.pages->getMusicVolume() / 100.0f * (mReach.pages->getMasterVolume() / 100.0f);
    return volume == 0.0f ? 0.01f : volume;
}

void RootMenuSound::playMusic(MenuMusic music) {
    const bool maySound = musicMaySound();
    // Remembered even when music may not sound now, so that updateMusic can start the piece once
    // it may.
    mCurrentMusic = music;
    if (!maySound || music <= MMNone || music > MMBackground)
        return;
    if (tal2::rend::IBinkTexture* piece = mMusic[music].get()) {
        piece->playSound(true);
        piece->setVolume(musicVolume());
    }
    // Runs even if the chosen piece was not loaded, so the previous one does not play on in its
    // place.
    stopAllMusicExcept(music);
}

void RootMenuSound::stopAllMusicExcept(MenuMusic music) {
    for (int m = MMMenu; m <= MMBackground; ++m) {
        if (m != music && mMusic[m])
            mMusic[m]->playSound(false);
    }
}

// MMNone matches no piece in the loop, so all of them stop. mCurrentMusic stays, which lets
// updateMusic resume the same piece later.
void RootMenuSound::stopMusic() { stopAllMusicExcept(MMNone); }

// Meant to be called repeatedly: each call picks up changed options, volumes and the end of a
// movie. The time argument is not used.
void RootMenuSound::updateMusic(float) {
    float volume = 0.0f;
    if (musicMaySound()) {
        playMusic(mCurrentMusic);
        volume = musicVolume();
    } else {
        stopMusic();
    }
    // Stopped pieces get the volume too, and all of them get 0 while music may not sound.
    for (auto& piece : mMusic) {
        if (piece)
            piece->setVolume(volume);
    }
}

// With localized dialog on, both teams speak the default language; otherwise the soldier template
// named by the skin decides. A missing template, or one of another class, falls back to the
// default as well.
std::string RootMenuSound::getSoundDirFromTeamSkin(const std::string& skin) {
    const std::string fallback = mReach.pages ? mReach.pages->getDefaultLanguage() : std::string("UsEnglish");
    if ((mReach.pages && mReach.pages->getLocalizedDialog()) || !tal2::world::objectTemplateManager)
        return fallback;
    auto* soldier = dynamic_cast<tal2::world::GWSoldierTemplate*>(
        tal2::world::objectTemplateManager->getTemplate(skin, tal2::world::CID_GWSoldierTemplate));
    return soldier ? soldier->radioLanguage : fallback;
}

// No value means that there is no local player yet, and both callers then leave the language
// directory alone.
std::optional<std::string> RootMenuSound::localTeamSoundDir() {
    tal2::world::IPlayer* local =
        tal2::world::playerManager ? tal2::world::playerManager->getLocalHumanPlayer() : nullptr;
    if (!local)
        return std::nullopt;
    return teamSoundDir(getGWPlayer(local));
}

// Only team 2 gets the Allied skin; a null player and every other team number get the Axis one.
std::string RootMenuSound::teamSoundDir(IGWPlayer* player) {
    return getSoundDirFromTeamSkin(player && player->getTeam() == 2 ? mRoot.getAlliedSkin() : mRoot.getAxisSkin());
}

void RootMenuSound::checkLanguageSoundDir() {
    const std::optional<std::string> folder = localTeamSoundDir();
    // The voice language stored in the pages tells whether anything changed. Without pages there
    // is nothing to compare, so each call sets the directory and rebuilds.
    if (!folder || (mReach.pages && *folder == mReach.pages->getVoiceLanguage()))
        return;
    addRunTimeDirectory("Language", *folder);
    if (mReach.pages)
        mReach.pages->setVoiceLanguage(*folder);
    // The directory is already switched here, so the rebuilt scripts take the new language. Kinds
    // that were never built are left for initSound.
    for (SoundKind kind : {RadioSound, GamePlaySound, FlagGameSound}) {
        if (mSounds[kind])
            build(kind);
    }
}

void RootMenuSound::reloadAllSoldierSoundScript() {
    if (!tal2::world::playerManager)
        return;
    for (tal2::world::IPlayer* player : tal2::world::playerManager->getPlayers()) {
        IGWPlayer* gamePlayer = getGWPlayer(player);
        if (!gamePlayer || !gamePlayer->getIsAlive())
            continue;
        // The directory is one global setting, so it is pointed at this player's team just before
        // his soldier reloads; in the other order he would speak the language of the player
        // handled before him.
        addRunTimeDirectory("Language", teamSoundDir(gamePlayer));
        if (auto* soldier = dynamic_cast<tal2::world::SimpleObject*>(gamePlayer->getDefaultVehicle()))
            soldier->reloadSoundScript();
    }
    // Sound objects and soldiers made later speak the local team's language, not the last handled player's.
    if (const std::optional<std::string> local = localTeamSoundDir())
        addRunTimeDirectory("Language", *local);
}

}  // namespace quor::gw
