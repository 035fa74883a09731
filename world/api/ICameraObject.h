#pragma once
// The camera interface of the world: the object a player sees the world from. Vehicles' and soldiers'
// cameras and the free camera answer it; players and the renderer drive it through it.
#include "core/IBase.h"
#include "core/Matrix4.h"

namespace quor::tal2::rend {
class IRenderView;
}

namespace quor::tal2::world {

class IObject;

inline constexpr unsigned int IID_ICameraObject = 50023;

// 0 is taken as CVMInside.
enum CameraViewMode : int {
    CVMInside = 3,
    CVMChase = 12,
    CVMFrontChase = 13,
    CVMFlyBy = 14,
    CVMTrace = 16,
    CVMExternTrace = 17,
};

class ICameraObject : public IBase {
public:
    static constexpr unsigned int IID = IID_ICameraObject;

    // The view transformation after a frame of the step (0: the last one again).
    virtual bool getTransformation(float timeStep, Mat4& transformation) = 0;
    // False, and no change, for a mode the camera does not allow.
    virtual bool setViewMode(CameraViewMode mode, IObject* object, bool useOutsideHudOffset) = 0;
    virtual CameraViewMode getViewMode() = 0;
    virtual bool getUseOutsideHudOffset() = 0;
    virtual void setUseOutsideHudOffset(bool use) = 0;
    virtual bool isActive() = 0;
    virtual void setIsActive(bool active) = 0;
    virtual int getCameraId() = 0;
    // Back to the mode before the last change; what setViewMode answered.
    virtual bool prevViewMode() = 0;
    // The object the trace views look at (the killer's vehicle after a death).
    virtual void setTraceObjectId(unsigned int id) = 0;
    virtual unsigned int getTraceObjectId() = 0;
    // The outside place the extern-trace view looks from.
    virtual void setExternCameraTrans(Mat4 transformation) = 0;
    virtual Mat4* getExternCameraTrans() = 0;
    virtual bool getToggleMouseLook() = 0;
    virtual void applyShakeAnimation(int state) = 0;
    // Gives the view the field of view of the vehicle, and takes it back again.
    virtual void setVehicleFOV(rend::IRenderView* view) = 0;
    // Shows the view from the transformation for the time (extern trace), then returns to the inside.
    virtual void setTemporaryTransformation(const Mat4& transformation, float time) = 0;

protected:
    ~ICameraObject() = default;
};

}  // namespace quor::tal2::world
