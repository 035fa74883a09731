#pragma once
// What effect objects tell each other: template message 0 starts and 1 stops an emitter or an effect
// bundle; an update pass with bit 0x4 replays ticks already simulated, which effects sit out.
#include "world/api/IObject.h"

namespace quor::tal2::fx {

inline constexpr world::TemplateMessage kMessageStart{0};
inline constexpr world::TemplateMessage kMessageStop{1};
inline constexpr unsigned int kReplayPass = 0x4;

}  // namespace quor::tal2::fx
