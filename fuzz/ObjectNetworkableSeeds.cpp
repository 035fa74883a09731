// Seeds of the object networkable kinds' targets: the golden encodings the tests pin
// (tests/support/GoldenNetworkableUpdates.h), and the updates a server's objects write (the objects of
// fuzz/ObjectNetworkables.h, changed step by step) as ghost updates, full updates with every group and each
// group alone, and updates against a baseline.
#include "fuzz/NetSeeds.h"
#include "fuzz/ObjectNetworkables.h"

#include "game/api/IArmor.h"
#include "io/net/BitStream.h"
#include "tests/support/GoldenNetworkableUpdates.h"
#include "world/game/controlpoint/ControlPoint.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/item/Item.h"
#include "world/game/kit/ActiveKitPart.h"
#include "world/game/objective/TimerObjective.h"
#include "world/game/projectile/Projectile.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/physics/Engine.h"
#include "world/physics/PhysicsEngine.h"
#include "world/physics/PhysicsSpring.h"
#include "world/template/FreeCamera.h"
#include "world/template/RotationalBundle.h"

#include <utility>

namespace tarvos::fuzz {

namespace {

using namespace quor::tal2;
using namespace quor::tal2::world;

// Over the three steps the seeds use, hit points go 57, 56, 55 and the spawn team 0, 1, 2, while
// sleepiness alternates between 50 at even steps and 0 at odd ones. Each step therefore differs
// from the last in several fields. An object without a physics node or armour skips that part.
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

// Step 0 resets the projectile, activates it and gives it an owner and a firing position, step 1
// only moves it on, and step 2 detonates it. One run of three steps so covers launch, flight and
// detonation, in that order. The owner id 261 does not fit in eight bits.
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

// Step 0 takes a first angle of 400, more than a full turn, and later steps small ones: step 2
// gives (20, -10, 2). The middle speed of 0.0004 is there to be tiny but not zero.
void changeBundle(RotationalBundle& b, float k) {
    b.mRotation = Vec3(k == 0 ? 400 : 10 * k, -5 * k, k);
    b.mRotationSpeed = Vec3(k, 0.0004f, 5);
    b.mExcessInput.x = 20 * k;
}

// The engine is active at odd steps only, its gear equals the step, and it brakes from step 2 on.
// At step 2 the rotation is (-2, 0, 1), inside the limits that the engine's template sets.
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

// At step 2 the soldier aims at yaw 40 and pitch -20, has 60 hit points and the state bits 0x8002.
// The inputs are cast to signed char, so the step must stay small: step 3 still gives 120 and -90,
// but 40 * 4 would no longer fit.
void changeSoldier(GWSoldier& s, float k) {
    const int step = static_cast<int>(k);
    s.setAbsolutePosition(Pos3(k, 0.5f, -k));
    if (IPhysicsNode* node = s.getPhysicsNode())
        node->setPositionalSpeed(Vec3(k, 0, 2));
    s.body().setAimYaw(20 * k);
    s.body().setAimPitch(-10 * k);
    // The remainder by 4 keeps both layers within the four states that the harness creates, and
    // the offset of one keeps the two layers in different states.
    s.body().layer(0).reset(step % 4);
    s.body().layer(1).reset((step + 1) % 4);
    s.body().setStateBits(static_cast<unsigned short>(0x8000 | step));
    // Runs through -1, 0 and 1, so the first step has a negative index.
    s.inventory().setActiveItemIndex(step % 3 - 1);
    s.locomotion().setStrafeInput(static_cast<signed char>(40 * step));
    s.locomotion().setForwardInput(static_cast<signed char>(-30 * step));
    if (auto* armor = static_cast<IArmor*>(s.queryComponent(IID_IArmor, IID_IArmor)))
        armor->setHitPoints(100.0f - 20 * k);
    for (IPlayerObject* part : s.getActiveKitParts())
        if (auto* pack = dynamic_cast<ActiveKitPart*>(part))
            pack->setActive(step % 2 == 1);
}

void changeItem(Item& item, float k) {
    const int step = static_cast<int>(k);
    item.setAbsolutePosition(Pos3(k, 1, 2));
    // Owners and teams beyond the kit's fields as well.
    item.setOwnerId(step == 2 ? 300 : step - 1);
    // The types are 0, 7 and 14. The owner goes -1, 0, 300 and the team -1, 0, 9, so step 2 holds
    // the large values.
    item.setItemType(7 * step);
    item.setTeam(step == 2 ? 9 : step - 1);
    if (step % 2)
        item.disable();
    else
        item.enable();
}

void changeFireArms(FireArms& weapon, float k) {
    const int step = static_cast<int>(k);
    // This is a reference to the weapon's own list, so the edits below change the weapon itself.
    // Steps 0, 1 and 2 leave three, two and one magazines, the first holding 0, 10 and 45 rounds
    // and the others 30. The 45 is more than the template's magazine size.
    std::vector<int>& magazines = weapon.mags();
    magazines.assign(static_cast<std::size_t>(3 - step % 3), 30);
    if (!magazines.empty())
        magazines.front() = step == 2 ? 45 : 10 * step;
}

// The object of the kind in its state of step k.
void change(IObject* object, float k) {
    // The first cast that succeeds decides, so a class derived from another one tested here has to
    // stay above it.
    if (auto* soldier = dynamic_cast<GWSoldier*>(object)) {
        changeSoldier(*soldier, k);
    } else if (auto* camera = dynamic_cast<FreeCamera*>(object)) {
        camera->setAbsolutePosition(Pos3(k, 3, 1));
        // The followed ids are -1, 129 and 259. The switch on the next line is static, so its
        // value outlasts this camera; step 0 of the next run turns it off again.
        camera->setFollowedPlayerId(static_cast<int>(k) * 130 - 1);
        FreeCamera::setEnableFreeCamera(static_cast<int>(k) % 2 == 1);
    } else if (auto* item = dynamic_cast<Item*>(object)) {
        changeItem(*item, k);
    } else if (auto* weapon = dynamic_cast<FireArms*>(object)) {
        changeFireArms(*weapon, k);
    } else if (auto* point = dynamic_cast<ControlPoint*>(object)) {
        point->setTeam(static_cast<unsigned int>(static_cast<int>(k) % 3));
        point->setEnabled(static_cast<int>(k) % 2 == 1);
    } else if (auto* objective = dynamic_cast<TimerObjective*>(object)) {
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
        // Parts with a parent, such as the spring on its cart, end up here and are moved relative
        // to that parent.
        object->setRelativePosition(Vec3(0.1f * k, -0.3f, 1));
        if (auto* spring = dynamic_cast<PhysicsSpring*>(object->getPhysicsNode()))
            spring->setDisplacement(Vec3(0, 0.05f * k, 0));
    }
}

// The server's updates after each step, with the masks, as an input of the mode.
std::string updates(const std::string& kind, ClientMode mode, int steps, const std::vector<unsigned int>& masks) {
    // The server always predicts linearly and takes only bit 6, the missing state machine, from
    // the mode. For mode 25 it is made with 1, for mode 65 with 65. The other bits matter to the
    // client or to the calls below.
    IObject* server = ObjectNetworkables::get().make(kind, ClientMode(static_cast<std::uint8_t>(1 | (mode.byte & 64))));
    INetworkable& networkable = *server->mNetworkable;
    // All updates go into one stream back to back, just as the target reads them until its bits
    // run out.
    io::BitStream stream(4096);
    BaseLineData baseline;
    for (int step = 0; step < steps; ++step) {
        change(server, static_cast<float>(step));
        unsigned int ignored = 0;
        // Runs after the change and before any update is written. The mask it reports is dropped
        // because the caller's masks choose the groups.
        networkable.updateStateMask(&ignored);
        for (unsigned int mask : masks) {
            if (mode.baseline()) {
                // The fill count is set to 0 before the baseline is filled and again before it is
                // used, so both start at its beginning. The target prepares the client's baseline
                // in the same sequence.
                baseline.mFillCount = 0;
                networkable.getBaseLine(baseline);
                baseline.mFillCount = 0;
            }
            networkable.getNetUpdate(stream, mode.baseline() ? &baseline : nullptr, mask, 2, mode.fullPrecision());
        }
    }
    ObjectNetworkables::remove(server);
    // The client's own mode byte goes first, since the target builds its ClientMode from it. The
    // length is passed explicitly because the bits may contain zero bytes.
    return std::string(1, static_cast<char>(mode.byte)) +
           std::string(reinterpret_cast<const char*>(stream.getBuffer()), stream.getByteSize());
}

// The tests' golden encodings of the kind, read by a linear client (the fuzz targets' objects are the
// tests' kinds: an armoured mobile object of 100 hit points, a scout camera's projectile, a bundle on three
// axes, an engine of four gears, a weapon of three 30-round magazines, a soldier of the ranges 90 and 80),
// the soldier's without a machine by a client without one.
std::vector<std::string> goldenUpdates(const std::string& kind) {
    namespace golden = tarvos::test::golden;
    const ClientMode linear(1), withoutMachine(1 | 64);
    // Texts joined with a plus become successive updates of one seed, while separate entries
    // become separate seeds: the engine gets one seed of two updates, the projectile two seeds. A
    // kind not named below, such as the spring, gets none.
    std::vector<std::pair<std::string, ClientMode>> texts;
    if (kind == "simple_object")
        texts = {{golden::simpleObjectGhost(), linear}};
    else if (kind == "projectile")
        texts = {{golden::flyingProjectile(true), linear}, {golden::flyingProjectile(false), linear}};
    else if (kind == "rotational_bundle")
        texts = {{golden::clampedBundle(), linear}};
    else if (kind == "engine")
        texts = {{golden::idleEngine(0) + golden::idleEngine(1), linear}};
    else if (kind == "objective")
        texts = {{golden::halfCompleteObjective(true) + golden::halfCompleteObjective(false), linear}};
    else if (kind == "free_camera")
        texts = {{golden::fullFreeCamera() + golden::followedPlayer(-127) + golden::followedPlayer(-1), linear}};
    else if (kind == "item")
        texts = {{golden::itemTakenBy12(), linear}};
    else if (kind == "kit")
        texts = {{golden::kitOwnerAndTeam(-1, -1) + golden::kitOwnerAndTeam(255, 7), linear}};
    else if (kind == "firearms")
        texts = {{golden::halfEmptyWeapon(), linear}};
    else if (kind == "control_point")
        texts = {{golden::controlPointOfTeam2(), linear}};
    else if (kind == "soldier")
        texts = {{golden::soldierTurned45() + golden::soldierEmptyHanded(), linear},
            {golden::soldierWithoutMachine(), withoutMachine}};
    std::vector<std::string> seeds;
    for (const auto& [bits, mode] : texts) {
        io::BitStream stream(4096);
        tarvos::test::writeBitText(stream, bits);
        seeds.push_back(std::string(1, static_cast<char>(mode.byte)) +
                        std::string(reinterpret_cast<const char*>(stream.getBuffer()), stream.getByteSize()));
    }
    return seeds;
}

}  // namespace

std::vector<std::string> objectNetworkableSeeds(const std::string& kind) {
    // A throwaway object supplies the kind's ghost mask, which is copied out before the object is
    // removed.
    IObject* probe = ObjectNetworkables::get().make(kind, ClientMode(1));
    const unsigned int ghost = probe->mNetworkable->getGhostStateMask();
    ObjectNetworkables::remove(probe);
    // One mask with every bit and 14 with a single bit make 15. Over the two steps that use them
    // this gives 30 updates, which stays within the 32 that the target reads from one input.
    std::vector<unsigned int> each{0xFFFFFFFF};
    for (int bit = 0; bit < 14; ++bit)
        each.push_back(1u << bit);
    std::vector<std::string> seeds = goldenUpdates(kind);
    // The runs differ in mode so that each bit of the first byte up to bit 6 is set in at least
    // one seed. This one writes ghost updates for a plain linear client.
    seeds.push_back(updates(kind, ClientMode(1), 3, {ghost}));
    seeds.push_back(updates(kind, ClientMode(1 | 8 | 16), 2, each));
    // Mode 7: physics prediction with local extras kept.
    seeds.push_back(updates(kind, ClientMode(3 | 4), 3, {0xFFFFFFFF}));
    // Mode 42: cubic prediction, full precision and a baseline.
    seeds.push_back(updates(kind, ClientMode(2 | 8 | 32), 3, {0xFFFFFFFF}));
    // The smallest case, a single update with an empty mask for a client without prediction.
    seeds.push_back(updates(kind, ClientMode(0), 1, {0}));
    seeds.push_back(updates(kind, ClientMode(1 | 64), 3, {0xFFFFFFFF}));
    return seeds;
}

}  // namespace tarvos::fuzz
