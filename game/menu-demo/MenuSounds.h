#pragma once
// The menu's sounds: the game's sound device (the driver on the DirectSound emulation, its output as the
// process's output mode says, the volume groups, "Menu" among them, and the streaming task), the voice pool and
// the patches of the mod's menu script, played by index (0 the ok click, 1 the cancel tone). While it is open
// its own sound setup gives the voice pool its 2D voices and their buffer length.
#include "game/api/ISoundSetup.h"
#include "game/view/SoundDevice.h"
#include "io/api/GamePath.h"
#include "sound/engine/Performance.h"
#include "sound/tarn/pc/Driver.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace quor::gw::menudemo {

// The voice pool's tuning for menu sounds: a few 2D voices with buffers of 100 ms, streamed 50 times a second.
class MenuSoundSetup final : public ISoundSetup {
public:
    void setAreaObject(tal2::world::IAreaObject* object) override { mArea = object; }
    tal2::world::IAreaObject* getAreaObject() override { return mArea; }
    float getStreamUpdateFrequency() override { return 50.0f; }
    void setSoundUpdateFrequency(float frequency) override { mUpdateFrequency = frequency; }
    float getSoundUpdateFrequency() override { return mUpdateFrequency; }
    int getSoundBufferCacheSize() const override { return 100; }
    tal2::Vec3 getReserve2dMonoChans() const override { return {4, 4, 4}; }

private:
    tal2::world::IAreaObject* mArea = nullptr;
    float mUpdateFrequency = 15.0f;
};

class MenuSounds {
public:
    MenuSounds() = default;
    ~MenuSounds();
    MenuSounds(const MenuSounds&) = delete;
    MenuSounds& operator=(const MenuSounds&) = delete;

    // The mod path ends in '/'; rate is the sample folder ("11kHz", "22kHz", "44kHz"). False (reported) when the
    // device or the script cannot be opened.
    bool open(const std::string& modPath, const std::string& rate);
    void play(unsigned int patch);
    // The patches' and the voices' step; the voices are streamed each frame too, as the frames pull the mixer.
    void update(float seconds);
    // Null until open.
    tarn::pc::Driver* driver();

private:
    void close();

    MenuSoundSetup mSetup;
    ISoundSetup* mPreviousSetup = nullptr;
    SoundDevice mDevice;
    std::shared_ptr<std::atomic<int>> mStreamPasses =
        std::make_shared<std::atomic<int>>(static_cast<int>(mSetup.getStreamUpdateFrequency()));
    std::unique_ptr<Performance> mPerformance;
    // The mod's folder while it is on the file manager's search path.
    std::optional<tal2::io::GamePath> mModFolder;
    bool mOpen = false;
};

}  // namespace quor::gw::menudemo
