// The spawning step with real children: where children appear (along the path moved, above the water),
// how they turn and what speeds they get (along the axes, with the carrier's speed and gravity, none without
// physics), sprites fed to one sprite particle object (with the carrier's damage colour), spawn effects made
// by the game server with their angles, and children attached to the emitter.
#include "tests/support/ExpectNear.h"
#include "tests/fx/effects/SpriteParticleFixture.h"

#include "fx/effects/Emitter.h"
#include "fx/effects/EmitterSpawn.h"
#include "fx/effects/EmitterTemplate.h"
#include "geom/api/IGeometry.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakeGameObjects.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/DebugCapture.h"
#include "world/api/IPhysicsSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

using quor::tal2::SmartPtr;

// ProbeClasses registers both ids and the fixture makes its two templates with the same ones, so
// the two uses must stay in step.
constexpr unsigned int CID_ProbeTemplate = 38917;
constexpr unsigned int CID_PlainTemplate = 38918;

// ProbeTemplate below names Probe before the class exists, and Probe's constructor takes a
// ProbeTemplate in turn; the forward declaration breaks the circle.
class Probe;
using ProbeTemplate = TemplateOfClass<CID_ProbeTemplate, Probe>;

// How the next probes are made; every probe made is listed.
struct ProbeSetup {
    // When false, a probe still owns its node but does not register it as a component.
    bool physics = true;
    // Set on each probe at the end of its construction, before the emitter can look at the new
    // child.
    unsigned int flags = 0;
    // Borrowed pointers in order of creation. A test that runs several cases clears the list
    // between them and indexes from 0 again.
    std::vector<Probe*> made;
};
// A template's create function hands a probe nothing but the template, so the setup reaches the
// constructor through this global. The constructor reads it without a null check: probes can be
// made only between the fixture's constructor and destructor.
ProbeSetup* gProbes = nullptr;

// A geometry with a field of view, as a first-person weapon's.
class ViewGeometry : public RefCountedExtends<FakeGeometry, quor::tal2::geom::IViewModifier> {
public:
    void setFieldOfView(float value) override { fov = value; }
    float getFieldOfView() override { return fov; }
    // Starts at -1, a value the view test does not set, so a geometry that was given no field of
    // view can be told from one that was.
    float fov = -1.0f;
};

// A child with a physics node of its own that keeps the speeds it is given, a geometry with a field of view,
// and that logs its messages.
class Probe : public PlayerObject {
public:
    // Components and flags are set during construction because the spawning step reads them as
    // soon as the child exists. Members are initialised before the body runs, so node and geometry
    // are there to be registered.
    explicit Probe(const ProbeTemplate* t) : PlayerObject(t) {
        if (gProbes->physics)
            setComponent(IID_IPhysicsNode, node->asBase());
        setComponent(quor::tal2::geom::IID_IGeometry, geometry->asBase());
        updateFlags(gProbes->flags, 0);
        gProbes->made.push_back(this);
    }
    // Logs without calling the base class, so a message has no effect on the probe beyond its
    // entry in the list. Message 0 is the start.
    void handleMessage(TemplateMessage message, IPlayer*) override { messages.push_back(message); }

    // Held as a member so that a test can read the speeds directly, also when it expects that none
    // were given.
    SmartPtr<FakePhysicsNode> node{new FakePhysicsNode()};
    SmartPtr<ViewGeometry> geometry{new ViewGeometry()};
    std::vector<int> messages;
};

// An object outside any tree.
class Plain : public Object {
public:
    // Derives from Object and not from PlayerObject, which makes it the child that cannot be
    // attached in the addChild test.
    explicit Plain(const IObjectTemplate* t) : Object(t) {}
};
using PlainTemplate = TemplateOfClass<CID_PlainTemplate, Plain>;

class ProbeClasses final : public RefCounted<IClassServer> {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override {
        classes.emplace_back(CID_ProbeTemplate, "test.Probe", &ProbeTemplate::create);
        classes.emplace_back(CID_PlainTemplate, "test.Plain", &PlainTemplate::create);
    }
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
};

// With a speed of 1 along each axis, the total is the sum of the three axis rows: the identity
// gives (1, 1, 1). Row 3 holds the position and is left out.
Vec3 rowSum(const Mat4& m) { return Vec3(m.at(0)) + Vec3(m.at(1)) + Vec3(m.at(2)); }

class EmitterSpawnTest : public SpriteParticleFixture {
protected:
    // gProbes is set first, since no probe can be made without it, and settings() can be used only
    // once mEmitterTemplate is looked up. The time to live of 100 keeps a run from ending within
    // the few seconds the tests simulate, and the fixed seed makes the random draws repeat.
    EmitterSpawnTest() {
        gProbes = &probes;
        classManager->registerServer(mClasses);
        makeTemplateOf<ProbeTemplate>(CID_ProbeTemplate, "rock");
        makeTemplateOf<PlainTemplate>(CID_PlainTemplate, "pebble");
        run("ObjectTemplate.create Emitter thrower");
        mEmitterTemplate = static_cast<EmitterTemplate*>(templates().getTemplate("thrower"));
        settings().childTemplate = "rock";
        settings().timeToLive = fx::EffectDistribution(100.0f);
        Rand.setSeed(171);
    }
    ~EmitterSpawnTest() override { gProbes = nullptr; }
    // Skipping here keeps the bodies of all tests on this fixture from running in a server build.
    // The angle test further down is a plain TEST and runs in both builds.
    void SetUp() override {
        if (kServerBuild)
            GTEST_SKIP() << "the server's emitters never emit";
    }

    // A reference into the template, so a change also reaches emitters already made from it. The
    // child template is the exception: it is looked up at the start, so set it before
    // startedEmitter.
    fx::EmitterSettings& settings() { return mEmitterTemplate->emitterSettings(); }
    // A started emitter (its child template looked up) at the place.
    Emitter* startedEmitter(const Pos3& at = Pos3(0, 0, 0)) {
        auto* emitter = static_cast<Emitter*>(Emitter::create(mEmitterTemplate));
        emitter->init();
        emitter->setAbsolutePosition(at);
        emitter->handleMessage(TemplateMessage{0}, nullptr);
        return emitter;
    }
    // One step of the emitter at rest, with its own orientation.
    void spawnOne(Emitter& emitter) {
        // spawnChild takes the matrix by non-const reference, so it gets a copy. The movement and
        // the offset are zero, which leaves the emitter's own place as the expected one.
        Mat4 w = emitter.getAbsoluteTransformation();
        fx::spawnChild(emitter, w, Vec3(emitter.getAbsolutePosition()), Vec3(0, 0, 0), 0.0f, 0.1f);
    }
    // Uses at(), so a child that was not made fails the test with an exception instead of reading
    // past the end of the list.
    Probe& probe(std::size_t n) { return *probes.made.at(n); }

    ProbeSetup probes;
    SmartPtr<ProbeClasses> mClasses{new ProbeClasses()};
    FakePhysicsSystem physics;
    // Declared after the fake it points to, so it is destroyed before it.
    ScopedSlot<IPhysicsSystem*> mPhysicsSlot{basicPhysicsSystem, &physics};
    EmitterTemplate* mEmitterTemplate = nullptr;
};

TEST_F(EmitterSpawnTest, DefaultsPutChildrenAlongThePathMovedAndSpinThemAlongTheirAxes) {
    settings().intensity = fx::EffectDistribution(4.0f);
    Emitter* emitter = startedEmitter();
    emitter->handleUpdate(0.25f, 0);  // the first update of a run: one child, at age 0
    ASSERT_EQ(probes.made.size(), 1u);
    emitter->setAbsolutePosition(Pos3(8, 0, 0));
    // Intensity 4 means one child each 0.25 s, so four fall into this second, 2 units apart on the
    // 8 units moved. They stand where their quarter begins: 0, 2, 4 and 6, with none at 8.
    // Together with the first child that gives the five places below.
    emitter->handleUpdate(1.0f, 0);
    ASSERT_EQ(probes.made.size(), 5u);
    const float xs[] = {0, 0, 2, 4, 6};
    for (std::size_t i = 0; i < probes.made.size(); ++i) {
        SCOPED_TRACE(i);
        expectNear(Vec3(probe(i).getAbsolutePosition()), Vec3(xs[i], 0, 0));
        expectNear(probe(i).node->positionalSpeed, Vec3(0, 0, 0));
        // Each rotational speed defaults to 1 along its axis: the sum of the child's (turned) rows.
        expectNear(probe(i).node->rotationalSpeed, rowSum(probe(i).getAbsoluteTransformation()));
        EXPECT_EQ(probe(i).messages, std::vector<int>{0});  // started
    }
}

TEST_F(EmitterSpawnTest, TheStartRotationTurnsEachChildOfAnUpdateFurther) {
    settings().intensity = fx::EffectDistribution(4.0f);
    for (const float rotation : {1.0f, 0.0f}) {
        SCOPED_TRACE(rotation);
        probes.made.clear();
        settings().startRotation = fx::EffectDistribution(rotation);
        Emitter* emitter = startedEmitter();
        emitter->handleUpdate(0.25f, 0);
        emitter->handleUpdate(1.0f, 0);  // a new update starts from the emitter's own orientation again
        ASSERT_EQ(probes.made.size(), 5u);
        // The first update makes one child, turned once. The second update makes four, turned 1,
        // 2, 3 and 4 times: the turn builds up within an update, and it would read 2 to 5 if it
        // carried over from the update before. With rotation 0 the same products all give the
        // identity.
        const float turns[] = {1, 1, 2, 3, 4};
        for (std::size_t i = 0; i < probes.made.size(); ++i) {
            Mat4 expected = Mat4::getIdentity();
            roll(expected, turns[i] * rotation);
            expectNear(Vec3(probe(i).getAbsoluteTransformation().at(0)), Vec3(expected.at(0)));
            // The turn is a roll, so the forward row stays as it was while row 0 moves.
            expectNear(Vec3(probe(i).getAbsoluteTransformation().at(2)), Vec3(0, 0, 1));
        }
    }
}

TEST_F(EmitterSpawnTest, SpeedAlongTheForwardAxisWithTheCarriersSpeedLessTwoTicksOfGravity) {
    settings().positionalSpeedInDof = fx::EffectDistribution(10.0f);
    // Without a start rotation the children keep the view's axes, so the expected spin can be
    // taken from view unturned.
    settings().startRotation = fx::EffectDistribution(0.0f);
    settings().useCameraOrientation = true;
    // The camera looks along x: its forward axis is the emitter's.
    Mat4 view;
    view.set(Vec3(0, 0, -1), Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(0, 0, 0));
    manager().getCamera()->setAbsoluteTransformation(view);
    PlayerObject* carrier = makeObject();
    SmartPtr<FakePhysicsNode> carrierNode(new FakePhysicsNode());
    carrierNode->positionalSpeed = Vec3(3, 0, 1);
    carrierNode->rotationalSpeed = Vec3(0, 2, 0);
    carrier->setComponent(IID_IPhysicsNode, carrierNode->asBase());
    Emitter* emitter = startedEmitter();
    carrier->addChild(emitter);

    emitter->handleUpdate(0.1f, 0);
    ASSERT_EQ(probes.made.size(), 1u);
    expectNear(probe(0).node->positionalSpeed, Vec3(10, 0, 0));

    settings().addEmitterSpeed = true;
    emitter->handleUpdate(0.1f, 0);
    // At the default intensity of 1 the next child is due a full second after the first. The 0.1 s
    // update above is too short for that; this one brings it.
    emitter->handleUpdate(2.0f, 0);
    ASSERT_GE(probes.made.size(), 2u);
    // Speed 10 along the forward axis (1, 0, 0) plus the carrier's (3, 0, 1) gives (13, 0, 1), and
    // two ticks of 1/30 s of gravity are taken off the height. The spin adds up in the same way:
    // the rows of view sum to (1, 1, -1), and the carrier's (0, 2, 0) makes that (1, 3, -1).
    const float lift = -2.0f / 30.0f * physics.gravity;
    expectNear(probe(1).node->positionalSpeed, Vec3(13, lift, 1));
    expectNear(probe(1).node->rotationalSpeed, rowSum(view) + Vec3(0, 2, 0));
}

TEST_F(EmitterSpawnTest, SimplePhysicsTakesNoSpinAndNoPhysicsNoSpeedsAtAll) {
    settings().positionalSpeedInUp = fx::EffectDistribution(5.0f);
    struct Case {
        const char* name;
        unsigned int childFlags;
        bool noPhysics;
        Vec3 speed, spin;
    };
    // In both cases the probe has a working physics node, so zeros show that the emitter held the
    // speeds back. The rotational speeds default to 1 along each axis and would otherwise appear
    // as spin. The start message is still expected in both.
    for (const Case& c : {Case{"simple physics", 0x4000000, false, Vec3(0, 5, 0), Vec3(0, 0, 0)},
             Case{"no physics", 0, true, Vec3(0, 0, 0), Vec3(0, 0, 0)}}) {
        SCOPED_TRACE(c.name);
        probes.made.clear();
        probes.flags = c.childFlags;
        settings().noPhysics = c.noPhysics;
        Emitter* emitter = startedEmitter();
        spawnOne(*emitter);
        ASSERT_EQ(probes.made.size(), 1u);
        expectNear(probe(0).node->positionalSpeed, c.speed);
        expectNear(probe(0).node->rotationalSpeed, c.spin);
        EXPECT_EQ(probe(0).messages, std::vector<int>{0});
    }
}

TEST_F(EmitterSpawnTest, AnEmitterInAFirstPersonViewGivesItsChildrenItsFieldOfView) {
    Emitter* emitter = startedEmitter();
    spawnOne(*emitter);
    emitter->setFirstPersonFov(0.8f);
    spawnOne(*emitter);
    ASSERT_EQ(probes.made.size(), 2u);
    // Made before the emitter had a field of view, so nothing was passed on and the initial value
    // remains.
    EXPECT_EQ(probe(0).geometry->fov, -1.0f);
    EXPECT_EQ(probe(1).geometry->fov, 0.8f);
}

TEST_F(EmitterSpawnTest, AStepOfNoTimePutsEveryChildWhereTheEmitterWas) {
    Emitter* emitter = startedEmitter();
    for (const float offset : {0.0f, 0.25f, 0.5f}) {
        Mat4 w = Mat4::getIdentity();
        // The last argument is the time step. With 0 there, the share of the path (offset divided
        // by step) would come out infinite, or not a number for offset 0. The start of the path is
        // expected instead, and the movement of 8 is ignored.
        fx::spawnChild(*emitter, w, Vec3(1, 2, 3), Vec3(8, 0, 0), offset, 0.0f);
    }
    ASSERT_EQ(probes.made.size(), 3u);
    for (Probe* child : probes.made)
        expectNear(Vec3(child->getAbsolutePosition()), Vec3(1, 2, 3));
}

TEST_F(EmitterSpawnTest, MovedToTheWaterSurfaceWhateverTheEmittersHeight) {
    SmartPtr<FakeTerrain> terrain(new FakeTerrain());
    terrain->setWaterLevel(5.0f);
    ScopedSlot<quor::tal2::geom::ITerrain*> terrainSlot{quor::tal2::geom::terrainBase, terrain.get()};
    settings().moveToWaterSurface = true;
    // One height is above the water level of 5 and one below it. Both children must end at 5.2,
    // which is 0.2 above the surface, with x and z kept.
    for (const float height : {50.0f, -3.0f}) {
        SCOPED_TRACE(height);
        probes.made.clear();
        Emitter* emitter = startedEmitter(Pos3(4, height, 0));
        // The emitter is tilted so that the upright check at the end means something; a level
        // emitter would pass it without being stood up. The place is written into row 3 because
        // setting the whole transformation replaces the position too.
        Mat4 pitched = Mat4::getIdentity();
        pitch(pitched, 40.0f);
        pitched.at(3) = Vec3(4, height, 0);
        emitter->setAbsoluteTransformation(pitched);
        spawnOne(*emitter);
        ASSERT_EQ(probes.made.size(), 1u);
        const Mat4& placed = probe(0).getAbsoluteTransformation();
        expectNear(Vec3(placed.at(3)), Vec3(4, 5.2f, 0));
        expectNear(Vec3(placed.at(1)), Vec3(0, 1, 0));  // stood upright
    }
}

// x is the yaw, y the pitch and z the roll, in degrees. A forward axis of (-1, 0, 0) gives yaw
// -90. A vertical forward axis has no horizontal part to take a yaw from, so the up axis supplies
// it: pointing down, an up axis of (1, 0, 0) gives yaw 90; pointing up, the same axis counts
// reversed and gives -90.
TEST(SpawnEffectAngles, FromTheAxesWithTheYawOfTheUpAxisWhenVertical) {
    struct Case {
        const char* name;
        Vec3 right, up, forward;
        Vec3 angles;
    };
    for (const Case& c : {Case{"level", Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1), Vec3(0, 0, 0)},
             Case{"along -x", Vec3(0, 0, 1), Vec3(0, 1, 0), Vec3(-1, 0, 0), Vec3(-90, 0, 0)},
             Case{"straight down", Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(0, -1, 0), Vec3(90, 90, 90)},
             Case{"straight up", Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(-90, -90, 90)}}) {
        SCOPED_TRACE(c.name);
        Mat4 w;
        w.set(c.right, c.up, c.forward, Vec3(0, 0, 0));
        const Vec3 angles = fx::spawnEffectAngles(w);
        EXPECT_NEAR(angles.x, c.angles.x, 1e-3f);
        EXPECT_NEAR(angles.y, c.angles.y, 1e-3f);
        EXPECT_NEAR(angles.z, c.angles.z, 1e-3f);
    }
}

TEST_F(EmitterSpawnTest, TheGameServerSpawnsASpawnEffectAtItsPlaceAndAngles) {
    settings().isSpawnEffect = true;
    // A start rotation would roll the child and change the angles expected in the log.
    settings().startRotation = fx::EffectDistribution(0.0f);
    // Stands in for the game server's creation of the object. It ignores place and angles, which
    // are checked through the log instead, and returns the new child so that the emitter can start
    // it.
    hosts.makeSpawned = [&](const IObjectTemplate* t, const Pos3&, const Vec3&) -> IObject* {
        return const_cast<IObjectTemplate*>(t)->createObject();
    };
    Emitter* emitter = startedEmitter(Pos3(2, 3, 4));
    Mat4 down;
    // The "straight down" matrix of the angle test, at (2, 3, 4); hence 90/90/90 in the log line.
    down.set(Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(0, -1, 0), Vec3(2, 3, 4));
    emitter->setAbsoluteTransformation(down);
    emitter->handleUpdate(0.1f, 0);
    ASSERT_EQ(probes.made.size(), 1u);
    EXPECT_NE(std::find(log.begin(), log.end(), "game.spawnEffect rock 2/3/4 90/90/90"), log.end())
        << testing::PrintToString(log);
    EXPECT_EQ(probe(0).messages, std::vector<int>{0});
}

TEST_F(EmitterSpawnTest, AddChildAttachesCompositeChildrenAndReportsTheOthers) {
    settings().addChild = true;
    struct Case {
        const char* child;
        bool attached;
    };
    for (const Case c : {Case{"rock", true}, Case{"pebble", false}}) {
        SCOPED_TRACE(c.child);
        // Set before the emitter starts, since the start looks up the child template.
        settings().childTemplate = c.child;
        Emitter* emitter = startedEmitter();
        // Opened after the start, so it collects the errors of the spawning step alone.
        DebugCapture capture;
        spawnOne(*emitter);
        if (c.attached) {
            ASSERT_EQ(probes.made.size(), 1u);
            EXPECT_EQ(probe(0).getParent(), emitter);
            EXPECT_TRUE(capture.errors().empty());
        } else {
            EXPECT_EQ(capture.errors(), std::vector<std::string>{"Emitter add child on non composite object"});
        }
    }
}

TEST_F(EmitterSpawnTest, SpritesGoToTheOneSpriteObjectTheFirstChildMakes) {
    settings().childTemplate = "fire";
    Emitter* emitter = startedEmitter();
    spawnOne(*emitter);
    SpriteParticleNew* sprites = emitter->getSpriteParticleObject();
    ASSERT_NE(sprites, nullptr);
    // All bits of the mask must be set on the new object, not just one of them.
    EXPECT_EQ(sprites->getFlags() & 0x3802u, 0x3802u);
    EXPECT_EQ(sprites->getParticleSystem()->getNumParticlesInParticleSystem(), 1u);
    // Two more children add particles to the object the first one made: the pointer stays the same
    // and the count goes from 1 to 3.
    spawnOne(*emitter);
    spawnOne(*emitter);
    EXPECT_EQ(emitter->getSpriteParticleObject(), sprites);
    EXPECT_EQ(sprites->getParticleSystem()->getNumParticlesInParticleSystem(), 3u);

    // The emitter goes first: the object goes with its last particle.
    emitter->release();
    // Releasing the emitter sets this flag on the sprite object, which lets it go once it is
    // empty. After 0.5 s its particles still live and it stays; the 100 s step outlasts them, and
    // it is gone after the short update that follows.
    EXPECT_NE(sprites->getFlags() & 0x1000u, 0u);
    ++mRenderer->frame;
    sprites->handleUpdate(0.5f, 0);
    EXPECT_FALSE(sprites->isObjectDestroyed());
    ++mRenderer->frame;
    sprites->handleUpdate(100.0f, 0);
    ++mRenderer->frame;
    sprites->handleUpdate(0.1f, 0);
    EXPECT_TRUE(sprites->isObjectDestroyed());
}

TEST_F(EmitterSpawnTest, TheDamageColourNeedsTheCarriersArmour) {
    settings().childTemplate = "fire";
    settings().hasOverDamage = true;
    systemTemplate().mHasStaticColor = true;
    PlayerObject* carrier = makeObject();
    Emitter* emitter = startedEmitter();
    carrier->addChild(emitter);
    spawnOne(*emitter);
    SpriteParticleNew* sprites = emitter->getSpriteParticleObject();
    ASSERT_NE(sprites, nullptr);
    // The sprite object is made before the damage is asked for, so it exists here with no particle
    // in it.
    EXPECT_EQ(sprites->getParticleSystem()->getNumParticlesInParticleSystem(), 0u);  // no armour: no sprite

    // Gives the carrier an entry in the fake's damage table; the same emitter feeds a sprite from
    // its next step on.
    hosts.damage[carrier] = 0.75f;
    spawnOne(*emitter);
    EXPECT_EQ(sprites->getParticleSystem()->getNumParticlesInParticleSystem(), 1u);
}

}  // namespace
}  // namespace tarvos::test
