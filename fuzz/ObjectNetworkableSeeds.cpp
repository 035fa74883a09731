// Seeds of the object networkable kinds' targets: the golden encodings the tests pin
// (tests/support/GoldenNetworkableUpdates.h), and the updates a server's objects write (the objects of
// fuzz/ObjectNetworkables.h, changed step by step) as ghost updates, full updates with every group and each
// group alone, and updates against a baseline.
#include "fuzz/NetSeeds.h"
#include "fuzz/ObjectNetworkables.h"

#include "game/api/IArmor.h"
#include "io/net/BitStream.h"
#include "tests/support/GoldenNetworkableUpdates.h"
#include "world/game/objective/TimerObjective.h"
#include "world/game/projectile/Projectile.h"
#include "world/physics/Engine.h"
#include "world/physics/PhysicsEngine.h"
#include "world/physics/PhysicsSpring.h"
#include "world/template/RotationalBundle.h"

namespace tarvos::fuzz {

namespace {

using namespace quor::tal2;
using namespace quor::tal2::world;

void changeSimpleObject(SimpleObject& o, float k) {
    o.setAbsolutePosition(Pos3(k, 2, -3 * k));
    if (IPhysicsNode* node = o.getPhysicsNode()) {
        node->setPositionalSpeed(Vec3(k, 0, 1));
        node->setRotationalSpeed(Vec3(0, 0.5f * k, 0));
        node->setPositionalFriction(Vec3(0, 0, 0.1f * k));
        node->setSleepiness(static_cast<int>(k) % 2 ? 0 : 50);
    }
    if (auto* armor = static_cast<IArmor*>(o.queryComponent(IID_IArmor, IID_IArmor)))
        armor->setHitPoints(57.0f - k);
    o.mSpawnTeam = static_cast<signed char>(static_cast<int>(k) % 3);
}

void changeProjectile(Projectile& p, float k) {
    const int step = static_cast<int>(k);
    p.setAbsolutePosition(Pos3(1 + k, 2, 3));
    if (step % 3 == 0) {
        p.resetProjectile();
        p.activate();
        p.mOwnerPlayerId = 261;
        p.mOwnerTeam = 2;
        p.mFirePosition = Pos3(1, 2, 3);
    } else if (step % 3 == 2) {
        p.detonate();
    }
}

void changeBundle(RotationalBundle& b, float k) {
    b.mRotation = Vec3(k == 0 ? 400 : 10 * k, -5 * k, k);
    b.mRotationSpeed = Vec3(k, 0.0004f, 5);
    b.mExcessInput.x = 20 * k;
}

void changeEngine(Engine& e, float k) {
    e.setActive(static_cast<int>(k) % 2 == 1);
    e.mRotation = Vec3(-k, 0, 0.5f * k);
    e.mRotationSpeed.z = 0.3f * k;
    if (auto* node = dynamic_cast<PhysicsEngine*>(e.getPhysicsNode())) {
        node->setGear(static_cast<int>(k));
        node->setRpm(0.2f * k);
        node->setSteering(-0.1f * k);
        node->setFeedback(0.05f * k);
        node->setBraking(k > 1);
    }
}

// The object of the kind in its state of step k.
void change(IObject* object, float k) {
    if (auto* objective = dynamic_cast<TimerObjective*>(object)) {
        objective->setAbsolutePosition(Pos3(4, 5, 6 + k));
        objective->evaluate(25.0f);
    } else if (auto* engine = dynamic_cast<Engine*>(object)) {
        changeEngine(*engine, k);
    } else if (auto* bundle = dynamic_cast<RotationalBundle*>(object)) {
        changeBundle(*bundle, k);
    } else if (auto* projectile = dynamic_cast<Projectile*>(object)) {
        changeProjectile(*projectile, k);
    } else if (auto* simple = dynamic_cast<SimpleObject*>(object); simple && !simple->getParent()) {
        changeSimpleObject(*simple, k);
    } else {
        object->setRelativePosition(Vec3(0.1f * k, -0.3f, 1));
        if (auto* spring = dynamic_cast<PhysicsSpring*>(object->getPhysicsNode()))
            spring->setDisplacement(Vec3(0, 0.05f * k, 0));
    }
}

// The server's updates after each step, with the masks, as an input of the mode.
std::string updates(const std::string& kind, ClientMode mode, int steps, const std::vector<unsigned int>& masks) {
    IObject* server = ObjectNetworkables::get().make(kind, ClientMode(1));
    INetworkable& networkable = *server->mNetworkable;
    io::BitStream stream(4096);
    BaseLineData baseline;
    for (int step = 0; step < steps; ++step) {
        change(server, static_cast<float>(step));
        unsigned int ignored = 0;
        networkable.updateStateMask(&ignored);
        for (unsigned int mask : masks) {
            if (mode.baseline()) {
                baseline.mFillCount = 0;
                networkable.getBaseLine(baseline);
                baseline.mFillCount = 0;
            }
            networkable.getNetUpdate(stream, mode.baseline() ? &baseline : nullptr, mask, 2, mode.fullPrecision());
        }
    }
    ObjectNetworkables::remove(server);
    return std::string(1, static_cast<char>(mode.byte)) +
           std::string(reinterpret_cast<const char*>(stream.getBuffer()), stream.getByteSize());
}

// The tests' golden encodings of the kind, read by a linear client (the fuzz targets' objects are the
// tests' kinds: an armoured mobile object of 100 hit points, a scout camera's projectile, a bundle on three
// axes, an engine of four gears).
std::vector<std::string> goldenUpdates(const std::string& kind) {
    namespace golden = tarvos::test::golden;
    std::vector<std::string> texts;
    if (kind == "simple_object")
        texts = {golden::simpleObjectGhost()};
    else if (kind == "projectile")
        texts = {golden::flyingProjectile(true), golden::flyingProjectile(false)};
    else if (kind == "rotational_bundle")
        texts = {golden::clampedBundle()};
    else if (kind == "engine")
        texts = {golden::idleEngine(0) + golden::idleEngine(1)};
    else if (kind == "objective")
        texts = {golden::halfCompleteObjective(true) + golden::halfCompleteObjective(false)};
    std::vector<std::string> seeds;
    for (const std::string& bits : texts) {
        io::BitStream stream(4096);
        tarvos::test::writeBitText(stream, bits);
        seeds.push_back(std::string(1, static_cast<char>(ClientMode(1).byte)) +
                        std::string(reinterpret_cast<const char*>(stream.getBuffer()), stream.getByteSize()));
    }
    return seeds;
}

}  // namespace

std::vector<std::string> objectNetworkableSeeds(const std::string& kind) {
    IObject* probe = ObjectNetworkables::get().make(kind, ClientMode(1));
    const unsigned int ghost = probe->mNetworkable->getGhostStateMask();
    ObjectNetworkables::remove(probe);
    std::vector<unsigned int> each{0xFFFFFFFF};
    for (int bit = 0; bit < 11; ++bit)
        each.push_back(1u << bit);
    std::vector<std::string> seeds = goldenUpdates(kind);
    seeds.push_back(updates(kind, ClientMode(1), 3, {ghost}));
    seeds.push_back(updates(kind, ClientMode(1 | 8 | 16), 2, each));
    seeds.push_back(updates(kind, ClientMode(3 | 4), 3, {0xFFFFFFFF}));
    seeds.push_back(updates(kind, ClientMode(2 | 8 | 32), 3, {0xFFFFFFFF}));
    seeds.push_back(updates(kind, ClientMode(0), 1, {0}));
    return seeds;
}

}  // namespace tarvos::fuzz
