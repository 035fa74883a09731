#pragma once
// The sound engine's module as the game's module table makes it, so the table needs none of the engine's
// headers. It comes with one reference; the server program has none.
#include "core/IModule.h"

namespace quor::gw {

// Fills the sound engine's slots (performances, templates, scripts, tones, patches, volume groups) at init
// and empties them at close.
quor::tal2::IModule* newSoundEngineModule();

}  // namespace quor::gw
