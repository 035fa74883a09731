#include "game/view/SoundDevice.h"

#include "core/Profiler.h"
#include "game/api/IMenuPages.h"
#include "game/view/StreamingTask.h"
#include "sound/api/IDriver.h"
#include "sound/api/IGroupVolumeManager.h"
#include "sound/api/ISoundEngine.h"
#include "sound/api/ISoundManager.h"
#include "world/services/sound/EnvironmentSound.h"
#include "world/services/sound/ListenerGW.h"

namespace quor::gw {

using namespace quor::tal2;
using tarn::IDriver;

SoundDevice::SoundDevice() : mPreviousHost(soundHost) { soundHost = &mHost; }

SoundDevice::~SoundDevice() {
    if (soundHost == &mHost)
        soundHost = mPreviousHost;
}

void SoundDevice::rebuildVoices() {
    if (voiceManager) {
        voiceManager->flush();
        voiceManager->reInit();
    }
}

bool SoundDevice::open(void* window, const std::shared_ptr<std::atomic<int>>& streamUpdateFrequency) {
    mStream = tarn::IFileStreamIn::make ? tarn::IFileStreamIn::make() : nullptr;
    if (!IDriver::create())
        return false;
    if (!IDriver::m_driver->initialize(window, mStream.get()))
        return false;
    world::ListenerGW::init();
    // Sound scripts name files by their path from the content root.
    if (soundEngine)
        soundEngine->addRunTimeDirectory("ROOT/", "");
    if (groupVolumeManager) {
        groupVolumeManager->registerGroup("Default");
        groupVolumeManager->registerGroup("Menu");
    }
    mStreamingTaskId = 0;
    // The voice queue's lock exists before the task streams, and with or without a task; a thread the system
    // refuses leaves the sound without streaming, but open.
    mStreamingTask = std::make_shared<StreamingTask>(streamUpdateFrequency);
    if (voiceManager)
        voiceManager->setVoiceQueueMutex(&mStreamingTask->voiceQueueMutex());
    if (mStreamingTask->start())
        mStreamingTaskId = mStreamingTask->id();
    return true;
}

bool SoundDevice::setFormat() {
    if (!IDriver::m_driver)
        return false;
    const int quality = menuPages ? menuPages->getSoundQuality() : 0;
    const tarn::PrimaryBufferFrequency frequency = quality == 1   ? tarn::PBF_22050
                                                   : quality == 2 ? tarn::PBF_44100
                                                                  : tarn::PBF_11025;
    if (!IDriver::m_driver->setPrimaryBufferFrequency(frequency))
        return false;
    rebuildVoices();
    return true;
}

void SoundDevice::close(bool opened) {
    if (groupVolumeManager)
        groupVolumeManager->unregisterAll();
    if (!opened)
        return;
    mStream.reset();
    if (voiceManager)
        voiceManager->setMaxVoices(0);
    // A task that does not end keeps its lock with the voice manager and the task's block: nothing it may
    // still use is freed under it.
    if (mStreamingTask && mStreamingTask->stop()) {
        if (voiceManager)
            voiceManager->setVoiceQueueMutex(nullptr);
        mStreamingTask.reset();
    }
    if (profiler && mStreamingTaskId)
        profiler->unregisterThread(mStreamingTaskId);
    if (soundManager)
        soundManager->deleteAllSounds();
    world::ListenerGW::release();
    IDriver::release();
}

bool SoundDevice::hasStreamingTask() const { return mStreamingTask && mStreamingTask->alive(); }

void SoundDevice::update(float time) {
    EnvironmentSound::update();
    world::ListenerGW::updatePosition();
    if (soundPatchManager)
        soundPatchManager->update(time);
    if (soundManager)
        soundManager->update(time);
    world::ListenerGW::updateBuffers();
}

}  // namespace quor::gw
