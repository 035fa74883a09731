// The sound area's global slots, filled by the program that plays sound when it starts it.
#include "sound/api/IDriver.h"
#include "sound/api/IGroupVolumeManager.h"
#include "sound/api/IListener3d.h"
#include "sound/api/ISoundEngine.h"
#include "sound/api/ISoundManager.h"
#include "sound/api/ITone.h"
#include "sound/api/SoundHost.h"

namespace quor::gw {

IGroupVolumeManager* groupVolumeManager = nullptr;
ISoundEngine* soundEngine = nullptr;
ISoundManager* soundManager = nullptr;
IVoiceManager* voiceManager = nullptr;
ISoundPatchManager* soundPatchManager = nullptr;
ISoundHost* soundHost = nullptr;
float ITone::m_globalVolume = 1.0f;
float ITone::m_pitchChangeTime = 0.0f;

}  // namespace quor::gw

namespace quor::tarn {

IListener3d* IListener3d::m_listener = nullptr;
IDriver* IDriver::m_driver = nullptr;
unsigned int IDriver::m_sample2dMemory = 0;
unsigned int IDriver::m_sample3dMemory = 0;
std::unique_ptr<IDriver> (*IDriver::makeDriver)() = nullptr;
std::unique_ptr<IFileStreamIn> (*IFileStreamIn::make)() = nullptr;

}  // namespace quor::tarn
