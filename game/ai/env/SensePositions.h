#pragma once
// The points of an object that a bot's senses aim at: a random point of its collision meshes or one of a
// soldier's body points; and the first geometry of an object's tree.
#include "core/Vector.h"

#include <vector>

namespace quor::tal2::geom {
class IGeometry;
}
namespace quor::tal2::world {
class IObject;
}

namespace quor::gw::ai {

class IAIObject;

class SensePositions {
public:
    using Pos3 = quor::tal2::Pos3;
    using Vec3 = quor::tal2::Vec3;

    void pickRandomSensePosition(Pos3& position, Vec3& local, IAIObject* object);
    bool pickSoldierRandomSensePosition(Pos3& position, Vec3& local, IAIObject* object, unsigned int& index);
    bool getSoldierSensePosition(Pos3& position, Vec3& local, IAIObject* object, unsigned int index);
    static quor::tal2::geom::IGeometry* getFirstGeometry(quor::tal2::world::IObject* object);

private:
    std::vector<quor::tal2::world::IObject*> mScratchObjects;
};

}  // namespace quor::gw::ai
