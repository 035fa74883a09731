#pragma once
// Sound patches over the engine on the recording device: patch templates written by the test, a listener the
// test moves, the volume groups "Default" and "Menu", and one sound frame as the application runs it (the
// patch manager, then the sound manager).
#include "sound/engine/GroupVolumeManager.h"
#include "sound/engine/SoundPatch.h"
#include "sound/engine/SoundPatchManager.h"
#include "sound/engine/SoundPatchTemplate.h"
#include "sound/engine/ToneBuffer.h"
#include "tests/fakes/FakeSound.h"
#include "tests/sound/engine/EngineFixture.h"

#include <memory>

namespace tarvos::test {

using quor::gw::CtrlDestParam;
using quor::gw::CtrlSrcParam;
using quor::gw::EnvelopeParam;
using quor::gw::GroupVolumeManager;
using quor::gw::SoundPatch;
using quor::gw::SoundPatchManager;
using quor::gw::SoundPatchTemplate;
using quor::gw::TriggerParam;
using quor::tal2::Vec3;

// A listener that moves: its velocity is the test's.
class MovingListener : public FakeListener3d {
public:
    explicit MovingListener(std::vector<std::string>& log) : FakeListener3d(log, true) {}
    Vec3 getVelocity() override { return velocity; }
    Vec3 velocity{0, 0, 7};
};

class SoundPatchFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // 2D voices of both kinds beside the 3D ones.
        reserve(Vec3(4, 4, 4), Vec3(2, 2, 2), Vec3(0, 0, 0));
        VoiceManager::setMaxVoices(16);
        GroupVolumeManager::registerGroup("Default");
        GroupVolumeManager::registerGroup("Menu");
    }
    void TearDown() override {
        EXPECT_EQ(SoundPatchManager::getObjectCount(), 0u) << "every patch left the manager";
        GroupVolumeManager::unregisterAll();
        EngineFixture::TearDown();
    }
    // A patch loaded from the template; null when it does not load.
    static std::unique_ptr<SoundPatch> patchOf(SoundPatchTemplate& patchTemplate) {
        auto patch = std::make_unique<SoundPatch>();
        return patch->load(&patchTemplate) ? std::move(patch) : nullptr;
    }
    // One Volume effect of the envelope's parameters over the source.
    static void volumeEffect(SoundPatchTemplate& patch, EnvelopeParam::Type shape, CtrlSrcParam::Type source,
        std::initializer_list<float> parameters, const std::string& index = "0") {
        patch.beginEffect();
        patch.controlDestination(CtrlDestParam::Volume, "");
        patch.controlSource(source, index);
        patch.envelope(shape);
        for (float value : parameters)
            patch.param(value);
        patch.endEffect();
    }
    // One sound frame.
    static void frame(float seconds = 0.02f) {
        SoundPatchManager::update(seconds);
        SoundManager::update(seconds);
    }
    // The buffer's sound is alive.
    static bool sounding(SoundPatch& patch, unsigned int buffer) { return patch.getToneControl(buffer) != nullptr; }
    static ToneStream* toneOf(SoundPatch& patch, unsigned int buffer) {
        return static_cast<ToneStream*>(static_cast<quor::gw::ITone*>(patch.getToneControl(buffer)));
    }

    std::vector<std::string> listenerLog;
    MovingListener listener{listenerLog};
    ScopedSlot<quor::tarn::IListener3d*> mListenerSlot{quor::tarn::IListener3d::m_listener, &listener};
};

}  // namespace tarvos::test
