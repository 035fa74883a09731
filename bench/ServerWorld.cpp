/*
 * Builds a whole server level in memory and steps it tick by tick, so that the same work can be
 * timed again. The constructor starts the engine's modules, makes templates, then objects from
 * them, and runs 30 ticks before the world counts as ready. A tick hands scripted input to the
 * soldiers and driven motors, runs four timed passes over the engine's global managers and fires
 * spent projectiles again. Placement and input come from fixed seeds and the tick count, not from
 * a clock. The world publishes itself through engine globals, so one must be destroyed before the
 * next is made.
 */
#include "bench/ServerWorld.h"

#include "anim/machine/AnimationStateMachine.h"
#include "core/Profiler.h"
#include "game/api/IGameServer.h"
#include "game/rules/Game.h"
#include "geom/api/ITerrain.h"
#include "geom/terrain/TerrainBase.h"
#include "io/api/IFileManager.h"
#include "io/api/Input.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPhysicsSystem.h"
#include "world/api/IResponsePhysics.h"
#include "world/game/projectile/ProjectileTemplate.h"
#include "world/game/soldier/GWSoldierTemplate.h"
#include "world/object/PhysicsGripFlags.h"
#include "world/physics/EngineTemplate.h"
#include "world/physics/SpringTemplate.h"
#include "world/template/BundleTemplate.h"

#include <cmath>
#include <cstring>

namespace quor::tal2::bench {

using namespace world;

namespace {

constexpr float kGround = 10.0f;  // the null terrain's
constexpr float kLevel = 2048.0f;
constexpr int kFieldSide = 100;  // quads: 20,000 triangles
constexpr float kFieldSpacing = 2.0f;
// The field is 100 * 2 = 200 units a side, so this corner puts its middle at 1024, the middle of
// the level.
const Pos3 kFieldCorner(924, kGround, 924);

}  // namespace

// The game the server runs: the base's damage and effect handling, no network. A hit goes nowhere, as
// the damage does: the base's handler only logs that it is the old one.
class ServerGame final : public quor::gw::Game, public quor::gw::IGameServer {
public:
    // References are not counted: the world's mGame owns the object, and a release by some other
    // holder must not delete it.
    int addRef() override { return 1; }
    int release() override { return 1; }
    IBase* queryInterface(unsigned int iid) override {
        // The two bases sit at different addresses in the object, so each id needs its own cast.
        // An unknown id gets null.
        if (iid == quor::gw::IID_IGameServer)
            return static_cast<quor::gw::IGameServer*>(this);
        return iid == quor::gw::IID_IGame ? static_cast<quor::gw::IGame*>(this) : nullptr;
    }
    void handleExplosion(const Pos3&, float, int, float, int, IArmor*, int, int, float, IObject*, float, bool,
        bool) override {}
    std::string getGameLevelPath() override { return "Levels/Bench/"; }
    bool changePlayerName(const std::string&) override { return false; }
    void handleChatMessage(const quor::gw::ChatMessage&) override {}
    void addTextToChatWindow(const char*) override {}
    void setTeam(quor::gw::GWPlayer*, int) override {}
    void giveDamage(IObject*, float, int, int, int, const Pos3&, int, bool, bool) override {}
    int getMaterialToGiveDamage() override { return -1; }
    void handleCollision(IObject*, IObject*, const Vec3&, const Vec3&, const Vec3&, int, int) override {}
    void handleCollisionForProjectile(IObject*, IObject*, const Vec3&, const Vec3&, const Vec3&, int, int) override {}
    void getFrameStats(int& first, int& second) const override { first = second = 0; }
};

namespace {

// Null when there is no template manager or it makes nothing. Callers cast the result to the class
// they asked for, so the class name and the cast must agree.
IObjectTemplate* makeTemplate(const char* className, const std::string& name) {
    return objectTemplateManager ? objectTemplateManager->createTemplate(std::string(className), name) : nullptr;
}

// A driven vehicle's parts take their update, children after their parent, as the driver's tick gives it.
void updateParts(ICompositeObject* first) {
    // Goes along the siblings and down into each part's children. Started at a carrier's first
    // child it reaches the motor, the motor's two wheels and the four free wheels, but not the
    // carrier's body itself.
    for (ICompositeObject* part = first; part; part = part->getSibling()) {
        part->handleUpdate(ServerWorld::kTick, 0);
        updateParts(part->getChild());
    }
}

// The cast is unchecked: the name must belong to a template that was made as a T.
template <class T>
T* templateNamed(const std::string& name) {
    return static_cast<T*>(objectTemplateManager->getTemplate(name));
}

}  // namespace

// The order matters: templates need the modules, and the soldier files must be on the disk before
// makeSoldiers loads its skeleton. Statics, vehicles and projectiles draw from mRandom in turn,
// while soldiers have generators of their own, so the soldier count does not shift where the first
// shots start.
ServerWorld::ServerWorld(int soldiers) {
    // An early return leaves mReady false. The object is still fully constructed, so the
    // destructor runs and has to cope with managers that were never made.
    if (!mTable.initModules() || !io::fileManager || !objectManager || !objectTemplateManager)
        return;
    io::fileManager->setBaseSystem(mDisk);
    auto* game = new ServerGame();
    mGame.reset(game);
    quor::gw::game = game;
    geom::setTerrainBase(nullptr);  // the flat null terrain
    geom::terrainBase->setWaterLevel(0);
    objectManager->initGrid(Vec2(0, 0), Vec2(kLevel, kLevel), 0, Vec3());
    addSoldierFiles(*mDisk);
    makeSoldierStates();
    makeLevel();
    makeVehicles();
    makeSoldiers(soldiers);
    makeProjectiles();
    // The array has no initialiser, and the settling ticks below already hand these ids to the
    // profiler.
    for (std::size_t i = 0; i < std::size(kPasses); ++i)
        mPassIds[i] = Profiler::kNoId;
    // The soldiers land and the vehicles settle on their wheels.
    for (int i = 0; i < 30; ++i)
        tick();
    // A world that was asked for soldiers and got none is not ready; with a count of 0 an empty
    // list is what was wanted.
    mReady = !mSoldiers.empty() || soldiers == 0;
}

// Objects go first, while the managers and modules they rely on still run. The global game pointer
// is cleared before the game it points to is freed, and the modules close last.
ServerWorld::~ServerWorld() {
    if (IObjectManagerForImpl* objects = getObjectManagerForImpl())
        objects->deleteAllRegisteredObjects();
    quor::anim::AnimationStateMachine::discard();
    quor::gw::game = nullptr;
    mGame.reset();
    mTable.closeModules();
}

// Each object gets a geometry of its own around a mesh that many may share; mGeometries keeps a
// reference to it for as long as the world lives.
void ServerWorld::collides(IObject* object, const SmartPtr<geom::SimpleCollisionMesh>& mesh) {
    SmartPtr<IBase> geometry(static_cast<geom::IGeometry*>(new BodyGeometry(mesh)));
    mGeometries.push_back(geometry);
    object->setComponent(geom::IID_IGeometry, geometry.get());
    object->updateFlags(OFHasCollision, 0);
    // The geometry arrives after the object's init, so a collision level cached before that must
    // not be kept.
    if (object->mResponsePhysics)
        object->mResponsePhysics->setDirtyCollisionLodCache();
}

// Null when the template is unknown or makes no object, so callers that keep the result must check
// it.
IObject* ServerWorld::place(const std::string& templateName, const Pos3& position, float heading,
    const SmartPtr<geom::SimpleCollisionMesh>& mesh) {
    IObjectTemplate* objectTemplate = objectTemplateManager->getTemplate(templateName);
    IObject* object = objectTemplate ? objectTemplate->createObject() : nullptr;
    if (!object)
        return nullptr;
    object->init();
    collides(object, mesh);
    Mat4 m = Mat4::getIdentity();
    // A turn about the vertical axis. Heading 0 leaves the identity; a quarter turn gives axis 2
    // as (1, 0, 0), so what faced +z now faces +x, the same sense of heading that refire uses.
    m.at(0) = Vec3(std::cos(heading), 0, -std::sin(heading));
    m.at(2) = Vec3(std::sin(heading), 0, std::cos(heading));
    m.at(3) = position;
    object->setAbsoluteTransformation(m);
    return object;
}

void ServerWorld::makeLevel() {
    for (const char* name : {"levelMesh", "levelStatic"})
        if (auto* t = static_cast<SimpleObjectTemplate*>(makeTemplate("SimpleObject", name)))
            t->settings().hasCollisionPhysics = true;
    // The level mesh's tree takes a while to split: every world of the run shares one.
    static const SmartPtr<geom::SimpleCollisionMesh> field = fieldMesh(kFieldSide, kFieldSpacing);
    place("levelMesh", kFieldCorner, 0, field);
    // Houses, walls, rocks and crates: a few box sizes, their origin at their foot.
    std::vector<SmartPtr<geom::SimpleCollisionMesh>> boxes;
    // These are half sizes: Vec3(4, 3, 5) is a box 8 wide, 6 high and 10 deep, raised by 3 to
    // stand on the ground.
    for (const Vec3& half : {Vec3(0.5f, 0.5f, 0.5f), Vec3(1, 1.2f, 1), Vec3(4, 3, 5), Vec3(8, 5, 6),
             Vec3(0.3f, 1.5f, 6), Vec3(2, 0.8f, 2), Vec3(12, 7, 10), Vec3(1.5f, 2, 1.5f)})
        boxes.push_back(boxMesh(half, half.y));
    for (int i = 0; i < kStatics; ++i) {
        // The margin of 30 keeps even the largest box inside the level at any heading: its corners
        // lie about 15.6 from its centre, the root of 12 * 12 + 10 * 10.
        const Pos3 at(uniform(30, kLevel - 30), kGround, uniform(30, kLevel - 30));
        place("levelStatic", at, uniform(0, 6.2831853f), boxes[std::size_t(i) % boxes.size()]);
    }
}

// Without all four templates no vehicle is made, and the world can still become ready. The
// templates are linked first, so that creating one carrier creates all its parts.
void ServerWorld::makeVehicles() {
    auto* motor = static_cast<EngineTemplate*>(makeTemplate("Engine", "benchMotor"));
    auto* wheel = static_cast<SpringTemplate*>(makeTemplate("Spring", "benchDrivenWheel"));
    auto* freeWheel = static_cast<SpringTemplate*>(makeTemplate("Spring", "benchFreeWheel"));
    auto* body = static_cast<BundleTemplate*>(makeTemplate("Bundle", "benchCarrier"));
    if (!motor || !wheel || !freeWheel || !body)
        return;
    motor->setEngineType(ETCar);
    motor->mMaxRotation = Vec3(0, 0, 1);
    motor->mAutomaticReset = true;
    motor->mAcceleration = Vec3(0, 0, 2);
    // This must be the channel that handInputs sets for the driven motors, or they would get no
    // drive.
    motor->mInputToRoll = io::PIThrottle;
    // The cast gives both pairs the same type, which a braced list in a range-for needs: the or of
    // the two flags is already an int.
    for (auto [spring, grip] :
        {std::pair{wheel, PGFRollGrip | PGFEngineGrip}, std::pair{freeWheel, int(PGFRollGrip)}}) {
        spring->settings().hasMobilePhysics = true;
        spring->setGrip(grip);
        spring->mStrength = 20;
        spring->mDamping = 3;
    }
    // Eight parts: the body, its motor, two driven rear wheels under the motor and four free ones.
    // addTemplate answers the member count: the new member is the last.
    for (float x : {-0.8f, 0.8f}) {
        const int member = motor->addTemplate("benchDrivenWheel") - 1;
        motor->setPosition(Vec3(x, -0.5f, -1.2f), member);
    }
    // The motor is added before the free wheels because the code below takes the carrier's first
    // child for the motor and that child's siblings for the wheels.
    body->setPosition(Vec3(0, 0, 0), body->addTemplate("benchMotor") - 1);
    for (float z : {0.0f, 1.2f})
        for (float x : {-0.8f, 0.8f}) {
            const int member = body->addTemplate("benchFreeWheel") - 1;
            body->setPosition(Vec3(x, -0.5f, z), member);
        }
    body->settings().hasMobilePhysics = true;
    body->settings().mass = 1000;
    body->settings().drag = 0.1f;
    const SmartPtr<geom::SimpleCollisionMesh> hull = boxMesh(Vec3(1, 0.4f, 2));
    const SmartPtr<geom::SimpleCollisionMesh> tyre = boxMesh(Vec3(0.3f, 0.3f, 0.3f));
    for (int i = 0; i < kVehicles; ++i) {
        // The wheels hang 0.5 below the body and reach 0.3 further down, so they start 1.2 - 0.8 =
        // 0.4 above the ground and drop during the settling ticks.
        const Pos3 at(uniform(700, 1350), kGround + 1.2f, uniform(700, 1350));
        IObject* vehicle = place("benchCarrier", at, uniform(0, 6.2831853f), hull);
        if (!vehicle)
            continue;
        IObject* engine = vehicle->getChild();
        // Two chains hold the wheels: the motor's children are the driven pair, its siblings the
        // four free ones. The motor itself gets no geometry.
        for (ICompositeObject* first : {engine ? engine->getChild() : nullptr, engine ? engine->getSibling() : nullptr})
            for (ICompositeObject* part = first; part; part = part->getSibling())
                collides(part, tyre);
        // Even numbers drive, which makes 15 of the 30. The others are stored with a null motor,
        // and handInputs passes them over.
        const bool driving = i % 2 == 0 && engine;
        if (driving) {
            engine->handleMessage(TemplateMessage(4), nullptr);  // a driver got in
            vehicle->getPhysicsNode()->setIsAwake();
        }
        mVehicles.push_back({vehicle, driving ? engine : nullptr});
    }
}

namespace {

// The field's height is asked for in its own coordinates, so x = 1024 becomes 100. With onTheMesh
// set, the point must lie over the field.
float groundAt(float x, float z, bool onTheMesh) {
    return onTheMesh ? kGround + fieldHeight(x - float(kFieldCorner.x), z - float(kFieldCorner.z)) : kGround;
}

// A point on the ground where the soldiers fight: on the level mesh, or among the statics and vehicles.
Pos3 fightingGround(std::mt19937& random, bool onTheMesh) {
    // Soldiers spread up to 6 from the point returned here, so 10 to 190 on a field 200 wide keeps
    // them at least 4 from its edge.
    std::uniform_real_distribution<float> mesh(10, 190), open(700, 1340);
    const float x = onTheMesh ? float(kFieldCorner.x) + mesh(random) : open(random);
    const float z = onTheMesh ? float(kFieldCorner.z) + mesh(random) : open(random);
    return Pos3(x, groundAt(x, z, onTheMesh), z);
}

}  // namespace

void ServerWorld::makeSoldiers(int count) {
    auto* soldierTemplate = static_cast<GWSoldierTemplate*>(makeTemplate("GWSoldier", "benchSoldier"));
    if (!soldierTemplate)
        return;
    soldierTemplate->createSkeleton(io::GamePath::confine("Objects/soldier.ske").value());
    SimpleObjectSettings& s = soldierTemplate->settings();
    s.hasMobilePhysics = true;
    s.hasCollisionPhysics = true;
    s.mass = 80;
    s.drag = 2;
    const SmartPtr<geom::SimpleCollisionMesh> box = boxMesh(Vec3(0.3f, 0.9f, 0.3f), 0.9f);
    // Squads of eight a few metres apart, every other one on the level mesh; a squad stands where it stands
    // whatever the count.
    for (int squad = 0; squad * 8 < count; ++squad) {
        // Seeding by squad number makes the first 16 soldiers of a run with 64 start exactly where
        // those of a run with 16 do.
        std::mt19937 squadRandom(unsigned(squad) + 1);
        const bool onTheMesh = squad % 2 != 0;
        const Pos3 centre = fightingGround(squadRandom, onTheMesh);
        std::uniform_real_distribution<float> spread(-6, 6), heading(0, 6.2831853f);
        // The last squad may be short: a count of 20 gives squads of 8, 8 and 4.
        for (int i = squad * 8; i < count && i < squad * 8 + 8; ++i) {
            const float x = float(centre.x) + spread(squadRandom), z = float(centre.z) + spread(squadRandom);
            // Starting 0.3 above the ground keeps the box from beginning inside the mesh; the
            // settling ticks let the soldier land.
            const Pos3 at(x, groundAt(x, z, onTheMesh) + 0.3f, z);
            if (auto* soldier = static_cast<GWSoldier*>(place("benchSoldier", at, heading(squadRandom), box)))
                mSoldiers.push_back(soldier);
        }
    }
}

void ServerWorld::makeProjectiles() {
    for (const char* name : {"benchBullet", "benchShell"}) {
        auto* t = static_cast<ProjectileTemplate*>(makeTemplate("Projectile", name));
        if (!t)
            return;
        // They live on and are fired again by refire, so that 200 fly in every tick.
        t->projectileSettings().timeToLive = RandomDistribution{CRD_UNIFORM, 1.0e9f, 0.0f, false, {}};
        t->projectileSettings().dieAfterColl = false;
        t->projectileSettings().detonateOnWaterCollision = false;
    }
    for (int i = 0; i < kProjectiles; ++i) {
        auto* t = templateNamed<ProjectileTemplate>(i % 2 ? "benchShell" : "benchBullet");
        auto* projectile = static_cast<Projectile*>(t->createObject());
        if (!projectile)
            continue;
        projectile->init();
        projectile->activate();
        // Odd numbers are shells at 900, even ones bullets at 300, a hundred of each. The shot is
        // stored first because refire reads its speed.
        mShots.push_back({projectile, i % 2 ? 900.0f : 300.0f});
        // A new projectile has not been aimed yet, so the first shot is forced whatever its
        // position and speed.
        refire(mShots.back(), true);
    }
}

void ServerWorld::refire(Shot& shot, bool always) {
    IObject* projectile = shot.projectile;
    IPhysicsNode* node = projectile->getPhysicsNode();
    if (!node)
        return;
    const Pos3 at = projectile->getAbsolutePosition();
    const float speedSqr = node->getPositionalSpeed().getMagnitudeSqr();
    // Squares are compared to save a root: 0.25 of the squared speed is half the speed, so a
    // bullet fired at 300 is fired again once it is no faster than 150.
    const bool flying = at.x > 0 && at.x < kLevel && at.z > 0 && at.z < kLevel && at.y > kGround - 1 &&
                        speedSqr > 0.25f * shot.speed * shot.speed;
    if (flying && !always)
        return;
    // From shoulder height where the soldiers fight, whether or not any are there (so that the level's own
    // load is the same for every count), level or slightly down, any heading.
    Pos3 muzzle = fightingGround(mRandom, mRandom() % 2 != 0);
    muzzle.y += 1.5f;
    const float heading = uniform(0, 6.2831853f), pitch = uniform(-0.03f, 0.0f);
    // The vector has length 1 for any heading and pitch, so multiplying it by shot.speed gives
    // exactly the speed that the test above compares with.
    const Vec3 direction(std::sin(heading) * std::cos(pitch), std::sin(pitch), std::cos(heading) * std::cos(pitch));
    projectile->setAbsolutePosition(Pos3(Vec3(muzzle) + direction * 1.0f));
    node->setPositionalSpeed(direction * shot.speed);
    // A shot that came to rest may have a sleeping node, which has to be woken to fly again.
    node->setIsAwake();
}

void ServerWorld::handInputs() {
    const int t = mTickCount;
    for (std::size_t i = 0; i < mSoldiers.size(); ++i) {
        io::PlayerInput input;
        // A channel is marked as mapped along with its value. Each soldier gets a fresh input, so
        // nothing carries over from the one before.
        auto set = [&input](int channel, float value) {
            input.setInputIsMapped(channel, true);
            input.setInput(channel, value);
        };
        // The script repeats every 240 ticks, 8 seconds, and each soldier is 37 ticks ahead of the
        // one before, so they don't all jump at once. Soldier 2 at tick 30 is in phase 104:
        // running, not yet strafing.
        const int phase = (t + int(i) * 37) % 240;
        set(io::PIThrottle, phase < 200 ? 1.0f : 0.0f);                       // runs, and stands a while
        set(io::PIYaw, phase >= 120 && phase < 150 ? 1.0f : 0.0f);            // strafes
        set(io::PIMouseLookX, 0.3f * std::sin(0.05f * float(t) + float(i)));  // turns
        set(io::PIAction, phase == 60 ? 1.0f : 0.0f);                         // jumps
        mSoldiers[i]->handlePlayerInput(nullptr, input, kTick);
    }
    io::PlayerInput throttle;
    throttle.setInputIsMapped(io::PIThrottle, true);
    throttle.setInput(io::PIThrottle, 1.0f);
    for (const Driven& vehicle : mVehicles)
        if (vehicle.motor) {
            // The motor takes its input before its parts update, so the update already works with
            // this tick's throttle.
            vehicle.motor->handlePlayerInput(nullptr, throttle, kTick);
            updateParts(vehicle.object->getChild());
        }
}

// The global timer spans the whole tick, but the reset between the passes and the refiring at the
// end lie outside the four pass timers, so the passes' shares need not add up to 1.
void ServerWorld::tick() {
    Profiler* p = profiler;
    if (p)
        p->startGlobalTimer();
    // One index picks both the timer's id and its name, so the numbers below must follow kPasses.
    // Without a profiler the work still runs, only untimed.
    auto timed = [this, p](std::size_t pass, auto&& run) {
        if (p)
            p->startTimer(mPassIds[pass], kPasses[pass]);
        run();
        if (p)
            p->stopTimer(mPassIds[pass]);
    };
    timed(0, [this] {
        handInputs();
        objectManager->updateObjects(kTick, UpdateFreqencyType(0), 3);
    });
    timed(1, [] { physicsNodeManager->update(kTick, 0, nullptr); });
    responsePhysicsManager->resetCachedCollisionObjects();
    timed(2, [] { objectManager->updateObjectsInGrid(); });
    timed(3, [] {
        responsePhysicsManager->reset();
        responsePhysicsManager->update(kTick, nullptr);
        responsePhysicsManager->resetCachedCollisionObjects();
    });
    // Spent shots are replaced after the last pass, so the next tick starts with them in flight.
    for (Shot& shot : mShots)
        refire(shot, false);
    // The settling ticks count too, so the first measured tick gets the input script at t = 30.
    ++mTickCount;
    if (p)
        p->stopGlobalTimer();
}

// Called after construction, this keeps the settling ticks out of the shares, and it also switches
// the profiler on.
void ServerWorld::clearTimers() {
    if (profiler) {
        profiler->setEnable(true);
        profiler->clearTimers();
    }
}

namespace {

// Hashes the raw bytes of six floats, so a difference in the last bit of a position or speed
// changes the result. An object without a physics node counts as having speed 0.
void hashObject(std::uint64_t& hash, IObject* object) {
    float values[6] = {};
    const Pos3 at = object->getAbsolutePosition();
    for (int i = 0; i < 3; ++i)
        values[i] = float(at[i]);
    if (IPhysicsNode* node = object->getPhysicsNode())
        for (int i = 0; i < 3; ++i)
            values[3 + i] = node->getPositionalSpeed()[i];
    unsigned char bytes[sizeof values];
    std::memcpy(bytes, values, sizeof values);
    for (unsigned char b : bytes)
        hash = (hash ^ b) * 1099511628211ull;
}

void hashTree(std::uint64_t& hash, ICompositeObject* first) {
    for (ICompositeObject* part = first; part; part = part->getSibling()) {
        hashObject(hash, part);
        hashTree(hash, part->getChild());
    }
}

}  // namespace

// The order of the three lists is part of the result, so only worlds with the same soldier count
// and number of ticks can be compared.
std::uint32_t ServerWorld::stateHash() const {
    std::uint64_t hash = 14695981039346656037ull;
    for (GWSoldier* soldier : mSoldiers)
        hashObject(hash, soldier);
    for (const Driven& vehicle : mVehicles) {
        hashObject(hash, vehicle.object);
        // Starts at the children, as hashTree would also follow the siblings of whatever it is
        // given.
        hashTree(hash, vehicle.object->getChild());
    }
    for (const Shot& shot : mShots)
        hashObject(hash, shot.projectile);
    // Folds the upper half into the lower. The benchmark stores the result in a counter, a double,
    // which holds any 32-bit value exactly but not every 64-bit one.
    return std::uint32_t(hash ^ (hash >> 32));
}

// With 3 ms under the timer and 12 ms in all the answer is 0.25. It is 0 without a profiler, for a
// name with no timer, and before any time has been measured, which also avoids dividing by zero.
double ServerWorld::share(const char* timer) const {
    if (!profiler)
        return 0;
    const unsigned id = profiler->getIdFromName(timer);
    const Profiler::Timer& root = profiler->rootTimer();
    Profiler::Timer* node =
        id == Profiler::kNoId ? nullptr : profiler->findTimer(const_cast<Profiler::Timer*>(&root), id);
    return node && root.totalTime ? double(node->totalTime) / double(root.totalTime) : 0.0;
}

}  // namespace quor::tal2::bench
