// The console commands of camera templates, on the active template when it is a camera template.
#include "core/VectorConsole.h"
#include "world/template/BaseTemplateCommands.h"
#include "world/template/CameraTemplate.h"

namespace quor::tal2::world {

namespace {

using namespace console;
using T = CameraTemplate;

template <auto Field>
ConsoleRow field(const char* name) {
    return templateField<T, CID_CameraTemplate, Field>(name);
}

}  // namespace

const ConsoleTable& cameraTemplateCommands() {
    constexpr auto active = activeTemplateOf<T, CID_CameraTemplate>;
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onActive<T, CID_CameraTemplate>(method("setHasTarget", on(active, &T::setHasTarget))),
        field<&T::mPcoId>("pcoId"),
        field<&T::mCameraId>("cameraId"),
        field<&T::mCVMInside>("CVMInside"),
        field<&T::mCVMChase>("CVMChase"),
        field<&T::mCVMFrontChase>("CVMFrontChase"),
        field<&T::mCVMFlyBy>("CVMFlyBy"),
        field<&T::mCVMTrace>("CVMTrace"),
        field<&T::mCVMExternTrace>("CVMExternTrace"),
        field<&T::mToggleMouseLook>("toggleMouseLook"),
        field<&T::mOutsideHudOffset>("outsideHudOffset"),
    };
    return table;
}

}  // namespace quor::tal2::world
