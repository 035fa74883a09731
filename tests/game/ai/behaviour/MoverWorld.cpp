/*
 * Assembles the moving objects that avoidance tests run against and answers the environment's
 * questions about them. mover() builds a body, physics node, box geometry and AI object, enters
 * the shape in world.shapes and the handle in one circle grid, and stores the whole in mMade. The
 * accessors lead a handle through its record to the AI object and search mMade for that object.
 * The destructor undoes the entries and component pointers that would otherwise outlast the
 * fixture.
 */
#include "tests/game/ai/behaviour/MoverWorld.h"

#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/AIObjectPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "world/api/IObjectManager.h"

namespace tarvos::test {

using namespace quor::gw::ai;

namespace {

struct MassTemplate : FakePhysicalTemplate {
    float getMass() const override { return mass; }
    float mass = 0.0f;
};

}  // namespace

void CircleGrid::getInformationWithinCircle(const Vec2& centre, float radius, Handles& out,
    IAIInformationGridPredicate* filter) {
    radii.push_back(radius);
    for (unsigned int handle : handles) {
        Information* record = lookUpInformation(handle);
        // A handle whose record is gone stays in the grid and is passed over.
        if (!record)
            continue;
        const Pos3& at = record->getPosition();
        const float dx = at.x - centre.x, dz = at.z - centre.y;
        // Squared lengths are compared and the rim counts: an offset of (3, 4) gives 25, which is
        // within a radius of 5. The filter is asked after the distance test, so it sees no record
        // outside the circle.
        if (dx * dx + dz * dz <= radius * radius && (!filter || filter->predicate(record)))
            out.push_back(handle);
    }
}

bool BoxAndLevelPathfinding::getBox(int vehicle, const Pos2& at, Pos2& boxLow, Pos2& boxHigh, Pos2& centre) {
    vehicles.push_back(vehicle);
    if (!answers)
        return false;
    boxLow = low;
    boxHigh = high;
    centre = at;
    return true;
}

quor::tal2::geom::IGeometry* MoverWorld::Environment::getFirstGeometry(quor::tal2::world::IObject* object) {
    auto found = shapes.find(object);
    return found == shapes.end() ? nullptr : found->second;
}

MoverWorld::MoverWorld() : mWorldSlot(aiEnvironment, &world) {
    settings.maxNBots = 4;
    mobileKind->setMaxSpeed(10.0f);
    mobileKind->setAvoidCollisionLookAhead(5.0f);
    mobileKind->setVehicleNumber(2);
}

MoverWorld::~MoverWorld() {
    // The spawner map belongs to the global object manager and points to bodies of this fixture,
    // so its entries go first.
    for (int id : mSpawners)
        quor::tal2::world::objectManager->getObjectSpawnerMap().erase(static_cast<unsigned int>(id));
    for (Made& made : mMade) {
        if (made.seat)
            made.seat->setComponent(IID_IAIObject, nullptr);
        // The nodes are owned by mMade, which is destroyed after this body has run; a body that
        // lives on in the object manager must not keep pointers to them.
        made.body->setComponent(IID_IAIObject, nullptr);
        made.body->setComponent(quor::tal2::world::IID_IPhysicsNode, nullptr);
        // A tree with a seat is registered with the world's object manager, which deletes it.
        if (!made.seat)
            made.body->release();
    }
}

unsigned int MoverWorld::mover(const Setup& setup) {
    Made made{nullptr, new Body(makeTemplate("vehicle")), std::make_unique<FakePhysicsNode>(),
        quor::tal2::SmartPtr<FakeGeometry>(new FakeGeometry())};
    // The heading is brought to length 1, so it must not be zero.
    const Vec2 f = setup.facing * (1.0f / setup.facing.getMagnitude());
    quor::tal2::Mat4 m = quor::tal2::Mat4::getIdentity();
    // Rows are right, up, forward and position. A facing of (0, 1) gives the identity's axes; (1,
    // 0) gives right (0, 0, -1) and forward (1, 0, 0).
    m.at(0) = Vec3(f.y, 0.0f, -f.x);
    m.at(1) = Vec3(0.0f, 1.0f, 0.0f);
    m.at(2) = Vec3(f.x, 0.0f, f.y);
    m.at(3) = Vec3(setup.at);
    made.body->setAbsoluteTransformation(m);
    made.body->holding = setup.spawnerHolding != 0;
    made.body->spawnerId = setup.spawnerHolding;
    made.node->setPositionalSpeed(setup.velocity);
    made.body->setComponent(quor::tal2::world::IID_IPhysicsNode, made.node->asBase());
    made.shape->box.mMin = setup.low;
    made.shape->box.mMax = setup.high;
    world.shapes[made.body] = made.shape.get();

    if (setup.seat) {
        made.seat = new Body(makeTemplate("seat"));
        made.body->addChild(made.seat);
        FakeAITemplate& seatKind = make<FakeAITemplate>();
        seatKind.secondary = true;
        seatKind.allowedTimeDiff = 5.0f;
        seatKind.degeneration = 0.0f;
        if (setup.seatMoves)
            seatKind.plugInMask = 1u << AIOFMobile;
        AIObject* seatAI = aiObject(seatKind, made.seat, setup.side);
        if (setup.seatMoves)
            seatAI->addPlugIn(new AIObjectMobile(seatAI, mobileKind.get()));
        made.seatAI = seatAI;
    }
    FakeAITemplate& kind = make<FakeAITemplate>();
    kind.types = static_cast<int>(setup.types);
    kind.allowedTimeDiff = 5.0f;
    kind.degeneration = 0.0f;
    // The mask gets one bit per part named; the loop further down attaches plug-ins for the
    // physical, mobile and control-info parts, and another number sets its bit alone.
    for (int part : setup.parts)
        kind.plugInMask |= 1u << part;
    made.ai = aiObject(kind, made.body, setup.side);
    for (int part : setup.parts) {
        if (part == AIOFPhysical) {
            auto& body = make<MassTemplate>();
            body.mass = setup.mass;
            body.radius = setup.radius;
            made.ai->addPlugIn(new AIObjectPhysical(made.ai, &body));
        } else if (part == AIOFMobile) {
            made.ai->addPlugIn(new AIObjectMobile(made.ai, mobileKind.get()));
        } else if (part == AIOFControlInfo) {
            made.ai->addPlugIn(new AIObjectControlInfo(made.ai, controlKind.get()));
        }
    }
    made.ai->init();
    // Made once the vehicle is its primary, so that its record takes the vehicle's physical view.
    if (made.seatAI)
        made.seatHandle = made.seatAI->getInformation(setup.side);
    const unsigned int handle = made.ai->getInformation(setup.side);
    // The handle is taken out of every grid before it goes into one: circles[0][0] when shared,
    // otherwise circles[side][1], so a side must be 0 to 2.
    for (auto& side : world.circles)
        for (CircleGrid& grid : side)
            grid.handles.erase(handle);
    world.circles[setup.shared ? 0 : setup.side][setup.shared ? 0 : 1].handles.insert(handle);
    mMade.push_back(std::move(made));
    return handle;
}

AIObject* MoverWorld::aiOf(unsigned int handle) { return record(handle)->getObject(); }

MoverWorld::Body* MoverWorld::bodyOf(unsigned int handle) {
    // Objects are compared, not handles; a seat's handle leads to the seat's own object and finds
    // nothing here.
    for (Made& made : mMade)
        if (made.ai == aiOf(handle))
            return made.body;
    return nullptr;
}

void MoverWorld::drive(unsigned int handle, const Vec3& velocity) {
    for (Made& made : mMade)
        if (made.ai == aiOf(handle))
            made.node->setPositionalSpeed(velocity);
}

unsigned int MoverWorld::seatOf(unsigned int handle) {
    for (Made& made : mMade)
        if (made.ai == aiOf(handle))
            return made.seatHandle;
    return 0xFFFFFFFFu;
}

void MoverWorld::ownSpawns(int spawnerId) {
    // Call own() first: the entry is the body of the bot's equipment. The id is kept for the
    // destructor to erase.
    quor::tal2::world::objectManager->getObjectSpawnerMap()[static_cast<unsigned int>(spawnerId)] =
        bodyOf(bot.equipment);
    mSpawners.push_back(spawnerId);
}

}  // namespace tarvos::test
