/*
 * Turns the view-mode bits of a player's input into setViewMode calls on the camera. The toggle
 * runs first and either switches the inside view to its outside HUD offset or cycles on; the
 * direct modes follow and can override it. The camera holds all the state and may refuse a mode,
 * which is why cycling tests each answer.
 */
#include "game/net/CameraModeInput.h"

#include "io/api/Input.h"
#include "world/api/ICameraObject.h"
#include "world/api/IObject.h"
#include "world/template/CameraTemplate.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Mode numbers run from 0 to 18.
constexpr int kViewModes = 19;

// The camera template's offset for the outside HUD of the inside view; zero when it has none.
Vec3 outsideHudOffsetOf(world::ICameraObject* camera) {
    // The cast crosses from the camera interface to the object interface; a null camera, another
    // kind of object or another template all end in the zero offset.
    auto* object = dynamic_cast<world::IObject*>(camera);
    const auto* kind = object ? dynamic_cast<const world::CameraTemplate*>(object->getTemplate()) : nullptr;
    return kind ? kind->mOutsideHudOffset : Vec3();
}

void toggleViewMode(world::ICameraObject& camera, bool noseAllowed) {
    // A zero offset would look no different from the plain inside view, so such a camera goes
    // straight on to the next mode.
    if (noseAllowed && camera.getViewMode() == world::CVMInside && !camera.getUseOutsideHudOffset() &&
        !(outsideHudOffsetOf(&camera) == Vec3())) {
        camera.setViewMode(world::CVMInside, nullptr, true);
        return;
    }
    cycleViewMode(camera);
}

}  // namespace

void cycleViewMode(world::ICameraObject& camera) {
    int mode = static_cast<int>(camera.getViewMode());
    // From mode 17 the tries are 18, 0, 1 and so on; the nineteenth is 17 itself.
    for (int tried = 0; tried < kViewModes; ++tried) {
        ++mode;
        if (mode > kViewModes - 1)
            mode = 0;
        else if (mode < 0)
            mode = kViewModes - 2;
        if (camera.setViewMode(static_cast<world::CameraViewMode>(mode), nullptr, false))
            return;
    }
}

void applyViewModeInputs(world::ICameraObject& camera, const io::PlayerInput& input, bool noseAllowed) {
    if (input.testInput(io::PIToggleCameraMode))
        toggleViewMode(camera, noseAllowed);
    // The third argument is worked out from the view as the toggle above left it. The tests are
    // independent, so with several bits set the last mode the camera takes stands.
    if (input.testInput(io::PICameraMode1))
        camera.setViewMode(world::CVMInside, nullptr,
            noseAllowed && camera.getViewMode() == world::CVMInside && !camera.getUseOutsideHudOffset());
    if (input.testInput(io::PICameraMode2))
        camera.setViewMode(world::CVMChase, nullptr, false);
    if (input.testInput(io::PICameraMode3))
        camera.setViewMode(world::CVMFrontChase, nullptr, false);
    if (input.testInput(io::PICameraMode4))
        camera.setViewMode(world::CVMFlyBy, nullptr, false);
}

}  // namespace quor::gw
