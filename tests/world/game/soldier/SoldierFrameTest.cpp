// The soldier's frame work around the pose: the upper body's return state by pose and by the active kit
// parts' fall-back states, the weapon in hand shown or hidden by its zoom, the upper body blending in again
// after a hand sign, and the first-person field of view reaching an effect bundle's emitters.
#include "tests/fakes/FakeEffects.h"
#include "tests/fakes/FakeGameObjects.h"
#include "tests/fakes/FakeHandFireArms.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/world/game/soldier/SoldierTest.h"
#include "world/api/IActiveKitPart.h"
#include "world/api/IEmitterTemplate.h"

namespace tarvos::test {
namespace {

// An active kit part whose template answers the fall-back state the test names (empty: none).
class FallBackTemplate : public TemplateOfClass<CID_ActiveKitPartTemplate>, public IActiveKitPartTemplate {
public:
    // An empty string answers false and leaves out as it was, like a part without a fall-back. The
    // string is read on every call, so a test can end a running fall-back by clearing it on the
    // template while the part stays in the kit.
    bool fallBackAnimOverride(std::string& out, unsigned int, unsigned short) const override {
        if (fallBack.empty())
            return false;
        out = fallBack;
        return true;
    }
    std::string fallBack;
};

// Records the last field of view it was given. The start value 0 differs from both values the test
// expects, 0.6 and -1, so a call that never arrives cannot pass for one that did.
class FovEmitter : public PlayerObject, public IEmitterFirstPersonFov {
public:
    using PlayerObject::PlayerObject;
    void setFirstPersonFov(float value) override { fov = value; }
    float fov = 0.0f;
};

class SoldierFrameTest : public SoldierTest {
protected:
    SoldierFrameTest() {
        makeStates({{"Lb_Stand", 0}, {"Ub_StandAim", 0}, {"Lb_Crouch", GWSoldierTemplate::IsCrouching},
            {"Lb_Lie", GWSoldierTemplate::IsLying}, {"Ub_Crouch", 0}, {"Ub_Lie", 0}, {"Ub_JetAim", 0},
            {"Lb_Swim", GWSoldierTemplate::IsSwimming}});
    }
    static int state(const std::string& name) {
        return quor::anim::AnimationStateMachine::getActiveAnimationStateMachine()->findState(name, true);
    }
    // An active kit part of the soldier with the fall-back state.
    void addKitPart(GWSoldier* soldier, const std::string& fallBack) {
        // The fixture keeps a reference to both template and part, because the kit is handed a
        // plain pointer. The template's place in kitTemplates follows the order of the calls,
        // which is how a test finds it again to change the fall-back.
        SmartPtr<FallBackTemplate> t(new FallBackTemplate());
        t->fallBack = fallBack;
        kitTemplates.push_back(t);
        auto* part = static_cast<IPlayerObject*>(t->createObject());
        kitParts.emplace_back(part);
        soldier->inventory().kit().addActiveKitPart(part);
    }

    std::vector<SmartPtr<FallBackTemplate>> kitTemplates;
    std::vector<SmartPtr<IPlayerObject>> kitParts;
};

TEST_F(SoldierFrameTest, TheUpperBodyReturnsToThePosesBaseStateOrAKitPartsFallBack) {
    GWSoldierTemplate* t = makeSoldierTemplate("jumper");
    struct Case {
        const char* what;
        const char* lowerBody;
        std::vector<std::string> fallBacks;
        bool server;
        const char* returnState;
    };
    // Fall-backs are tried in order until one names a state the machine has. In the fifth case the
    // first part answers none, Ub_Unknown was not made by the fixture, Ub_JetAim is taken, and
    // Ub_Lie behind it no longer counts. The fall-back also wins over the crouch, which alone
    // would give Ub_Crouch. The last two cases carry a usable fall-back as well, so Ub_StandAim
    // there shows that it is ignored.
    const Case cases[] = {
        {"standing", "Lb_Stand", {}, true, "Ub_StandAim"},
        {"crouching", "Lb_Crouch", {}, true, "Ub_Crouch"},
        {"lying", "Lb_Lie", {}, true, "Ub_Lie"},
        {"a kit part's fall-back", "Lb_Stand", {"Ub_JetAim"}, true, "Ub_JetAim"},
        {"the first known fall-back", "Lb_Crouch", {"", "Ub_Unknown", "Ub_JetAim", "Ub_Lie"}, true, "Ub_JetAim"},
        {"no fall-back known", "Lb_Stand", {"Ub_Unknown"}, true, "Ub_StandAim"},
        {"swimming", "Lb_Swim", {"Ub_JetAim"}, true, "Ub_StandAim"},
        {"another player's soldier on a client", "Lb_Stand", {"Ub_JetAim"}, false, "Ub_StandAim"},
    };
    for (const Case& c : cases) {
        // The role is set before the soldier is made and updated. A new soldier per case keeps the
        // kit parts of earlier cases out of the result, although the fixture's lists still hold
        // them.
        setServer(c.server);
        GWSoldier* soldier = makeSoldier(t);
        for (const std::string& fallBack : c.fallBacks)
            addKitPart(soldier, fallBack);
        soldier->body().layer(0).reset(state(c.lowerBody));
        soldier->handleFrameUpdate(0.0f);
        EXPECT_EQ(soldier->body().layer(1).getPoseState(), state(c.returnState)) << c.what;
    }
}

TEST_F(SoldierFrameTest, WhenTheFallBackEndsTheSavedBaseStateReturnsOnce) {
    GWSoldier* soldier = makeSoldier(makeSoldierTemplate("jumper"));
    addKitPart(soldier, "Ub_JetAim");
    soldier->body().layer(0).reset(state("Lb_Stand"));
    soldier->handleFrameUpdate(0.0f);
    // Taking the fall-back saves the state the upper body would otherwise have had. This saved
    // state, not the pose of a later frame, is what the end of the fall-back brings back.
    EXPECT_EQ(soldier->animator().getUpperBodyBaseState(), state("Ub_StandAim"));

    // Crouched meanwhile: the base saved when the fall-back began comes back first.
    kitTemplates[0]->fallBack.clear();
    soldier->body().layer(0).reset(state("Lb_Crouch"));
    soldier->handleFrameUpdate(0.0f);
    EXPECT_EQ(soldier->body().layer(1).getPoseState(), state("Ub_StandAim"));
    // -1 means that nothing is saved any more. Restoring uses the saved state up, so the next
    // frame chooses by pose again: Ub_StandAim in this frame, then Ub_Crouch for the lower body
    // that has been crouching since before it.
    EXPECT_EQ(soldier->animator().getUpperBodyBaseState(), -1);
    soldier->handleFrameUpdate(0.0f);
    EXPECT_EQ(soldier->body().layer(1).getPoseState(), state("Ub_Crouch"));
}

TEST_F(SoldierFrameTest, AHandSignThatEndsLetsTheUpperBodyBlendInAgain) {
    quor::anim::AnimationStateMachine* machine = quor::anim::AnimationStateMachine::getActiveAnimationStateMachine();
    machine->createState("Hs_Hold");
    machine->createState("Hs_Wave");
    // The transition is meant for Hs_Wave, so this line relies on the state created last being the
    // active one. Hs_Hold gets no transition and stays on its layer however long it is posed.
    machine->getActiveState()->addTransitionWhenDone("Lb_Stand");
    GWSoldier* soldier = makeSoldier(makeSoldierTemplate("waver"));
    for (const auto& [sign, blend] : {std::pair{"Hs_Hold", 0.7f}, std::pair{"Hs_Wave", 0.0f}}) {
        soldier->body().layer(3).reset(state(sign));
        soldier->body().layer(1).setBlend(0.7f);
        pose(soldier, 0.1f);
        // Lb_Stand is the first state the fixture makes and has number 0, so a layer 3 at 0 means
        // the sign is over. Hs_Wave ends there and the upper body's blend drops from 0.7 to 0;
        // Hs_Hold goes on and the blend stays 0.7.
        EXPECT_EQ(soldier->body().layer(3).getCurrentState() == 0, blend == 0.0f) << sign;
        EXPECT_EQ(soldier->body().layer(1).getBlend(), blend) << sign;
    }
}

TEST_F(SoldierFrameTest, AZoomedScopeHidesArmsAndWeaponAZoomingWeaponShowsThem) {
    GWSoldier* soldier = makeSoldier(makeSoldierTemplate("sniper"));
    SmartPtr<TeamPlayer> human(new TeamPlayer("human", 1, 1));
    soldier->enter(human, false);
    ASSERT_TRUE(soldier->view().isFirstPerson());
    struct Case {
        bool zoomed, useScope;
        float zoomFov;
        bool shown;  // arms and weapon drawn after the frame
    };
    // Hiding needs both the zoom and the scope. The last case has a zoom field of view of -1 and
    // still hides, so that value plays no part. All cases share one soldier, so the second also
    // shows that arms hidden by the first come back.
    for (const Case& c : {Case{true, true, 0.5f, false}, Case{false, true, 0.5f, true}, Case{true, false, 0.5f, true},
             Case{true, true, -1.0f, false}}) {
        SmartPtr<FakeHandFireArmTemplate> t(new FakeHandFireArmTemplate());
        t->useScope = c.useScope;
        t->zoomFov = c.zoomFov;
        SmartPtr<FakeHandFireArm> weapon(static_cast<FakeHandFireArm*>(t->createObject()));
        weapon->zoomed = c.zoomed;
        // The second argument names the flags to clear: the weapon starts hidden, so a case that
        // expects it shown passes only if the frame update itself sets the flag.
        weapon->updateFlags(0, OFIsVisible);
        soldier->inventory().clearWeapons();
        giveWeapon(soldier, weapon);
        soldier->handleFrameUpdate(0.0f);
        EXPECT_EQ((soldier->getFlags() & OFIsVisible) != 0, c.shown) << c.zoomed << c.useScope << c.zoomFov;
        EXPECT_EQ((weapon->getFlags() & OFIsVisible) != 0, c.shown) << c.zoomed << c.useScope << c.zoomFov;
        // The weapon is taken out while it still exists; the loop's smart pointers let go of it at
        // the end of this pass.
        soldier->inventory().clearWeapons();
    }
}

TEST_F(SoldierFrameTest, TheItemInHandIsTheCarriedWeaponOfTheSlotsId) {
    GWSoldier* soldier = makeSoldier(makeSoldierTemplate("carrier"));
    SmartPtr<FakeHandFireArmTemplate> t(new FakeHandFireArmTemplate());
    SmartPtr<FakeHandFireArm> weapon(static_cast<FakeHandFireArm*>(t->createObject()));
    giveWeapon(soldier, weapon);
    EXPECT_EQ(soldier->getItem(1), weapon.get());
    DebugCapture capture;
    // This clears the weapon list but not the item slots. Slot 1 still holds the weapon's id, so
    // the look-up goes on to search the list, finds nothing and logs it.
    soldier->inventory().clearWeapons();
    EXPECT_EQ(soldier->getItem(1), nullptr);
    EXPECT_TRUE(logged(capture, "getItem() child not found"));
}

TEST_F(SoldierFrameTest, FirstPersonReachesTheEmittersOfAnEffectBundle) {
    GWSoldierTemplate* t = makeSoldierTemplate("smoker");
    t->firstPersonFov = 0.6f;
    GWSoldier* soldier = makeSoldier(t);
    SmartPtr<FakeEffectBundleTemplate> bundleTemplate(new FakeEffectBundleTemplate());
    auto* bundle = static_cast<IPlayerObject*>(bundleTemplate->createObject());
    auto* emitter = new FovEmitter(makeSimpleTemplate("sparks"));
    bundle->addChild(emitter);
    soldier->addChild(bundle);

    SmartPtr<TeamPlayer> human(new TeamPlayer("human", 1, 1));
    soldier->enter(human, false);
    // The emitter is a child of the bundle and not of the soldier, so the value has to pass down
    // through the bundle. Leaving sends -1, which takes the place of a field of view outside first
    // person.
    EXPECT_FLOAT_EQ(emitter->fov, 0.6f);
    soldier->exit(false);
    EXPECT_FLOAT_EQ(emitter->fov, -1.0f);
}

}  // namespace
}  // namespace tarvos::test
