// The console commands of camera templates, on the active template when it is a camera template.
#include "core/VectorConsole.h"
#include "world/template/BaseTemplateCommands.h"
#include "world/template/CameraTemplate.h"
#include "world/template/SettingConsole.h"

namespace quor::tal2::world {

namespace {

using T = CameraTemplate;
using S = CameraSettings;
using Rows = SettingConsole<T, CID_CameraTemplate, cameraSettingRows, &T::cameraSettings>;

}  // namespace

// The commands come from the rows of cameraSettingRows, so a new setting needs its row there as
// well as an entry here. The order here is independent of the saved order, which the rows decide:
// toggleMouseLook is second there and tenth among the settings here. The table is built on the
// first call and then shared.
const ConsoleTable& cameraTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        Rows::row<&S::mHasTarget>(),
        Rows::row<&S::mPcoId>(),
        Rows::row<&S::mCameraId>(),
        Rows::row<&S::mCVMInside>(),
        Rows::row<&S::mCVMChase>(),
        Rows::row<&S::mCVMFrontChase>(),
        Rows::row<&S::mCVMFlyBy>(),
        Rows::row<&S::mCVMTrace>(),
        Rows::row<&S::mCVMExternTrace>(),
        Rows::row<&S::mToggleMouseLook>(),
        Rows::row<&S::mOutsideHudOffset>(),
    };
    return table;
}

}  // namespace quor::tal2::world
