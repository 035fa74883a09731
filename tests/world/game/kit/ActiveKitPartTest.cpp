// Active kit parts worn by a soldier stand-in (a position its player occupies): switching by the
// activater, bursts with room above and without, the burst period, heat and cooling, masks, the effect's
// persistence, the sound patch per state, the plain update of a part whose state comes from the network,
// and the override states per pose.
#include "tests/fakes/FakeEffects.h"
#include "tests/fakes/FakeGameObjects.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/world/template/BaseTemplateTest.h"
#include "world/api/WorldModules.h"
#include "world/game/kit/ActiveKitPart.h"
#include "world/object/ObjectPredicator.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvos::test {
namespace {

class MessageEffectClasses final : public RefCounted<IClassServer> {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override {
        classes.emplace_back(CID_EffectBundleTemplate, "quor.tal2.world.ObjectTemplate.EffectBundle",
            &standardFactory<MessageEffectTemplate>);
    }
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
};

// Answers every line with the ceiling the test sets, and keeps what it was asked.
class CeilingManager final : public RecordingObjectManager {
public:
    bool intersectLine(IObject*&, Vec3&, Vec3&, int&, const Pos3& start, const Vec3& ray,
        ObjectPredicator* predicator) override {
        starts.push_back(Vec3(start));
        rays.push_back(ray);
        flags = predicator ? predicator->getFlags() : 0;
        ownTreeCounts = predicator && soldier && predicator->predicate(soldier);
        otherTreeCounts = predicator && other && predicator->predicate(other);
        return ceiling;
    }
    bool ceiling = false;
    // Both carry the root and collision flags.
    IObject* soldier = nullptr;
    IObject* other = nullptr;
    std::vector<Vec3> starts, rays;
    unsigned int flags = 0;
    bool ownTreeCounts = true;
    bool otherTreeCounts = false;
};

using WearerTemplate = TemplateOfClass<CID_GWSoldierTemplate, Vehicle>;

class ActiveKitPartTest : public BaseTemplateTest {
protected:
    ActiveKitPartTest() {
        classManager->registerServer(effects);
        classManager->registerServer(gwModule);
        EXPECT_TRUE(gwModule->init());
        for (const char* name : {"flame", "smoke"})
            makeTemplateOf<MessageEffectTemplate>(CID_EffectBundleTemplate, name)->log = &log;
        pack = makeTemplateOf<ActiveKitPartTemplate>(CID_ActiveKitPartTemplate, "pack");
        pack->addTemplate("smoke");
        pack->addTemplate("flame");
        pack->activeSettings().defaultEffectTemplate = "flame";
        pack->activeSettings().trigger = io::PIFire;
        pack->activeSettings().activeAcceleration = Vec3(0, 20, 0);
        pack->activeSettings().passiveAcceleration = Vec3(0, 9, 0);
        soundTemplate.script = "pack";
        soundTemplate.patches.assign(5, {Vec3(0, 0, 0)});
        performance.load(&soundTemplate);
        input.setInputIsMapped(io::PIFire, true);
        input.setInputIsMapped(io::PIAction, true);
    }
    ~ActiveKitPartTest() override {
        manager().deleteAllRegisteredObjects();
        EXPECT_TRUE(gwModule->close());
    }

    // The part on a soldier at (10, 2, 10) that the player occupies and drives; its sound is the performance.
    ActiveKitPart* wear() {
        soldier = makeSimpleObject<Vehicle>(soldierTemplate.get());
        soldier->setAbsolutePosition(Pos3(10, 2, 10));
        soldier->player = &player;
        player.vehicle = soldier;
        part = makeSimpleObject<ActiveKitPart>(pack);
        soldier->addChild(part);
        auto* sound = new FakeSoundObject(log);
        sound->performances.push_back(&performance);
        part->mSoundObject = sound;
        log.clear();
        return part;
    }
    // One tick with the trigger and the activater held or not.
    // The lines go to the ceiling manager.
    void tick(bool trigger, bool activater = false, unsigned int asmFlags = 0) {
        input.setInput(io::PIFire, trigger ? 1.0f : 0.0f);
        input.setInput(io::PIAction, activater ? 1.0f : 0.0f);
        ScopedSlot<IObjectManager*> linesSlot{objectManager, &lines};
        part->update(input, asmFlags, &player);
    }
    // What the effects and the sound were told since the last call.
    CallLog events() {
        CallLog seen;
        for (const std::string& line : log)
            if (line.rfind("pack ", 0) == 0 || line.rfind("flame ", 0) == 0 || line.rfind("smoke ", 0) == 0)
                seen.push_back(line);
        log.clear();
        return seen;
    }

    SmartPtr<IModule> gwModule{newObjTemplGWModule()};
    SmartPtr<IClassServer> effects{new MessageEffectClasses()};
    SmartPtr<WearerTemplate> soldierTemplate{new WearerTemplate()};
    ActiveKitPartTemplate* pack = nullptr;
    CeilingManager lines;
    FakePerformanceTemplate soundTemplate;
    FakePerformance performance{log};
    TeamPlayer player{"jumper", 1, 1};
    io::PlayerInput input;
    Vehicle* soldier = nullptr;
    ActiveKitPart* part = nullptr;
};

TEST_F(ActiveKitPartTest, HoldingTheActivaterSwitchesThePartOffAndOnEveryOtherTick) {
    pack->activeSettings().activater = io::PIAction;
    wear();
    EXPECT_EQ(part->getCurrentState(), ActiveKitPart::SwitchedOff);
    std::vector<int> states;
    std::vector<CallLog> heard;
    for (int i = 0; i < 4; ++i) {
        tick(false, true);
        states.push_back(part->getCurrentState());
        heard.push_back(events());
    }
    EXPECT_EQ(states, (std::vector<int>{3, 4, 3, 4}));
    // Switching on is silent; switching off stops the sound for the switch-off patch.
    EXPECT_TRUE(heard[0].empty());
    ASSERT_GE(heard[1].size(), 2u);
    EXPECT_EQ(CallLog(heard[1].end() - 2, heard[1].end()), (CallLog{"pack stop", "pack patch 4 play"}));
    // Off: the trigger does nothing, nothing pushes, and the heat still cools.
    tick(true);
    EXPECT_EQ(part->getCurrentState(), ActiveKitPart::SwitchedOff);
    EXPECT_EQ(part->getAcceleration(), Vec3(0, 0, 0));
    EXPECT_TRUE(events().empty());
    // Without an activater a part starts switched on.
    pack->activeSettings().activater = io::PINone;
    wear();
    EXPECT_EQ(part->getCurrentState(), ActiveKitPart::Blocked);
}

TEST_F(ActiveKitPartTest, ABurstPushesHeatsShowsTheEffectAndPlaysItsPatch) {
    pack->setActiveHeatIncrement(3);  // 0.1 a burst
    pack->setPassiveHeatIncrement(0.3f);
    pack->setCoolingFactor(0.6f);
    wear();
    tick(true);
    EXPECT_EQ(part->getCurrentState(), ActiveKitPart::Burst);
    EXPECT_TRUE(part->getActive());
    EXPECT_EQ(part->getAcceleration(), Vec3(0, 20, 0));
    EXPECT_NEAR(part->getHeat(), 0.1f - 0.02f, 1e-6f);
    EXPECT_EQ(events(), (CallLog{"smoke 0", "flame 1", "pack stop", "pack patch 0 play"}));
    tick(false);
    EXPECT_EQ(part->getCurrentState(), ActiveKitPart::Passive);
    EXPECT_EQ(part->getAcceleration(), Vec3(0, 9, 0));
    EXPECT_NEAR(part->getHeat(), 0.08f + 0.01f - 0.02f, 1e-6f);
    EXPECT_TRUE(part->hasHeat());
}

TEST_F(ActiveKitPartTest, ACeilingWithinFiveUnitsStopsBurstsAndThePassivePush) {
    wear();
    IObject* other = makeSimpleObject(soldierTemplate.get());
    for (IObject* root : {static_cast<IObject*>(soldier), other})
        root->updateFlags(OFIsRoot | OFHasCollision, 0);
    lines.soldier = soldier;
    lines.other = other;
    lines.ceiling = true;
    tick(true);
    EXPECT_EQ(part->getCurrentState(), ActiveKitPart::Passive);
    EXPECT_FALSE(part->getHasRoom());
    EXPECT_EQ(part->getAcceleration(), Vec3(0, 0, 0));
    tick(false);  // no try, no test: the last one holds
    EXPECT_EQ(part->getAcceleration(), Vec3(0, 0, 0));
    ASSERT_EQ(lines.rays.size(), 1u);
    EXPECT_EQ(lines.starts[0], Vec3(10, 2, 10));
    EXPECT_EQ(lines.rays[0], Vec3(0, 5, 0));
    EXPECT_EQ(lines.flags, static_cast<unsigned int>(OFIsRoot | OFHasCollision));
    EXPECT_FALSE(lines.ownTreeCounts);
    EXPECT_TRUE(lines.otherTreeCounts);
    lines.ceiling = false;
    tick(true);
    EXPECT_EQ(part->getCurrentState(), ActiveKitPart::Burst);
    tick(false);
    EXPECT_EQ(part->getAcceleration(), Vec3(0, 9, 0));
}

TEST_F(ActiveKitPartTest, BurstFrequencyTwoAllowsABurstAtMostEveryHalfSecond) {
    pack->setBurstFrequency(2);
    wear();
    std::vector<int> bursts;
    for (int i = 1; i <= 40; ++i) {
        tick(true);
        if (part->getCurrentState() == ActiveKitPart::Burst)
            bursts.push_back(i);
    }
    // 0.5 s less 0.0333 a tick: 15 ticks leave a little, the 16th gets below 0.
    EXPECT_EQ(bursts, (std::vector<int>{1, 17, 33}));
}

TEST_F(ActiveKitPartTest, OneBurstAtFullHeatBlocksThePartForGood) {
    pack->setActiveHeatIncrement(30);
    wear();
    tick(true);
    EXPECT_FLOAT_EQ(part->getHeat(), 1.0f);
    events();
    for (int i = 0; i < 3; ++i) {
        tick(true);
        EXPECT_EQ(part->getCurrentState(), ActiveKitPart::Blocked);
        EXPECT_EQ(part->getAcceleration(), Vec3(0, 0, 0));
        // The overheat patch, after a stop, once: later ticks leave it playing.
        EXPECT_EQ(events(), i == 0 ? (CallLog{"pack stop", "pack patch 2 play"}) : CallLog{});
    }
}

TEST_F(ActiveKitPartTest, AnimationFlagsOutsideTheMasksBlockThePart) {
    pack->addToPossitiveMask(AsmIsJumping);
    pack->addToNegativeMask(AsmIsSwimming);
    wear();
    struct Case {
        unsigned int flags;
        int state;
    };
    for (const Case& c : {Case{0, ActiveKitPart::Blocked}, Case{AsmIsJumping | AsmIsSwimming, ActiveKitPart::Blocked},
             Case{AsmIsJumping | AsmIsCrouching, ActiveKitPart::Burst}}) {
        tick(true, false, c.flags);
        EXPECT_EQ(part->getCurrentState(), c.state) << c.flags;
    }
    // Blocked while cool: the block patch once, no stop.
    const CallLog seen = events();
    EXPECT_EQ(seen.front(), "pack patch 3 play");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "pack patch 3 play"), 1);
}

TEST_F(ActiveKitPartTest, APersistenceOfOneSecondKeepsTheEffectThroughThePassiveTicks) {
    pack->setActiveEffectPersistance(1);
    EXPECT_EQ(pack->activeSettings().activeEffectPersistance, 30.0f);
    wear();
    tick(true);
    events();
    int lastOn = 0;
    for (int i = 1; i <= 40 && part->getActive(); ++i) {
        tick(false);
        const CallLog seen = events();
        if (seen == CallLog{"flame 1"})
            lastOn = i;
    }
    // Counted from 0 after the burst, the effect goes once the count exceeds 30 ticks.
    EXPECT_EQ(lastOn, 31);
    EXPECT_FALSE(part->getActive());
    tick(false);
    EXPECT_EQ(events(), (CallLog{"smoke 1", "flame 0"}));
}

TEST_F(ActiveKitPartTest, TheEffectEndingPlaysThePassivePatchOnceWithoutAStop) {
    wear();
    tick(true);
    events();
    tick(false);  // count 0: the effect stays
    EXPECT_EQ(events(), (CallLog{"flame 1"}));
    tick(false);
    EXPECT_EQ(events(), (CallLog{"smoke 1", "flame 0", "pack patch 1 play"}));
    tick(false);
    EXPECT_EQ(events(), (CallLog{"smoke 1", "flame 0"}));
}

TEST_F(ActiveKitPartTest, AClientPartPlaysAReceivedBurstOnceThenGoesPassiveAndNeverBlocksByHeat) {
    pack->setActiveHeatIncrement(30);
    wear();
    soldier->player = nullptr;
    part->setCurrentState(ActiveKitPart::Burst);
    part->simpleUpdate();  // nobody in the position: nothing
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(part->getHeat(), 0.0f);
    soldier->player = &player;
    part->setActive(true);
    part->simpleUpdate();
    EXPECT_EQ(part->getCurrentState(), ActiveKitPart::Burst);
    EXPECT_EQ(events(), (CallLog{"smoke 0", "flame 1", "pack stop", "pack patch 0 play"}));
    EXPECT_FLOAT_EQ(part->getHeat(), 1.0f);
    // Counted from -1 after a received burst: two passive ticks keep the effect.
    for (int i = 0; i < 2; ++i) {
        part->simpleUpdate();
        EXPECT_EQ(part->getCurrentState(), ActiveKitPart::Passive);
        EXPECT_EQ(events(), (CallLog{"flame 1"}));
    }
    part->simpleUpdate();
    // Past the persistence: the effect goes, the flag stays as the network left it.
    EXPECT_EQ(events(), (CallLog{"smoke 1", "flame 0", "pack patch 1 play"}));
    EXPECT_TRUE(part->getActive());
    EXPECT_FLOAT_EQ(part->getHeat(), 1.0f);
    // A received overheat plays its patch once.
    part->setCurrentState(ActiveKitPart::Overheated);
    part->simpleUpdate();
    part->simpleUpdate();
    EXPECT_EQ(events(), (CallLog{"pack stop", "pack patch 2 play"}));
    // The kit reaches the part through its interface when it is dropped.
    ASSERT_EQ(getActiveKitPart(part), static_cast<IActiveKitPart*>(part));
    getActiveKitPart(part)->handleDrop();
    EXPECT_EQ(events(), (CallLog{"pack stop"}));
}

TEST_F(ActiveKitPartTest, OverridesFollowThePose) {
    pack->setDefaultAnims("Lb_JetStand", "Ub_JetStand");
    pack->setInAirAnims("Lb_JetFly", "Empty");
    pack->setCrouchingAnims("empty", "Ub_JetCrouch");
    pack->setLyingFallbackAnimOverride("Ub_JetLieAim");
    struct Case {
        unsigned int asmFlags;
        unsigned short stateBits;
        int set;
        const char* lower;
        const char* upper;
        bool fallBack;
    };
    const Case cases[] = {
        {0, 0, 3, "Lb_JetStand", "Ub_JetStand", false},
        {AsmIsCrouching, 0x4000, 1, "Lb_JetFly", "old", false},
        {AsmIsLying, 0x4000 | 0x2000, 0, "old", "old", true},          // free fall is not flying
        {0, 0x4000 | 0x0010, 3, "Lb_JetStand", "Ub_JetStand", false},  // nor the parachute
        {AsmIsCrouching | AsmIsLying, 0, 0, "old", "old", true},
        {AsmIsCrouching, 0, 2, "old", "Ub_JetCrouch", false},
    };
    for (const Case& c : cases) {
        std::string lower = "old", upper = "old", fallBack = "old";
        EXPECT_EQ(pack->animOverride(lower, upper, c.asmFlags, c.stateBits), c.set) << c.asmFlags;
        EXPECT_EQ(lower, c.lower);
        EXPECT_EQ(upper, c.upper);
        EXPECT_EQ(pack->fallBackAnimOverride(fallBack, c.asmFlags, c.stateBits), c.fallBack);
        EXPECT_EQ(fallBack, c.fallBack ? "Ub_JetLieAim" : "old");
    }
    pack->setLyingAnims("Empty", "Empty");
    std::string lower, upper;
    EXPECT_EQ(pack->animOverride(lower, upper, AsmIsLying, 0), 0);
    // The soldier reaches the fall-back through its api.
    wear();
    EXPECT_EQ(getActiveKitPartTemplate(part), pack);
}

TEST_F(ActiveKitPartTest, InitFindsTheEffectAmongTheChildrenByTemplate) {
    wear();
    ASSERT_TRUE(part->getActiveEffect());
    EXPECT_EQ(part->getActiveEffect()->getTemplate()->getName(), "flame");
    EXPECT_FALSE(part->hasHeat());
    pack->activeSettings().defaultEffectTemplate = "";
    wear();
    EXPECT_EQ(part->getActiveEffect(), nullptr);
}

}  // namespace
}  // namespace tarvos::test
