#pragma once
// The sound options page: sound on or off, the voice count, master and menu-music volumes, the music switch,
// voices in the game's language, the sampling quality, the sound detail and hardware playback. The profile's
// "Sound.con" keeps them (four fixed blocks, then one command a setting), run through "Settings/Sound.con".
// Channels act on the menu frame after a save; quality and detail only after a restart, so the page keeps the
// applied value beside each and tells the player to restart when a save changes one.
#include "game/api/IOptionsPages.h"
#include "game/api/IOptionsSettings.h"
#include "game/menu/options/SettingsFiles.h"

#include <string>

namespace quor::gw::menu {

class SoundOptions final : public ISoundOptionsPage, public ISoundSettings {
public:
    // The state word's bits.
    enum Flags : unsigned int {
        Idle = 0x01,
        ApplyPending = 0x02,
        QualityChanged = 0x04,
        DetailChanged = 0x08,
        ChannelsChanged = 0x10,
        FirstApplyPending = 0x20,
    };

    explicit SoundOptions(const PageParts& parts = {});
    ~SoundOptions() override;
    SoundOptions(const SoundOptions&) = delete;
    SoundOptions& operator=(const SoundOptions&) = delete;

    void init(vyne::System* system) override { mSystem = system; }
    bool registerMenuData() override;
    bool registerMenuFunctions() override;
    // Applies a save on the next menu frame, under the wait dialog.
    void update() override;

    void setDisableSound(bool off) override { mDisableSound = off; }
    void setChannels(int channels) override { mChannels = mAppliedChannels = channels; }
    void setLocalizedDialog(bool on) override { mLocalizedDialog = on; }
    void setMasterVolume(int volume) override { mMasterVolume = volume; }
    void setMenuMusicVolume(int volume) override { mMusicVolume = volume; }
    void setMusicOnOff(int on) override;
    void setSoundDetail(int detail) override { mSoundDetail = mAppliedSoundDetail = detail; }
    void setQuality(int quality) override { mQuality = mAppliedQuality = quality; }
    void setHardware(bool on) override { mHardware = on; }

    bool loadSoundOptions() override;
    void applySoundOptions() override;
    // The three answer true.
    bool saveSoundOptions();
    bool saveSoundOptionsFromCode();
    bool defaultSoundOptions();

    // "Japanese" and "German" themselves, every other language "UsEnglish".
    std::string getDefaultLanguage() override;
    std::string getVoiceLanguage() override { return mVoiceLanguage; }
    void setVoiceLanguage(const std::string& language) override { mVoiceLanguage = language; }

    bool getDisableSound() override { return mDisableSound; }
    int getMasterVolume() override { return mMasterVolume; }
    int getMusicVolume() override { return mMusicVolume; }
    bool getMusicOnOff() override { return mMusicOn; }
    bool getLocalizedDialog() override { return mLocalizedDialog; }
    int getQuality() override { return mQuality; }
    void setAppliedQuality(int quality) override { mAppliedQuality = quality; }
    int getAppliedQuality() const { return mAppliedQuality; }
    void setAppliedSoundDetail(int detail) { mAppliedSoundDetail = detail; }
    int getAppliedSoundDetail() const { return mAppliedSoundDetail; }
    int getSoundDetail() override { return mSoundDetail; }
    bool getHardware() override { return mHardware; }
    int getChannels() const { return mChannels; }
    int getHardwareChannels() const { return mHardwareChannels; }
    bool getHardwareSupport() const { return mHardwareSupport; }
    unsigned int getFlags() const { return mFlags; }
    bool getRestartPending() const { return mRestartPending; }

private:
    // The device's hardware 3D voices: one less as the hardware channels, support from two on.
    void refreshHardware();
    // The generated lines, each value passed through its setter; the change flags noted on the way.
    std::string scriptLines(unsigned int& changes);

    const PageParts mParts;
    vyne::System* mSystem = nullptr;
    bool mDisableSound = false;
    int mChannels = 0;
    int mAppliedChannels = -1;
    int mMasterVolume = 100;
    int mMusicVolume = -1;
    bool mMusicOn = false;
    bool mLocalizedDialog = false;
    int mSoundDetail = 2;
    int mAppliedSoundDetail = 2;
    int mQuality = 0;
    int mAppliedQuality = -1;
    int mHardwareChannels = 0;
    bool mHardwareSupport = false;
    bool mHardware = false;
    std::string mVoiceLanguage;
    unsigned int mFlags = FirstApplyPending;
    bool mRestartPending = false;
    SettingsFiles mFiles{mParts, "Settings/Sound.con", {"Sound.con"}};
};

}  // namespace quor::gw::menu
