// Emitters on their clock: starts and stops, delay and age, the run's emissions, the view gates (level of
// detail, first or third person), the bound on one update's children, and the sprite particle object they
// feed, whichever of the two goes first. The spawning step is recorded.
#include "tests/fx/effects/SpriteParticleFixture.h"

#include "fx/effects/Emitter.h"
#include "fx/effects/EmitterTemplate.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

// One recorded call of the spawning step: the emitter's age at that moment and the two times it
// was passed. Tests count these instead of real children.
struct Spawn {
    float age;
    float timeOffset;
    float timeStep;
};

// The spawning step is a plain function pointer that cannot carry state, so the recorder finds the
// running test's list through this global.
std::vector<Spawn>* gSpawns = nullptr;

// Makes no child and leaves the matrix alone, so a test can ask for thousands of emissions at
// little cost.
void recordSpawn(Emitter& emitter, Mat4&, const Vec3&, const Vec3&, float timeOffset, float timeStep) {
    gSpawns->push_back({emitter.getAge(), timeOffset, timeStep});
}

class EmitterTest : public SpriteParticleFixture {
protected:
    // The recorder's list is set before the recorder is installed. Frame 10 is the base for the
    // frame numbers expected later: an emitter seen now counts as visible until frame 110.
    EmitterTest() {
        gSpawns = &spawns;
        Emitter::spawnStep = &recordSpawn;
        Emitter::initMemory();
        Rand.setSeed(4711);
        mRenderer->frame = 10;
        run("ObjectTemplate.create Particle spark");
        run("ObjectTemplate.create Emitter sparks");
        mEmitterTemplate = static_cast<EmitterTemplate*>(templates().getTemplate("sparks"));
        settings().childTemplate = "spark";
    }
    // The spawning step is static and outlives the fixture. Left in place, the recorder would run
    // in later tests and write through a null list.
    ~EmitterTest() override {
        Emitter::spawnStep = mPreviousStep;
        gSpawns = nullptr;
    }

    fx::EmitterSettings& settings() { return mEmitterTemplate->emitterSettings(); }
    // Returns an emitter that is initialised but idle; the test decides when it starts.
    Emitter* makeEmitter() {
        auto* emitter = static_cast<Emitter*>(Emitter::create(mEmitterTemplate));
        emitter->init();
        return emitter;
    }
    static void start(Emitter* emitter) { emitter->handleMessage(TemplateMessage{0}, nullptr); }
    static void stop(Emitter* emitter) { emitter->handleMessage(TemplateMessage{1}, nullptr); }
    // Searches the manager's call log and compares addresses only, so the object itself is not
    // touched.
    bool destroyed(IObject* object) {
        for (const ManagerCall& call : manager().calls)
            if (call.operation == std::string("destroyObject") && call.object == object)
                return true;
        return false;
    }

    std::vector<Spawn> spawns;
    EmitterTemplate* mEmitterTemplate = nullptr;
    // Member initialisers run before the constructor's body, so this still catches the step that
    // was installed before the recorder.
    Emitter::SpawnStep mPreviousStep = Emitter::spawnStep;
};

TEST_F(EmitterTest, IdleUntilStartedAndTheFirstUpdateOnlySetsTheAge) {
    if (kServerBuild)
        GTEST_SKIP() << "the server's emitters never run";
    Emitter* emitter = makeEmitter();
    // Idle is bit 0x1 set with both 0x3000 bits clear; a start turns all three round. The mask
    // covers just these bits, so other flags do not matter.
    EXPECT_EQ(emitter->getFlags() & 0x3001u, 0x1u);
    EXPECT_EQ(emitter->getFirstPersonFov(), -1.0f);
    emitter->handleUpdate(0.5f, 0);
    EXPECT_TRUE(spawns.empty());
    start(emitter);
    EXPECT_EQ(emitter->getFlags() & 0x3001u, 0x3000u);
    // An age of -1 marks a run that has started but not had its first update. That update sets the
    // age to 0 whatever its length, so the 0.5 s passed to it is not counted; the next one that is
    // not a replay gives 0.5.
    EXPECT_EQ(emitter->getAge(), -1.0f);
    EXPECT_EQ(emitter->getChildTemplate(), templates().getTemplate("spark"));
    emitter->handleUpdate(0.5f, 0);
    EXPECT_EQ(emitter->getAge(), 0.0f);
    emitter->handleUpdate(0.5f, 0x4);  // a replayed tick does nothing
    EXPECT_EQ(emitter->getAge(), 0.0f);
    emitter->handleUpdate(0.5f, 0);
    EXPECT_EQ(emitter->getAge(), 0.5f);
    start(emitter);  // restarts the run
    EXPECT_EQ(emitter->getAge(), -1.0f);
    EXPECT_EQ(emitter->getFlags() & 0x3001u, 0x3000u);
}

TEST_F(EmitterTest, AStartProbabilityStartsThatShareOfStarts) {
    if (kServerBuild)
        GTEST_SKIP() << "the server's emitters never run";
    settings().startProbability = 0.25f;
    int started = 0;
    for (int i = 0; i < 10000; ++i) {
        Emitter* emitter = makeEmitter();
        start(emitter);
        // A start that the probability refuses leaves the age at something other than -1, so the
        // age tells whether the emitter started.
        started += emitter->getAge() == -1.0f;
        emitter->release();
    }
    // 2500 of the 10000 are expected. The standard deviation is about 43, so a margin of 200 is
    // wide for chance and still narrow enough to notice a wrong share.
    EXPECT_GE(started, 2300);
    EXPECT_LE(started, 2700);
    settings().startProbability = 1.0f;
    // The generator is copied before and after the start, and the next number of each copy is
    // compared. Equal numbers mean a probability of 1 took nothing from the sequence. Drawing from
    // copies leaves Rand itself where it was.
    const quor::tal2::Random before = Rand;
    Emitter* emitter = makeEmitter();
    start(emitter);
    EXPECT_EQ(emitter->getAge(), -1.0f);
    quor::tal2::Random after = Rand;
    quor::tal2::Random expected = before;
    EXPECT_EQ(after.getUniform(), expected.getUniform());  // no number drawn
}

TEST_F(EmitterTest, ADelayLeftContinuesWithWhatItLeft) {
    if (kServerBuild)
        GTEST_SKIP() << "the server's emitters never run";
    settings().delay = fx::EffectDistribution(0.5f);
    settings().intensity = fx::EffectDistribution(1000.0f);
    Emitter* emitter = makeEmitter();
    start(emitter);
    emitter->handleUpdate(0.2f, 0);
    emitter->handleUpdate(0.2f, 0);
    EXPECT_TRUE(spawns.empty());
    emitter->handleUpdate(0.2f, 0);
    ASSERT_FALSE(spawns.empty());
    // Three updates of 0.2 s make 0.6 s against a delay of 0.5 s. The 0.1 s left over becomes the
    // step of the first emission instead of being lost, and the delay ends at exactly 0, not below
    // it.
    EXPECT_NEAR(spawns[0].timeStep, 0.1f, 1e-6f);
    EXPECT_EQ(emitter->getDelay(), 0.0f);
}

TEST_F(EmitterTest, ARunEmitsAtItsIntensityThenStopsAndWithoutAParentGoes) {
    if (kServerBuild)
        GTEST_SKIP() << "the server's emitters never run";
    settings().timeToLive = fx::EffectDistribution(2.0f);
    settings().intensity = fx::EffectDistribution(4.0f);
    Emitter* emitter = makeEmitter();
    start(emitter);
    // Ends as soon as the emitter asks to be destroyed; the bound of 12 keeps the test finite if
    // it does not.
    for (int i = 0; i < 12 && !destroyed(emitter); ++i)
        emitter->handleUpdate(0.25f, 0);
    // Two seconds at 4 per second give 8 children, at ages 0, 0.25 and so on up to 1.75. Age 2 is
    // the end of the run and emits none. The emitter then returns to its idle flags and, having no
    // parent, is destroyed.
    ASSERT_EQ(spawns.size(), 8u);
    for (std::size_t i = 0; i < spawns.size(); ++i)
        EXPECT_FLOAT_EQ(spawns[i].age, 0.25f * static_cast<float>(i));
    EXPECT_TRUE(destroyed(emitter));
    EXPECT_EQ(emitter->getFlags() & 0x3001u, 0x1u);
}

TEST_F(EmitterTest, ACulledLoopingEmitterDoesNotBurstAndANonLoopingOneEmitsItsBacklog) {
    if (kServerBuild)
        GTEST_SKIP() << "the server's emitters never run";
    settings().timeToLive = fx::EffectDistribution(100.0f);
    settings().intensity = fx::EffectDistribution(10.0f);
    for (const bool looping : {true, false}) {
        SCOPED_TRACE(looping ? "looping" : "not looping");
        spawns.clear();
        settings().looping = looping;
        Emitter* emitter = makeEmitter();
        start(emitter);
        emitter->handleUpdate(0.1f, 0);
        // Drops the child emitted at age 0, so the checks below see nothing but what happens while
        // the emitter is out of view and after.
        spawns.clear();
        // An emitter counts as seen for 100 frames, so 200 put it out of view. The 100 updates
        // that follow pass 10 s, in which 100 children fall due at 10 per second.
        mRenderer->frame += 200;  // not seen for longer than it counts as seen
        for (int i = 0; i < 100; ++i)
            emitter->handleUpdate(0.1f, 0);
        EXPECT_TRUE(spawns.empty());
        // Being seen again emits nothing by itself; the update after it does. The looping emitter
        // has skipped the time out of view and makes a few children at most, while the other one
        // makes all that were due, since its run has a fixed total.
        emitter->handleVisualUpdate(0.1f, 10.0f);
        emitter->handleUpdate(0.1f, 0);
        if (looping)
            EXPECT_LE(spawns.size(), 16u);
        else
            EXPECT_GE(spawns.size(), 100u);
        emitter->release();
    }
}

// The result is the time between two children. Intensity 4 gives 0.25 s. With a full speed of 20,
// a carrier at 10 gets half the intensity and so 0.5 s. At speed 0 the intensity is zero, and 100
// s stands in for an endless interval; an infinite intensity gives 0.01 s instead of zero.
TEST_F(EmitterTest, TheIntensityFollowsTheCarriersSpeed) {
    settings().intensity = fx::EffectDistribution(4.0f);
    Emitter* emitter = makeEmitter();
    EXPECT_FLOAT_EQ(emitter->calcInvItensity(*mEmitterTemplate, 0.0f), 0.25f);
    settings().intensityAtSpeed = 20.0f;
    EXPECT_FLOAT_EQ(emitter->calcInvItensity(*mEmitterTemplate, 10.0f), 0.5f);  // half the intensity
    EXPECT_FLOAT_EQ(emitter->calcInvItensity(*mEmitterTemplate, 0.0f), 100.0f);
    settings().intensity = fx::EffectDistribution(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(emitter->calcInvItensity(*mEmitterTemplate, 10.0f), 0.01f);
}

// A curve that rises over the run, so that one read mirrored, from the wrong end or without its interpolation
// gives another interval.
TEST_F(EmitterTest, TheIntensityFollowsItsCurveOverTheRun) {
    if (kServerBuild)
        GTEST_SKIP() << "the server's emitters never run";
    settings().timeToLive = fx::EffectDistribution(10.0f);
    settings().intensity = fx::EffectDistribution(4.0f);
    // Sample k is the factor at k percent of the run, rising from 0.5 to 1.5.
    for (int k = 0; k <= 100; ++k)
        settings().intensityOverTime.mSamples[k] = 0.5f + static_cast<float>(k) / 100.0f;
    Emitter* emitter = makeEmitter();
    start(emitter);
    emitter->handleUpdate(0.25f, 0);
    ASSERT_EQ(emitter->getAge(), 0.0f);
    // The run lasts 10 s, so age 2.5 is 25 percent and the factor 0.75. Age 2.75 is 27.5 percent,
    // between samples 27 (0.77) and 28 (0.78), and must give 0.775; this is the point that needs
    // interpolation.
    const struct {
        float age, interval;
    } points[] = {{0.0f, 1.0f / (4.0f * 0.5f)}, {2.5f, 1.0f / (4.0f * 0.75f)}, {2.75f, 1.0f / (4.0f * 0.775f)},
        {7.5f, 1.0f / (4.0f * 1.25f)}};
    for (const auto& point : points) {
        // Steps of 0.25 add up exactly in binary, so the loop lands on each point without
        // rounding.
        while (emitter->getAge() < point.age)
            emitter->handleUpdate(0.25f, 0);
        ASSERT_FLOAT_EQ(emitter->getAge(), point.age);
        EXPECT_FLOAT_EQ(emitter->calcInvItensity(*mEmitterTemplate, 0.0f), point.interval) << "at " << point.age;
    }
    emitter->release();
}

TEST_F(EmitterTest, TheFirstAndThirdPersonGates) {
    if (kServerBuild)
        GTEST_SKIP() << "the server's emitters never run";
    struct Case {
        bool firstPerson;
        bool thirdPerson;
        float fov;
        bool emits;
    };
    settings().intensity = fx::EffectDistribution(100.0f);
    settings().looping = true;
    // A field of view of 1 puts the emitter in first person and -1 in third. With one switch set,
    // it emits in that view alone; with neither set, the view does not matter.
    for (const Case c : {Case{true, false, 1.0f, true}, Case{true, false, -1.0f, false}, Case{false, true, 1.0f, false},
             Case{false, true, -1.0f, true}, Case{false, false, 1.0f, true}}) {
        SCOPED_TRACE(testing::Message() << c.firstPerson << c.thirdPerson << " fov " << c.fov);
        settings().showInFirstPerson = c.firstPerson;
        settings().showInThirdPerson = c.thirdPerson;
        spawns.clear();
        Emitter* emitter = makeEmitter();
        emitter->setFirstPersonFov(c.fov);
        start(emitter);
        emitter->handleUpdate(0.1f, 0);
        // The second update moves the clock past age 0, so the intensity of 100 leaves children
        // due in each case where the gate is open.
        emitter->handleUpdate(0.1f, 0);
        EXPECT_EQ(!spawns.empty(), c.emits);
        emitter->release();
    }
}

TEST_F(EmitterTest, BeyondItsLevelOfDetailItWaitsForTheDrawerToSeeItInRange) {
    if (kServerBuild)
        GTEST_SKIP() << "the server's emitters never run";
    settings().lodDistance = 50.0f;
    settings().intensity = fx::EffectDistribution(100.0f);
    Emitter* emitter = makeEmitter();
    emitter->setAbsolutePosition(Pos3(100, 0, 0));
    start(emitter);
    // Started at a distance of 100 with a range of 50, it does not count as visible, and updates
    // alone do not change that.
    EXPECT_EQ(emitter->getVisibleUntilFrame(), 0u);
    emitter->handleUpdate(0.1f, 0);
    emitter->handleUpdate(0.1f, 0);
    emitter->handleVisualUpdate(0.1f, 80.0f);  // seen, but too far
    emitter->handleUpdate(0.1f, 0);
    EXPECT_TRUE(spawns.empty());
    // The distance the drawer passes decides, not the emitter's position, which stays at 100. 40
    // is within the range of 50, so it is visible for 100 frames from frame 10, until 110.
    emitter->handleVisualUpdate(0.1f, 40.0f);
    EXPECT_EQ(emitter->getVisibleUntilFrame(), 110u);
    emitter->handleUpdate(0.1f, 0);
    EXPECT_FALSE(spawns.empty());
}

TEST_F(EmitterTest, AnUpdateEmitsABoundedNumberOfChildrenAndSaysSoOnce) {
    if (kServerBuild)
        GTEST_SKIP() << "the server's emitters never run";
    settings().intensity = fx::EffectDistribution(1e9f);
    settings().timeToLive = fx::EffectDistribution(1000.0f);
    Emitter* emitter = makeEmitter();
    start(emitter);
    DebugCapture capture;
    emitter->handleUpdate(0.1f, 0);
    emitter->handleUpdate(0.001f, 0);  // a million due
    // One child from the first update, then 4096, the most one update emits, out of the million
    // due.
    EXPECT_EQ(spawns.size(), 1u + 4096u);
    // The next emission lies past the age, so the children over the bound are dropped and not
    // carried into the next update.
    EXPECT_GT(emitter->getNextEmission(), emitter->getAge());
    spawns.clear();
    // Near age 50 neighbouring floats are about 0.000004 apart, so adding an interval of 1e-9
    // leaves the clock where it is. Only the bound ends the loop here.
    emitter->handleUpdate(50.0f, 0);  // an interval too small to advance the clock
    EXPECT_LE(spawns.size(), 4096u);
    EXPECT_GT(emitter->getNextEmission(), emitter->getAge());
    // Both updates hit the bound but one error is expected, and it names the template so that the
    // effect can be found.
    ASSERT_EQ(capture.errors().size(), 1u);
    EXPECT_NE(capture.errors()[0].find("emitter sparks"), std::string::npos);
}

TEST_F(EmitterTest, TheSpriteObjectOutlivesItsEmitterAndAnEmitterOutlivesItsSpriteObject) {
    run("ObjectTemplate.create SpriteParticle fire2");
    auto* spriteTemplate = static_cast<SpriteParticleNewTemplate*>(templates().getTemplate("fire2"));
    for (const bool spriteFirst : {true, false}) {
        SCOPED_TRACE(spriteFirst ? "sprite object first" : "emitter first");
        auto* sprite = static_cast<SpriteParticleNew*>(spriteTemplate->createObject());
        sprite->init();
        Emitter* emitter = makeEmitter();
        emitter->setSpriteParticleObject(sprite);
        if (spriteFirst) {
            // Holds a reference of its own, so the flags can still be read after the emitter has
            // let go. It leaves its scope before the manager deletes the objects of this case.
            quor::tal2::SmartPtr<SpriteParticleNew> watch = quor::tal2::addRefed(sprite);
            sprite->destroy();
            manager().destroyObjects();  // the emitter's reference keeps the block
            // Cleared by hand, so that the flag would show if releasing the emitter still reached
            // the destroyed object. In the other case the same flag must appear.
            sprite->updateFlags(0, 0x1000);
            emitter->release();  // no call reaches the object
            EXPECT_EQ(watch->getFlags() & 0x1000u, 0u);
        } else {
            sprite->updateFlags(0, 0x1000);
            emitter->release();
            EXPECT_NE(sprite->getFlags() & 0x1000u, 0u);
            sprite->handleUpdate(0.1f, 0);  // no particles: it goes
            EXPECT_TRUE(destroyed(sprite));
        }
        manager().deleteAllRegisteredObjects();
    }
}

// An ordinary emitter ignores start, updates and stop on the server. A spawn effect also ignores
// the start and stays idle, but a stop destroys it, provided a game server is present; the two
// stops below differ in that alone.
TEST_F(EmitterTest, OnTheServerOnlyAParentlessSpawnEffectActsAndOnlyToEnd) {
    if (!kServerBuild)
        GTEST_SKIP() << "the game's emitters run";
    settings().intensity = fx::EffectDistribution(100.0f);
    Emitter* plain = makeEmitter();
    start(plain);
    plain->handleUpdate(0.1f, 0);
    plain->handleUpdate(0.1f, 0);
    stop(plain);
    EXPECT_TRUE(spawns.empty());
    EXPECT_FALSE(destroyed(plain));
    settings().isSpawnEffect = true;
    Emitter* spawnEffect = makeEmitter();
    start(spawnEffect);
    EXPECT_EQ(spawnEffect->getFlags() & 0x1u, 0x1u);  // a start does nothing
    setServer(false);
    stop(spawnEffect);
    EXPECT_FALSE(destroyed(spawnEffect));  // without a game server it stays
    setServer(true);
    stop(spawnEffect);
    EXPECT_TRUE(destroyed(spawnEffect));
}

}  // namespace
}  // namespace tarvos::test
