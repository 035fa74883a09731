// The tank's meshes: a hull, its road wheels, a turret and the gun's barrel, each a box that collides with its
// corners, sized so that the hull rides on its wheels and the barrel reaches past the hull's front.
#include "tools/demo/DemoParts.h"

namespace quor::tal2::tool {

namespace {

struct TankBox {
    const char* name;
    Vec3 half;
    Vec3 centre;
};

// Armour (material 3) all over; the barrel runs forward from the turret's face along +z.
const TankBox kTankBoxes[] = {
    {"demo_tank_hull", {2.2f, 0.5f, 3.0f}, {0, 0.9f, 0}},
    {"demo_tank_wheel", {0.2f, 0.4f, 0.4f}, {0, 0, 0}},
    {"demo_tank_turret", {1.0f, 0.4f, 1.2f}, {0, 0.4f, 0}},
    {"demo_tank_barrel", {0.1f, 0.1f, 1.5f}, {0, 0, 1.5f}},
};

}  // namespace

bool DemoParts::addTankMeshes() {
    bool added = true;
    for (const TankBox& box : kTankBoxes)
        added = added && add(kMeshArchive, std::string("standardMesh/") + box.name + ".sm",
                             demoBoxMeshBytes(box.name, box.half, box.centre, 3));
    return added;
}

}  // namespace quor::tal2::tool
