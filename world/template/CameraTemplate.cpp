/*
 * Makes cameras from a template, decides which view modes they may show and writes the template's
 * settings as script lines. One table of rows ties each setting to its script name, and makeScript
 * writes from it after the rotational bundle's own lines. A camera asks allowsViewMode when its
 * mode is set, so a changed switch takes effect at the next request and not on the view already
 * shown.
 */
#include "world/template/CameraTemplate.h"

#include "world/template/Camera.h"
#include "world/template/SettingRows.h"

namespace quor::tal2::world {

IBase* CameraTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<CameraTemplate>(iid, outer);
}

IObjectTemplate* CameraTemplate::queryImplementation(unsigned int templateClassId) {
    // Other ids go on to the base, so a camera template also answers for whatever the rotational
    // bundle template answers for.
    return templateClassId == CID_CameraTemplate ? this : RotationalBundleTemplate::queryImplementation(templateClassId);
}

IObject* CameraTemplate::createObject() { return new Camera(this); }

bool CameraTemplate::allowsViewMode(int mode) const {
    switch (mode) {
    case 0:
    case CVMInside:
        return mCVMInside;
    case CVMChase:
        return mCVMChase;
    case CVMFrontChase:
        return mCVMFrontChase;
    case CVMFlyBy:
        return mCVMFlyBy;
    case CVMTrace:
        return mCVMTrace;
    case CVMExternTrace:
        return mCVMExternTrace;
    default:
        return false;
    }
}

const SettingRows<CameraSettings>& cameraSettingRows() {
    using S = CameraSettings;
    static const SettingRows<S> rows{
        row<&S::mHasTarget>("setHasTarget").command(),
        row<&S::mToggleMouseLook>("toggleMouseLook"),
        row<&S::mCameraId>("cameraId").savedAs("CameraId"),
        row<&S::mPcoId>("pcoId"),
        row<&S::mCVMInside>("CVMInside"),
        row<&S::mCVMChase>("CVMChase"),
        row<&S::mCVMFrontChase>("CVMFrontChase"),
        // The fly-by switch is on by default, and its line has always been written.
        row<&S::mCVMFlyBy>("CVMFlyBy").always(),
        row<&S::mCVMTrace>("CVMTrace"),
        row<&S::mCVMExternTrace>("CVMExternTrace"),
        row<&S::mOutsideHudOffset>("outsideHudOffset").savedAs("OutsideHudOffset"),
    };
    return rows;
}

bool CameraTemplate::makeScript(io::IStream* stream) {
    // A failed write in the base ends the script here, before a camera line is added.
    if (!RotationalBundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    cameraSettingRows().write(lines, cameraSettings());
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
