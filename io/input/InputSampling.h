#pragma once
// The two sampling functions: they copy a control map's axes and triggers into an input record. Neither
// updates the map; the caller updates the device manager and the maps first.
#include "io/api/IControlMap.h"
#include "io/api/Input.h"

namespace quor::tal2::io {

// Without a map: false, the record unchanged.
bool getPlayerInput(PlayerInput& record, IControlMap* map);
// Without a map: true, the record unchanged.
bool getGameInput(GameInput& record, IControlMap* map);

}  // namespace quor::tal2::io
