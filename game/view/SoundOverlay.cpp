// The sound device's drawing over the frame: the sound information overlay and the world's sound sources.
#include "core/StringHelpers.h"
#include "game/view/SoundDevice.h"
#include "sound/api/IDriver.h"
#include "sound/api/IListener3d.h"
#include "sound/api/ISoundManager.h"
#include "world/api/ISoundObject.h"
#include "world/services/sound/ListenerGW.h"

namespace quor::gw {

using namespace quor::tal2;
using tarn::IDriver;
using tarn::IListener3d;

// Every line is drawn even when the driver, the listener or a manager is absent; its values are
// then 0. The lines stand 15 pixels apart from 355 to 460, so a new one belongs below 460.
void SoundDevice::drawInfo(const TextDrawer& drawSoundText) {
    if (voiceManager)
        voiceManager->drawVoiceStats();
    Vec3 position(0, 0, 0);
    Vec3 velocity(0, 0, 0);
    if (IListener3d::m_listener) {
        // The position is the listener's own, but the velocity is the one ListenerGW keeps.
        position = IListener3d::m_listener->getPosition();
        velocity = world::ListenerGW::m_speed;
    }
    const int maxVoices = voiceManager ? static_cast<int>(voiceManager->getMaxVoices()) : 0;
    const int freeVoices = voiceManager ? static_cast<int>(voiceManager->getFreeVoices()) : 0;
    IDriver* driver = IDriver::m_driver;
    // Static counters, readable without a driver.
    const unsigned int memory2d = IDriver::m_sample2dMemory;
    const unsigned int memory3d = IDriver::m_sample3dMemory;
    const unsigned int total = memory2d + memory3d;
    // A megabyte is a million bytes here: 2500000 bytes show as 2.5 Mb.
    const double megabytes = 0.000001;
    const int patches = soundPatchManager ? static_cast<int>(soundPatchManager->getObjectCount()) : 0;
    drawSoundText(100, 355, formatString("VM Voices: Max = %d, Free = %d", maxVoices, freeVoices));
    drawSoundText(100, 370,
        formatString("HW Voices: Max = %d, Free = %d", driver ? driver->getMaxHw3DBuffers() : 0,
            driver ? driver->getFreeHw3DBuffers() : 0));
    drawSoundText(100, 385,
        formatString("Primary buffer frequency = %d", driver ? driver->getPrimaryBufferFrequency() : 0));
    drawSoundText(100, 400,
        formatString("Sample memory: Total = %d bytes ( %.1f Mb), 2d = %d ( %.1f Mb), 3d = %d ( %.1f Mb)",
            static_cast<int>(total), total * megabytes, static_cast<int>(memory2d), memory2d * megabytes,
            static_cast<int>(memory3d), memory3d * megabytes));
    drawSoundText(100, 415, formatString("Active patches = %d", patches));
    drawSoundText(100, 430, formatString("Pos = X: %.2f, Y: %.2f, Z: %.2f", position.x, position.y, position.z));
    drawSoundText(100, 445, formatString("Velocity = X: %.2f, Y: %.2f, Z: %.2f", velocity.x, velocity.y, velocity.z));
    // The length of the velocity above: (3, 0, 4) shows 5.0.
    drawSoundText(100, 460, formatString("Speed = %.1f", velocity.getMagnitude()));
}

// The sources are drawn with the listener's front direction, so without a listener there is
// nothing to pass on. getOrientation fills both vectors; only the front is used.
void SoundDevice::drawSources() {
    if (!IListener3d::m_listener)
        return;
    Vec3 front, top;
    IListener3d::m_listener->getOrientation(front, top);
    if (world::soundObjectManager)
        world::soundObjectManager->drawAllSoundSources(front);
}

}  // namespace quor::gw
