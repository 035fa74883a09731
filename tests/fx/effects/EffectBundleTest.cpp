// Effect bundles: their members started and stopped by the trigger sets (player input, template messages),
// by the depth window under the water, and by the emitters that start at creation; their life, their sound
// at a start (with the collision values), the particle switch, and the count of playing emitters.
#include "tests/fx/EffectTemplateTest.h"

#include "fx/effects/EffectBundle.h"
#include "fx/effects/EffectBundleTemplate.h"
#include "fx/effects/Emitter.h"
#include "fx/effects/EmitterTemplate.h"
#include "io/api/Input.h"
#include "tests/fakes/FakeGameObjects.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/BuildVariant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

using quor::tal2::SmartPtr;
namespace io = quor::tal2::io;

constexpr unsigned int CID_ListenerTemplate = 38919;

// Global because the listeners are made by template factories that know nothing of the fixture.
// logMessage writes through it without a null check, so a logging object must not get a message
// outside a fixture's life.
std::vector<std::string>* gMessages = nullptr;

void logMessage(IObject& object, TemplateMessage message) {
    gMessages->push_back(object.getTemplate()->getName() + " " + std::to_string(static_cast<int>(message)));
}

// A member that logs "<template> <message>".
class Listener : public PlayerObject {
public:
    explicit Listener(const IObjectTemplate* t) : PlayerObject(t) {}
    // The base class's handling is left out on purpose of a pure record: the message is logged and
    // has no other effect.
    void handleMessage(TemplateMessage message, IPlayer*) override { logMessage(*this, message); }
};
using ListenerTemplate = TemplateOfClass<CID_ListenerTemplate, Listener>;

// A real emitter that logs its messages too; of the emitter's size, so that it fits the emitters' pool.
class LoggingEmitter final : public Emitter {
public:
    using Emitter::Emitter;
    // Logged before it is passed on, so a bundle's start appears in the log and still sets the
    // emitter playing, which the playing counts rely on.
    void handleMessage(TemplateMessage message, IPlayer* player) override {
        logMessage(*this, message);
        Emitter::handleMessage(message, player);
    }
};
static_assert(sizeof(LoggingEmitter) == sizeof(Emitter));

class ListenerClasses final : public RefCounted<IClassServer> {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override {
        classes.emplace_back(CID_ListenerTemplate, "test.Listener", &ListenerTemplate::create);
    }
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
};

class EffectBundleTest : public EffectTemplateTest {
protected:
    EffectBundleTest() {
        gMessages = &messages;
        // From here on emitter templates make the logging kind, so this has to come before a test
        // creates a bundle with emitters in it.
        Emitter::maker = [](const EmitterTemplate* t) -> IObject* { return new LoggingEmitter(t); };
        classManager->registerServer(mClasses);
        for (const char* name : {"a", "b", "c"})
            makeTemplateOf<ListenerTemplate>(CID_ListenerTemplate, name);
        run("ObjectTemplate.create Particle spark");
        // With the surface at height 0 the depth of a bundle is its negated height: -5 is 5 under
        // the water.
        mTerrain->setWaterLevel(0.0f);
    }
    ~EffectBundleTest() override {
        Emitter::mDebugNoParticles = false;
        // Deleted while gMessages still points at the list, because an object that hears a message
        // on its way out writes through that pointer.
        manager().deleteAllRegisteredObjects();
        gMessages = nullptr;
    }

    // Runs the lines on a new bundle template; the template.
    EffectBundleTemplate* makeBundleTemplate(const std::string& name, const std::vector<std::string>& lines) {
        run("ObjectTemplate.create EffectBundle " + name);
        // The lines run in order on the template just created, so a trigger line applies to the
        // member added by the nearest addTemplate before it.
        for (const std::string& line : lines)
            EXPECT_EQ(run("ObjectTemplate." + line), "") << line;
        return static_cast<EffectBundleTemplate*>(templates().getTemplate(name));
    }
    void makeEmitterTemplate(const std::string& name, const std::vector<std::string>& lines) {
        run("ObjectTemplate.create Emitter " + name);
        run("ObjectTemplate.template spark");
        for (const std::string& line : lines)
            EXPECT_EQ(run("ObjectTemplate." + line), "") << line;
    }
    // Both logs are emptied after init, so starts made during creation are not seen. A test about
    // those must create and init the bundle itself. A second call also drops what an earlier
    // bundle logged.
    EffectBundle* makeBundle(EffectBundleTemplate* t) {
        auto* bundle = static_cast<EffectBundle*>(t->createObject());
        bundle->init();
        messages.clear();
        log.clear();
        return bundle;
    }
    bool destroyed(IObject* object) {
        return std::any_of(manager().calls.begin(), manager().calls.end(), [&](const ManagerCall& call) {
            return call.operation == std::string("destroyObject") && call.object == object;
        });
    }
    std::vector<std::string> soundCalls() const {
        std::vector<std::string> calls;
        std::copy_if(log.begin(), log.end(), std::back_inserter(calls),
            [](const std::string& line) { return line.rfind("sound.", 0) == 0; });
        return calls;
    }

    std::vector<std::string> messages;
    SmartPtr<ListenerClasses> mClasses{new ListenerClasses()};
    SmartPtr<FakeTerrain> mTerrain{new FakeTerrain()};
    // Declared after mTerrain because its initialiser reads that pointer, and members are
    // initialised in the order of declaration.
    ScopedSlot<quor::tal2::geom::ITerrain*> mTerrainSlot{quor::tal2::geom::terrainBase, mTerrain.get()};
};

using Lines = std::vector<std::string>;

TEST_F(EffectBundleTest, PlayerInputStartsOrStopsAMemberByItsTriggersTheStartTestFirst) {
    // Set 1 matches fire, 2 action and 4 use. Member a has 1 in both its sets, so a fire press
    // could start or stop it; the expected "a 0" shows that a start match wins and no stop
    // follows.
    EffectBundleTemplate* t = makeBundleTemplate("gun",
        {"addTemplate a", "setStartOnEffects 1", "setStopOnEffects 1", "addTemplate b", "setStopOnEffects 2",
            "addTemplate c", "setStartOnEffects 4", "setStopOnEffects 8"});
    EffectBundle* bundle = makeBundle(t);
    struct Case {
        const char* name;
        std::vector<int> pressed;
        Lines expected;
    };
    // The third case presses use before fire, yet a comes before c in the log: members are visited
    // in their order in the template, not in the order of the presses.
    for (const Case& c : {Case{"fire", {io::PIFire}, {"a 0"}}, Case{"action", {io::PIAction}, {"b 1"}},
             Case{"use and fire", {io::PIUse, io::PIFire}, {"a 0", "c 0"}}, Case{"none", {}, {}}}) {
        SCOPED_TRACE(c.name);
        messages.clear();
        io::PlayerInput input;
        for (const int id : {io::PIFire, io::PIAction, io::PIUse})
            input.setInputIsMapped(id, true);
        for (const int id : c.pressed)
            input.setInput(id, 1.0f);
        bundle->handlePlayerInput(nullptr, input, 0.1f);
        EXPECT_EQ(messages, c.expected);
    }
}

TEST_F(EffectBundleTest, ATemplateMessageStartsTheMembersWithItsBitThenReachesEveryChild) {
    EffectBundleTemplate* t = makeBundleTemplate("flash",
        {"addTemplate a", "setStartOnEffects 8", "addTemplate b", "setStopOnEffects 16", "addTemplate c"});
    EffectBundle* bundle = makeBundle(t);
    // Message 2 matches bit 8, which a has in its start set, and message 3 below matches bit 16,
    // which b has in its stop set. The triggered start or stop is sent first, then the message
    // itself goes to the three children, hence a's two lines. Message 1 matches no set here and is
    // just passed on.
    bundle->handleMessage(TemplateMessage{2}, nullptr);
    EXPECT_EQ(messages, (Lines{"a 0", "a 2", "b 2", "c 2"}));
    messages.clear();
    bundle->handleMessage(TemplateMessage{3}, nullptr);
    EXPECT_EQ(messages, (Lines{"b 1", "a 3", "b 3", "c 3"}));
    messages.clear();
    bundle->handleMessage(TemplateMessage{1}, nullptr);
    EXPECT_EQ(messages, (Lines{"a 1", "b 1", "c 1"}));
}

TEST_F(EffectBundleTest, TheDepthWindowStartsAndStopsTheChildrenOnceAndSilencesMessages) {
    EffectBundleTemplate* t = makeBundleTemplate("bubbles",
        {"addTemplate a", "addTemplate b", "minDistanceUnderWaterSurface 2", "maxDistanceUnderWaterSurface 10"});
    EffectBundle* bundle = makeBundle(t);
    EXPECT_NE(bundle->getFlags() & 0x1000u, 0u);
    struct Step {
        float height;
        Lines expected;
    };
    // The window covers depths 2 to 10. Height -5 is inside and starts the members, -6 is still
    // inside and sends nothing, -12 is too deep and stops them, and 1 is above the surface and
    // stops them too. Messages come on a crossing alone, so repeating a height gives an empty
    // list.
    for (const Step& step : {Step{-5, {"a 0", "b 0"}}, Step{-6, {}}, Step{-12, {"a 1", "b 1"}}, Step{-12, {}},
             Step{-5, {"a 0", "b 0"}}, Step{1, {"a 1", "b 1"}}, Step{1, {}}}) {
        SCOPED_TRACE(step.height);
        messages.clear();
        bundle->setAbsolutePosition(Pos3(7, step.height, 3));
        bundle->handleUpdate(0.1f, 0);
        EXPECT_EQ(messages, step.expected);
    }
    // The list is still empty from the last step. Neither a plain start nor message 2 gets
    // through, since the window alone decides for such a bundle.
    bundle->handleMessage(TemplateMessage{0}, nullptr);
    bundle->handleMessage(TemplateMessage{2}, nullptr);
    EXPECT_TRUE(messages.empty());

    // A minimum alone: never inside, and deaf.
    EffectBundleTemplate* open = makeBundleTemplate("open", {"addTemplate a", "minDistanceUnderWaterSurface 0"});
    EffectBundle* never = makeBundle(open);
    // Depths 1 and 100 both lie beyond the minimum of 0, so a minimum without a maximum is shown
    // not to act as a window open at the bottom.
    for (const float height : {-1.0f, -100.0f}) {
        never->setAbsolutePosition(Pos3(0, height, 0));
        never->handleUpdate(0.1f, 0);
    }
    never->handleMessage(TemplateMessage{0}, nullptr);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(never->getInDepthWindow());
}

// Counts the updates a bundle survives. A life of 1 in steps of 0.3 has 0.1 left after three
// updates and ends in the fourth. For a root bundle with life -1, two steps of 0.25 or three of
// 0.2 are needed, so it lives more than 0.4 and at most 0.5 seconds.
TEST_F(EffectBundleTest, ABundleLivesForItsTimeToLive) {
    struct Case {
        const char* life;
        float step;
        int updates;  // until it is destroyed
    };
    // A life that runs out exactly at the end of an update ends there too, rather than living on at 0.
    for (const Case& c : {Case{"CRD_NONE/1/0/0", 0.25f, 4}, Case{"CRD_NONE/1/0/0", 0.3f, 4},
             Case{"CRD_NONE/-1/0/0", 0.25f, 2}, Case{"CRD_NONE/-1/0/0", 0.2f, 3}}) {
        SCOPED_TRACE(testing::Message() << c.life << " in steps of " << c.step);
        // Life and step both go into the name, so the cases with the same life still get templates
        // of their own.
        EffectBundleTemplate* t = makeBundleTemplate(std::string("life") + c.life + std::to_string(c.step),
            {"addTemplate a", std::string("timeToLive ") + c.life});
        EffectBundle* bundle = makeBundle(t);
        EXPECT_EQ(bundle->getFlags() & 0x1001u, 0x1000u);
        int updates = 0;
        // The limit of 20 keeps a bundle that never ends from hanging the test; it then fails on
        // the count below.
        while (!bundle->isObjectDestroyed() && updates < 20) {
            bundle->handleUpdate(c.step, 0);
            ++updates;
        }
        EXPECT_EQ(updates, c.updates);
    }
    // With a parent a negative life is no life: skipped by updates until an emitter in it plays.
    EffectBundleTemplate* inner = makeBundleTemplate("inner", {"timeToLive CRD_NONE/-1/0/0"});
    EffectBundleTemplate* outer = makeBundleTemplate("outer", {"addTemplate inner", "timeToLive CRD_NONE/0/0/0"});
    EffectBundle* root = makeBundle(outer);
    ASSERT_NE(root->getChild(), nullptr);
    EXPECT_EQ(root->getChild()->getTemplate(), inner);
    // The mask reads two bits at once. Inner has 0x1 without 0x1000, the reverse of the bundles in
    // the cases above, and so does the root, whose life is 0.
    EXPECT_EQ(root->getChild()->getFlags() & 0x1001u, 0x1u);
    EXPECT_EQ(root->getFlags() & 0x1001u, 0x1u);
}

TEST_F(EffectBundleTest, EmittersThatStartAtCreationStartTheBundleOnceEach) {
    makeEmitterTemplate("smoke", {"startAtCreation 1"});
    makeEmitterTemplate("dust", {"startAtCreation 1"});
    makeEmitterTemplate("still", {});
    EffectBundleTemplate* t =
        makeBundleTemplate("fire", {"addTemplate a", "addTemplate still", "addTemplate smoke", "addTemplate dust"});
    // Made by hand instead of with makeBundle, which would throw away the very messages that init
    // sends.
    auto* bundle = static_cast<EffectBundle*>(t->createObject());
    messages.clear();
    bundle->init();
    const auto count = std::count(messages.begin(), messages.end(), "a 0");
    // Smoke and dust start the whole bundle once apiece, so a hears two starts; the emitter
    // without startAtCreation adds none.
    EXPECT_EQ(count, 2);  // every member looked at, not only the first child
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "smoke 0"), 2);
}

TEST_F(EffectBundleTest, WithParticlesOffOnlySpawnEffectsHearAndTheSoundStaysSilent) {
    makeEmitterTemplate("spawner", {"isSpawnEffect 1"});
    makeEmitterTemplate("sparks", {});
    sound.scripts = {"boom.ssc"};
    EffectBundleTemplate* t = makeBundleTemplate("hit",
        {"loadSoundScript boom.ssc", "addTemplate spawner", "addTemplate sparks", "addTemplate a"});
    EffectBundle* bundle = makeBundle(t);
    // The switch is static and outlives the bundle, so the fixture's destructor turns it back as
    // well in case the test stops early.
    Emitter::mDebugNoParticles = true;
    bundle->handleMessage(TemplateMessage{0}, nullptr);
    io::PlayerInput input;
    input.setInputIsMapped(io::PIFire, true);
    input.setInput(io::PIFire, 1.0f);
    bundle->handlePlayerInput(nullptr, input, 0.1f);
    // No member has a trigger set, so the fire press adds nothing and the one line comes from the
    // start message. The listener a stays silent too, although it is no emitter.
    EXPECT_EQ(messages, Lines{"spawner 0"});
    EXPECT_TRUE(soundCalls().empty());
    Emitter::mDebugNoParticles = false;
    bundle->handleMessage(TemplateMessage{0}, nullptr);
    // The list was not cleared: the one line from before plus a start for each of the three
    // members makes 4.
    EXPECT_EQ(messages.size(), 4u);
    if (!kServerBuild)
        EXPECT_FALSE(soundCalls().empty());
}

TEST_F(EffectBundleTest, AStartPlaysTheSoundWithTheCollisionValuesSwapped) {
    if (kServerBuild)
        GTEST_SKIP() << "the server has no sound";
    sound.scripts = {"boom.ssc"};
    EffectBundleTemplate* t = makeBundleTemplate("hit", {"loadSoundScript boom.ssc", "addTemplate a"});
    EffectBundle* plain = makeBundle(t);
    plain->handleMessage(TemplateMessage{0}, nullptr);
    EXPECT_EQ(soundCalls(), (Lines{"sound.play", "sound.setModifier 0 0", "sound.setModifier 1 0"}));
    EffectBundle* hit = makeBundle(t);
    // The first value, 3, must arrive as modifier 1 and the second, 7, as modifier 0. The bundle
    // before it was given no values and sends 0 for both.
    static_cast<IEffectBundleCollision*>(hit)->setCollisionValues(3.0f, 7.0f);
    hit->handleMessage(TemplateMessage{0}, nullptr);
    EXPECT_EQ(soundCalls(), (Lines{"sound.play", "sound.setModifier 0 7", "sound.setModifier 1 3"}));
    log.clear();
    hit->handleMessage(TemplateMessage{1}, nullptr);
    EXPECT_TRUE(soundCalls().empty());
}

TEST_F(EffectBundleTest, TheBundleCountsItsPlayingEmittersAndSleepsWhileNonePlays) {
    if (kServerBuild)
        GTEST_SKIP() << "the server's emitters never run";
    makeEmitterTemplate("smoke", {"looping 1"});
    makeEmitterTemplate("sparks", {"looping 1"});
    makeBundleTemplate("inner", {"addTemplate sparks", "timeToLive CRD_NONE/0/0/0"});
    EffectBundleTemplate* t =
        makeBundleTemplate("fire", {"addTemplate smoke", "addTemplate inner", "timeToLive CRD_NONE/0/0/0"});
    EffectBundle* bundle = makeBundle(t);
    auto* inner = static_cast<EffectBundle*>(bundle->getChild()->getSibling());
    EXPECT_EQ(bundle->getFlags() & 0x1u, 0x1u);
    // The start reaches smoke directly and sparks through the nested bundle. A playing emitter
    // counts in its own bundle and in the one above, so inner has 1 and the outer bundle 2, and
    // bit 0x1 is cleared while the count is above zero.
    bundle->handleMessage(TemplateMessage{0}, nullptr);
    EXPECT_EQ(bundle->getNumEmittersPlaying(), 2);  // its own and the nested bundle's
    EXPECT_EQ(inner->getNumEmittersPlaying(), 1);
    EXPECT_EQ(bundle->getFlags() & 0x1u, 0u);
    // Stopping the emitter without going through the bundle must still lower the bundle's count,
    // from 2 to 1.
    bundle->getChild()->handleMessage(TemplateMessage{1}, nullptr);
    EXPECT_EQ(bundle->getNumEmittersPlaying(), 1);
    // Smoke now gets a second stop. It no longer plays, so just sparks is taken off: 1 becomes 0
    // in the outer bundle and in inner, and bit 0x1 returns in both.
    bundle->handleMessage(TemplateMessage{1}, nullptr);
    EXPECT_EQ(bundle->getNumEmittersPlaying(), 0);
    EXPECT_EQ(inner->getNumEmittersPlaying(), 0);
    EXPECT_EQ(bundle->getFlags() & 0x1u, 0x1u);
    EXPECT_EQ(inner->getFlags() & 0x1u, 0x1u);
}

}  // namespace
}  // namespace tarvos::test
