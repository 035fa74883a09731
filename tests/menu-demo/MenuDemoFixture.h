#pragma once
// The demo menu on the real chain, headless: the demo's game root in the running engine, SDL's event queue
// (dummy video driver) under the porting shell's event pump, a virtual pad, the DirectInput emulation's
// devices, the Direct3D 8 renderer on the emulated device and the DirectSound emulation with its mixer
// pulled here, frame by frame. Keys and clicks go in as queued window-system events, the pad's hat as its state.
#include "core/SmartItf.h"
#include "core/SmartPtr.h"

namespace tarvos::test {
using quor::tal2::SmartPtr;
}

#include "game/menu-demo/MenuHost.h"
#include "io/api/IInputDeviceManager.h"
#include "menu/engine/Tal2System.h"
#include "platform/host/audio/SoundOutput.h"
#include "platform/host/audio/SoundSystem.h"
#include "platform/host/audio/Mixer.h"
#include "rend/api/Color32.h"
#include "rend/api/ITexture.h"
#include "sound/api/IDriver.h"
#include "sound/api/ISoundManager.h"
#include "sound/engine/SoundEngine.h"
#include "sound/tarn/pc/SoundOutput.h"
#include "rend/texture/TextureManager.h"
#include "platform/host/client/QueuedInput.h"
#include "platform/host/client/SdlEventSource.h"
#include "platform/mac/Preferences.h"
#include "platform/mac/client/EventPump.h"
#include "platform/mac/dx8/dsound/IDirectSoundMac.h"
#include "tests/platform/client/dx8/JoystickRigs.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempDir.h"
#include "tests/tools/demo/DemoRootFixture.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace tarvos::test {

// What must stand before the engine starts: the renderer (its slot is kept over the start) and SDL's dummy
// video driver; the event source and the pad outlive the engine's devices, which read them.
struct HeadlessFirst {
    ScopedEnv videoDriver{"SDL_VIDEODRIVER", std::string("dummy")};
    // The pad's calibration is saved when it goes: to a preference file of the test's own.
    TempDir prefsFolder;
    ScopedEnv prefs{"TARVOS_PREFS_FILE", (prefsFolder.path() / "preferences").string()};
    HeadlessRenderer headless;
    // The menu fonts' sheets load as device textures of the renderer.
    SmartPtr<quor::tal2::rend::TextureManager> textures{new quor::tal2::rend::TextureManager()};
    ScopedSlot<quor::tal2::rend::ITextureManager*> texturesSlot{quor::tal2::rend::textureManager, textures.get()};
    std::unique_ptr<host::SdlEventSource> mSource;
    // The game's sound output and engine in their slots, as menu-demo installs them, for the fixture's life.
    ScopedSlot<decltype(quor::tarn::IDriver::makeDriver)> driverFactory{quor::tarn::IDriver::makeDriver,
        quor::tarn::IDriver::makeDriver};
    ScopedSlot<decltype(quor::tarn::IFileStreamIn::make)> fileFactory{quor::tarn::IFileStreamIn::make,
        quor::tarn::IFileStreamIn::make};
    ScopedSlot<quor::gw::ISoundManager*> soundManagerSlot{quor::gw::soundManager, quor::gw::soundManager};
    ScopedSlot<quor::gw::IVoiceManager*> voiceManagerSlot{quor::gw::voiceManager, quor::gw::voiceManager};

    HeadlessFirst() {
        PSL::ForgetPreferences();
        quor::tarn::pc::installSoundOutput();
        quor::gw::installSoundEngine();
    }
    std::unique_ptr<JoystickRig> mPad;

    ~HeadlessFirst() {
        textures->unloadAll();
        mPad.reset();
        PSL::InstallEventSource(nullptr);
        mSource.reset();
        PSL::ForgetPreferences();
    }
};

class MenuDemoFixture : protected HeadlessFirst, public DemoRootFixture {
protected:
    // 10 ms a frame: each frame mixes 441 samples at 44.1 kHz.
    static constexpr float kStep = 0.01f;
    static constexpr std::size_t kSamples = 441;
    // The menu is painted into a 200 x 150 viewport in the back buffer's top left corner.
    static constexpr unsigned int kFrameWidth = 200;
    static constexpr unsigned int kFrameHeight = 150;

    void SetUp() override {
        ASSERT_TRUE(headless.started());
        // The fonts' sheets are Targa files: their reader made by the running engine's registry.
        quor::tal2::SmartItf<quor::tal2::rend::ITextureHandler, quor::tal2::rend::IID_ITextureHandler> targa;
        ASSERT_TRUE(targa.create(quor::tal2::rend::CID_TargaTextureHandler));
        textures->addHandler(targa);
        mSource = host::SdlEventSource::open();
        ASSERT_NE(mSource, nullptr) << SDL_GetError();
        PSL::InstallEventSource(mSource.get());
        mPad = std::make_unique<SdlJoystickRig>();
        ASSERT_TRUE(mPad->plug(JoystickModel{})) << SDL_GetError();
        unsigned int devices =
            quor::tal2::io::IDFKeyboard | quor::tal2::io::IDFMouse | quor::tal2::io::IDFGameController_0;
        ASSERT_NE(quor::tal2::io::inputDeviceManager, nullptr);
        ASSERT_TRUE(quor::tal2::io::inputDeviceManager->initDevices(&devices));
        ASSERT_TRUE(quor::tal2::io::inputDeviceManager->activateDevices(quor::tal2::io::IDFAll));
        host::audio::setOutputMode(host::audio::OutputMode::Pulled);
        mHost = std::make_unique<quor::gw::menudemo::MenuHost>();
        DebugCapture capture;
        ASSERT_TRUE(mHost->start("Mods/TARVOS/", "44kHz")) << ::testing::PrintToString(capture.errors());
        ASSERT_NE(mHost->sounds().driver(), nullptr);
        // The first frames show the first page and end its show.
        frames(40);
    }
    void TearDown() override {
        mHost.reset();
        host::audio::setOutputMode(host::audio::OutputMode::Automatic);
        if (quor::tal2::io::inputDeviceManager)
            quor::tal2::io::inputDeviceManager->deActivateDevices(quor::tal2::io::IDFAll);
    }

    quor::tal2::menu::Tal2System& system() { return mHost->system(); }

    // One frame on the renderer, then its 10 ms of sound pulled from the mixer; the largest sample magnitude.
    int frame() {
        headless.beginFrame(quor::tal2::rend::Color32(0, 0, 255, 255).deviceValue());
        headless.renderer().setViewport(0, 0, kFrameWidth, kFrameHeight);
        mHost->frame(kStep);
        headless.endFrame();
        std::vector<std::int16_t> out(2 * kSamples);
        auto* sound = static_cast<IDirectSound_Mac*>(mHost->sounds().driver()->getDsObject());
        sound->soundSystem().mixer().render(out.data(), kSamples);
        int largest = 0;
        for (std::int16_t sample : out)
            largest = std::max(largest, std::abs(int(sample)));
        return largest;
    }
    // The peaks of that many frames.
    std::vector<int> frames(int count) {
        std::vector<int> peaks;
        for (int i = 0; i < count; ++i)
            peaks.push_back(frame());
        return peaks;
    }

    // A key stroke: down for a few frames, then up; the peaks of the frames from the press on.
    std::vector<int> stroke(const std::string& name, int after = 40) {
        EXPECT_TRUE(host::queueKey(name, true)) << name;
        std::vector<int> peaks = frames(3);
        host::queueKey(name, false);
        const std::vector<int> rest = frames(after);
        peaks.insert(peaks.end(), rest.begin(), rest.end());
        return peaks;
    }
    void click() {
        host::queueLeftButton(true);
        frames(3);
        host::queueLeftButton(false);
        frames(40);
    }
    // The hat held in one direction (1 to 8 from up clockwise) for a few frames, then centred.
    void hat(int direction) {
        mPad->hat(0, direction);
        frames(3);
        mPad->hat(0, 0);
        frames(40);
    }

    std::unique_ptr<quor::gw::menudemo::MenuHost> mHost;
};

}  // namespace tarvos::test
