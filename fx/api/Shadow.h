#pragma once
// One slot of the projected object shadows: its own orthographic view and texture, the object holding it, and
// the handles of the terrain pieces under it, which the terrain fills and later draws.
#include "core/SmartPtr.h"
#include "core/Vector.h"
#include "rend/api/IRenderView.h"
#include "rend/api/ITexture2D.h"

#include <cstdint>
#include <vector>

namespace quor::tal2::geom {
class IGeometry;
}
namespace quor::tal2::world {
class IObject;
class SimpleObject;
}

namespace quor::tal2::fx {

class Shadow {
public:
    // A pair drawn into the slot's texture; neither is counted.
    struct ShadowObject {
        world::IObject* mObject = nullptr;
        geom::IGeometry* mGeometry = nullptr;
    };

    SmartPtr<rend::IRenderView> mView;
    SmartPtr<rend::ITexture2D> mTexture;
    // No reference held: the object manager owns it, the slot knows it by mObjectId.
    world::IObject* mObject = nullptr;
    // The same object when it has a fade byte, else null: its kind is looked at once, not in every frame.
    const world::SimpleObject* mFadeSource = nullptr;
    // 255 on the ground, 0 at 10 units above it.
    std::uint8_t mIntensity = 0;
    // 0: the slot is free.
    std::uint32_t mObjectId = 0;
    std::int32_t mLastUsedFrame = 0;
    // Half the width of the shadow square.
    float mRadius = 0;
    Vec3 mLastPosition{0, 0, 0};
    bool mActive = false;
    bool mAnimated = false;
    bool mDirty = false;
    std::vector<std::uintptr_t> mCells;
    std::vector<ShadowObject> mCasters;
};

}  // namespace quor::tal2::fx
