#include "world/template/CameraTemplate.h"

#include "world/template/Camera.h"
#include "world/object/ScriptText.h"

namespace quor::tal2::world {

IBase* CameraTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<CameraTemplate>(iid, outer);
}

IObjectTemplate* CameraTemplate::queryImplementation(unsigned int templateClassId) {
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

bool CameraTemplate::makeScript(io::IStream* stream) {
    if (!RotationalBundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    auto line = [&](bool written, const char* command, const auto& value) { lines.addIf(written, command, value); };
    line(mHasTarget, "setHasTarget", 1);
    line(mToggleMouseLook, "toggleMouseLook", 1);
    line(mCameraId != 0, "CameraId", mCameraId);
    line(mPcoId != -1, "pcoId", mPcoId);
    line(!mCVMInside, "CVMInside", 0);
    line(!mCVMChase, "CVMChase", 0);
    line(!mCVMFrontChase, "CVMFrontChase", 0);
    // The fly-by switch is on by default, and its line has always been written.
    line(true, "CVMFlyBy", mCVMFlyBy);
    line(mCVMTrace, "CVMTrace", 1);
    line(mCVMExternTrace, "CVMExternTrace", 1);
    line(mOutsideHudOffset.x != 0.0f || mOutsideHudOffset.y != 0.0f || mOutsideHudOffset.z != 0.0f,
        "OutsideHudOffset", mOutsideHudOffset);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
