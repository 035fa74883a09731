// The sound area's global slots, filled by the program that plays sound when it starts it.
#include "sound/api/IGroupVolumeManager.h"
#include "sound/api/IListener3d.h"
#include "sound/api/ISoundEngine.h"
#include "sound/api/ISoundManager.h"
#include "sound/api/ITone.h"

namespace quor::gw {

IGroupVolumeManager* groupVolumeManager = nullptr;
ISoundEngine* soundEngine = nullptr;
ISoundManager* soundManager = nullptr;
IVoiceManager* voiceManager = nullptr;
float ITone::m_pitchChangeTime = 0.0f;

}  // namespace quor::gw

namespace quor::tarn {

IListener3d* IListener3d::m_listener = nullptr;

}  // namespace quor::tarn
