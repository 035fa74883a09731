#pragma once
// One projected object shadow as the terrain meets it: the object casting it, its half extent, and the
// handles of the terrain pieces under it, which the terrain fills and later draws.
#include <cstdint>
#include <vector>

namespace quor::tal2::world {
class ICompositeObject;
}

namespace quor::tal2::fx {

class Shadow {
public:
    world::ICompositeObject* mObject = nullptr;
    float mHalfExtent = 0;
    std::vector<std::uintptr_t> mCells;
};

}  // namespace quor::tal2::fx
