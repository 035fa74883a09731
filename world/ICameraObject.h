#pragma once
// The camera of a vehicle or soldier, as far as simple objects ask it.
#include "core/IBase.h"

namespace quor::tal2::world {

inline constexpr unsigned int IID_ICameraObject = 50023;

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
    virtual CameraViewMode getViewMode() = 0;

protected:
    ~ICameraObject() = default;
};

}  // namespace quor::tal2::world
