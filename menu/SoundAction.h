#pragma once
// Plays a sound through the System's sound hooks; a System that resolves every name to 0 never sounds.
#include "menu/Action.h"

namespace quor::vyne {

class SoundAction : public Action {
    VYNE_CLASS(SoundAction)

public:
    bool onEvent(System& system, Rectangle& rect, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;

    int sound = 0;

protected:
    virtual float playVolume() const { return 1.0f; }
};

class VolumedSoundAction : public SoundAction {
    VYNE_CLASS(VolumedSoundAction)

public:
    bool onStream(System& system, Stream& stream) override;

    float volume = 1.0f;

protected:
    float playVolume() const override { return volume; }
};

}  // namespace quor::vyne
