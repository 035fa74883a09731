#pragma once
// The view-mode inputs a player's camera reacts to, the same on the server's tick and the client's prediction:
// the mode toggle (the nose view of the inside camera, else the next mode the camera takes) and the four
// direct modes.
#include "io/api/InputFwd.h"

namespace quor::tal2::world {
class ICameraObject;
}

namespace quor::gw {

// The modes after the current one, each of the 19 at most once, until the camera takes one; a camera that
// takes none keeps its view.
void cycleViewMode(quor::tal2::world::ICameraObject& camera);
// c_PIToggleCameraMode and c_PICameraMode1 to c_PICameraMode4 of the input; the nose view only when allowed.
void applyViewModeInputs(quor::tal2::world::ICameraObject& camera, const quor::tal2::io::PlayerInput& input,
    bool noseAllowed);

}  // namespace quor::gw
