#pragma once
// The application's sound setup as the world and the sound engine meet it: it draws the lines of the area
// object constructed last, and it holds the rates and tuning values the sound engine and the weapons read
// back. The application object is the one sound setup of the process (SoundSetup, game/app/SoundSetup.h).
#include "core/Vector.h"

namespace quor::tal2::world {
class IAreaObject;
}

namespace quor::gw {

class ISoundSetup {
public:
    // Null: none (the object went).
    virtual void setAreaObject(quor::tal2::world::IAreaObject* object) = 0;
    virtual quor::tal2::world::IAreaObject* getAreaObject() = 0;
    // How often per second the sound streams are updated; weapons decide on their firing sound at that rate.
    virtual float getStreamUpdateFrequency() = 0;
    // The sound engine's updates per second; 0 stops them.
    virtual void setSoundUpdateFrequency(float frequency) = 0;
    virtual float getSoundUpdateFrequency() = 0;
    // The cap on the sound device's hardware 3D voices. Added later than the rest, so it has a neutral
    // body (the default limit).
    virtual int getSoundHardwareVoiceLimit() { return 32; }
    // The voice pool's sizes, read when it is built: milliseconds of sound in each voice buffer, the voices
    // set aside per sound-detail level (2D mono, 2D stereo) and the software share of those per band of
    // voice counts (up to 17, 25, 33 voices). Neutral bodies: a fake names only what it uses.
    virtual int getSoundBufferCacheSize() const { return 0; }
    virtual quor::tal2::Vec3 getReserve2dMonoChans() const { return {}; }
    virtual quor::tal2::Vec3 getReserve2dStereoChans() const { return {}; }
    virtual quor::tal2::Vec3 getRelaxHwReservations() const { return {}; }

protected:
    ~ISoundSetup() = default;
};

// Null in a program without one.
extern ISoundSetup* soundSetup;

}  // namespace quor::gw
