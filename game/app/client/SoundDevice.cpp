// The game application's sound: the device, the listener and the streaming task opened and closed, the
// output format, the sound engine's periodic update and the setters that rebuild the voices. Without a sound
// driver in the program no device can be made: the setup stays uninitialised and the program runs without
// sound.
#include "core/Profiler.h"
#include "game/api/IMenuPages.h"
#include "game/app/SoundSetup.h"
#include "game/app/client/StreamingTask.h"
#include "sound/api/IDriver.h"
#include "sound/api/IGroupVolumeManager.h"
#include "sound/api/ISoundEngine.h"
#include "sound/api/ISoundManager.h"
#include "world/services/sound/EnvironmentSound.h"
#include "world/services/sound/ListenerGW.h"

namespace quor::gw {

using namespace quor::tal2;
using tarn::IDriver;

namespace {

void rebuildVoices() {
    if (voiceManager) {
        voiceManager->flush();
        voiceManager->reInit();
    }
}

}  // namespace

bool SoundSetup::initSound() {
    if (mInitialised)
        return false;
    mStream = tarn::IFileStreamIn::make ? tarn::IFileStreamIn::make() : nullptr;
    if (!IDriver::create())
        return false;
    if (!IDriver::m_driver->initialize(soundWindow(), mStream.get()))
        return false;
    world::ListenerGW::init();
    // Sound scripts name files by their path from the content root.
    if (soundEngine)
        soundEngine->addRunTimeDirectory("ROOT/", "");
    mInitialised = true;
    if (groupVolumeManager) {
        groupVolumeManager->registerGroup("Default");
        groupVolumeManager->registerGroup("Menu");
    }
    mStreamingTaskId = 0;
    // The voice queue's lock exists before the task streams, and with or without a task; a thread the system
    // refuses leaves the sound without streaming, but open.
    mStreamingTask = std::make_shared<StreamingTask>(mSoundStreamUpdateFrequency);
    if (voiceManager)
        voiceManager->setVoiceQueueMutex(&mStreamingTask->voiceQueueMutex());
    if (mStreamingTask->start())
        mStreamingTaskId = mStreamingTask->id();
    return true;
}

bool SoundSetup::initSoundFormat() {
    if (!IDriver::m_driver || !mInitialised)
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

bool SoundSetup::shutdownSound() {
    if (groupVolumeManager)
        groupVolumeManager->unregisterAll();
    if (!mInitialised)
        return true;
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
    return true;
}

bool SoundSetup::hasStreamingTask() const { return mStreamingTask && mStreamingTask->alive(); }

void SoundSetup::updateSound(float frameTime) {
    if (!mInitialised || frameTime == 0.0f)
        return;
    mAccumulatedTime += frameTime;
    if (mAccumulatedTime < mUpdatePeriod)
        return;
    EnvironmentSound::update();
    world::ListenerGW::updatePosition();
    if (soundPatchManager)
        soundPatchManager->update(mAccumulatedTime);
    if (soundManager)
        soundManager->update(mAccumulatedTime);
    world::ListenerGW::updateBuffers();
    mAccumulatedTime = 0.0f;
}

void SoundSetup::setSoundBufferCacheSize(int milliseconds) {
    if (!mInitialised)
        return;
    mSoundBufferCacheSize = milliseconds;
    rebuildVoices();
}

void SoundSetup::setReserve2dMonoChans(const Vec3& counts) {
    mReserve2dMonoChans = counts;
    rebuildVoices();
}

void SoundSetup::setReserve2dStereoChans(const Vec3& counts) {
    mReserve2dStereoChans = counts;
    rebuildVoices();
}

void SoundSetup::setRelaxHwReservations(const Vec3& factors) {
    mRelaxHwReservations = factors;
    rebuildVoices();
}

}  // namespace quor::gw
