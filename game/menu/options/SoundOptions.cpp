/*
 * Binds the sound settings to the menu page, writes them to the profile as script commands and
 * hands them to the sound engine. A save generates the script from the live members, loads it back
 * and marks an apply as pending; the next update runs that apply and resets the state word. No
 * save schedules an apply until applySoundOptions has been called once directly, because that
 * first call sets the Idle bit a save looks for. init has to come before the two register calls,
 * which publish nothing without a system.
 */
#include "game/menu/options/SoundOptions.h"

#include "game/api/GwMenu.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "menu/RefData.h"
#include "sound/api/IDriver.h"
#include "sound/api/ISoundEngine.h"
#include "sound/api/ISoundManager.h"
#include "sound/engine/SoundManager.h"

#include <algorithm>
#include <sstream>

namespace quor::gw::menu {

namespace sound_options {

// What every profile's "Sound.con" starts with: the world sound object's and the sound setup's own settings.
constexpr const char* kFixedBlocks =
    "rem *** 3D settings ***\nSound.setDopplerFactor 1\nSound.setRolloffFactor 1\nSound.setDistanceFactor 1\n\n"
    "rem *** Performance settings ***\nSound.setPitchChangeRate 15\n\n"
    "rem *** Sound info settings ***\nSound.showSoundInfo 0\nSound.drawSoundObjects 0\n\n";
constexpr const char* kRestartKey = "CONFIRMATioN_SAVE_RESTART_GAME";

// A negative count becomes 0 before the cast; -1 would otherwise turn into the largest unsigned
// value.
void setMaxVoices(int count) {
    if (voiceManager)
        voiceManager->setMaxVoices(static_cast<unsigned int>(std::max(count, 0)));
}

}  // namespace sound_options

using namespace sound_options;

SoundOptions::SoundOptions(const PageParts& parts) : mParts(parts) {}

SoundOptions::~SoundOptions() = default;

// The menu gets the members' addresses, so an edit on the page can change mChannels, mQuality or
// mSoundDetail without a setter and leave the applied copy behind. scriptLines finds changes by
// that difference.
bool SoundOptions::registerMenuData() {
    if (!mSystem)
        return true;
    MenuPublisher publish(*mSystem);
    const char* page = "Options/Sound";
    publish.data<vyne::BoolRefData>(page, "DisableSound", &mDisableSound);
    publish.data<vyne::IntRefData>(page, "Channel", &mChannels);
    publish.data<vyne::BoolRefData>(page, "LocalizedDialog", &mLocalizedDialog);
    publish.data<vyne::IntRefData>(page, "MasterVolume", &mMasterVolume);
    publish.data<vyne::IntRefData>(page, "MusicVolume", &mMusicVolume);
    publish.data<vyne::BoolRefData>(page, "MusicOnOff", &mMusicOn);
    publish.data<vyne::IntRefData>(page, "SoundDetail", &mSoundDetail);
    publish.data<vyne::IntRefData>(page, "Quality", &mQuality);
    publish.data<vyne::IntRefData>(page, "HardwareChannel", &mHardwareChannels);
    publish.data<vyne::BoolRefData>(page, "HardwareSupport", &mHardwareSupport);
    publish.data<vyne::BoolRefData>(page, "Hardware", &mHardware);
    return true;
}

bool SoundOptions::registerMenuFunctions() {
    if (!mSystem)
        return true;
    MenuPublisher publish(*mSystem);
    publish.function("Options/Sound", "LoadSoundOptions", this, &SoundOptions::loadSoundOptions);
    publish.function("Options/Sound", "SaveSoundOptions", this, &SoundOptions::saveSoundOptions);
    publish.function("Options/Sound", "DefaultSoundOptions", this, &SoundOptions::defaultSoundOptions);
    return true;
}

// Also runs during every save, since scriptLines passes the switch through here; the root is then
// told again even if the value is the same.
void SoundOptions::setMusicOnOff(int on) {
    mMusicOn = on != 0;
    if (mParts.root)
        mParts.root->setMusicReady();
}

// 32 buffers give 31 channels and support, 1 gives 0 channels and none. Without a driver the
// channel count is -1, which applySoundOptions does not use because support is then false.
void SoundOptions::refreshHardware() {
    const int voices = tarn::IDriver::m_driver ? tarn::IDriver::m_driver->getMaxHw3DBuffers() : 0;
    mHardwareChannels = voices - 1;
    mHardwareSupport = voices >= 2;
}

bool SoundOptions::loadSoundOptions() {
    const bool ran = mFiles.load();
    refreshHardware();
    return ran;
}

void SoundOptions::applySoundOptions() {
    if (mDisableSound)
        SoundManager::setGlobalVolume(0.0f);
    if (mFlags & ChannelsChanged)
        setMaxVoices(mChannels);
    // The first apply sets the voice count whether or not a save flagged a change. Replacing the
    // whole word with Idle lets later saves schedule an apply.
    if (mFlags & FirstApplyPending) {
        setMaxVoices(mChannels);
        mFlags = Idle;
    }
    // The volume is a percentage, so 80 becomes 0.8. With sound disabled the zero set at the top
    // stays.
    if (!mDisableSound)
        SoundManager::setGlobalVolume(static_cast<float>(mMasterVolume) / 100.0f);
    if (soundEngine)
        soundEngine->setTemplateLevel(mSoundDetail == 1 ? "LOW" : mSoundDetail == 3 ? "HIGH" : "MEDIUM");
    refreshHardware();
    // Hardware playback needs both the player's choice and a device with two voices or more. Its
    // voice count replaces the one set from mChannels above, so this step has to come later.
    if (mHardware && mHardwareSupport) {
        if (soundManager)
            soundManager->playInHardware();
        setMaxVoices(mHardwareChannels);
    } else if (soundManager) {
        soundManager->playInSoftware();
    }
    if (mParts.root) {
        mParts.root->checkLanguageSoundDir();
        mParts.root->reloadAllSoldierSoundScript();
    }
}

std::string SoundOptions::scriptLines(unsigned int& changes) {
    std::ostringstream out;
    const auto line = [&out](const char* command, int value) { out << command << ' ' << value << '\n'; };
    setDisableSound(mDisableSound);
    line("game.setDisableSound", mDisableSound);
    // The comparison must come before the setter, which makes both values equal. With 32 applied
    // and 64 chosen the flag is set here, and after setChannels both are 64; the quality and
    // detail tests below depend on the same order.
    if (mChannels != mAppliedChannels)
        changes |= ChannelsChanged;
    setChannels(mChannels);
    line("game.setChannels", mChannels);
    setMasterVolume(mMasterVolume);
    line("game.setMasterVolume", mMasterVolume);
    setMenuMusicVolume(mMusicVolume);
    line("game.setMenuMusicVolume", mMusicVolume);
    setMusicOnOff(mMusicOn);
    line("game.setMusicOnOff", mMusicOn);
    setLocalizedDialog(mLocalizedDialog);
    line("game.setLocalizedDialog", mLocalizedDialog);
    if (mAppliedQuality != mQuality)
        changes |= QualityChanged;
    if (mAppliedSoundDetail != mSoundDetail)
        changes |= DetailChanged;
    setQuality(mQuality);
    line("game.setQuality", mQuality);
    setSoundDetail(mSoundDetail);
    line("game.setSoundDetail", mSoundDetail);
    setHardware(mHardware);
    line("game.setHardware", mHardware);
    return out.str();
}

bool SoundOptions::saveSoundOptions() {
    unsigned int changes = 0;
    // The change bits are collected in a local and reach the state word only if the write
    // succeeds. The answer is true either way.
    if (!mFiles.write(mSystem, 0, [this, &changes] { return scriptLines(changes); }, kFixedBlocks))
        return true;
    mFlags |= changes;
    // The file just written is run again here, which passes its values through the setters; the
    // changes had to be noted before this.
    mFiles.confirm(mSystem, loadSoundOptions() ? 3 : 4);
    // Before the first direct apply Idle is not set, so the save only stores the values. The wait
    // dialog opened below stays up until update hides it.
    if (mFlags & Idle)
        mFlags |= ApplyPending;
    if ((mFlags & ApplyPending) && mParts.root)
        mParts.root->showInfoDialogNoOk("INFO_MESSAGE_PLEASE_WAIT");
    return true;
}

bool SoundOptions::saveSoundOptionsFromCode() {
    const bool saved = saveSoundOptions();
    // Has to follow the save, which calls confirm on its way.
    SettingsFiles::setShowConfirmText(mSystem, 0);
    return saved;
}

bool SoundOptions::defaultSoundOptions() {
    // If the default index cannot be written, the current values stay as they are. Otherwise the
    // defaults are loaded into the members first, so that the save writes them to the profile.
    if (!mFiles.writeDefaultIndex())
        return true;
    loadSoundOptions();
    return saveSoundOptions();
}

void SoundOptions::update() {
    if (!(mFlags & ApplyPending))
        return;
    // The change bits survive this call: ApplyPending is added only once Idle has replaced
    // FirstApplyPending, so the branch that resets the word is not taken here.
    applySoundOptions();
    if (mParts.root)
        mParts.root->hideInfoDialogNoOk();
    // Once pending, the restart notice comes with every later apply.
    const bool restart = mRestartPending || (mFlags & (QualityChanged | DetailChanged));
    if (mRestartPending && mParts.root)
        mParts.root->showInfoDialog(kRestartKey);
    for (unsigned int change : {QualityChanged, DetailChanged})
        if ((mFlags & change) && mParts.root)
            mParts.root->showInfoDialog(kRestartKey);
    // Stored only after the dialogs, so a first quality change brings one notice now, through its
    // own bit, and the flag takes over from the next apply on.
    mRestartPending = restart;
    mFlags = Idle;
}

std::string SoundOptions::getDefaultLanguage() {
    const std::string language = mParts.host ? mParts.host->getLanguageStr() : std::string();
    return language == "Japanese" || language == "German" ? language : "UsEnglish";
}

}  // namespace quor::gw::menu
