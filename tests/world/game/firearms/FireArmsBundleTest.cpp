// Firearm bundles: fire handed to the barrels in turn or all at once at the bundle's rate, reloads that
// reset the turn and pause firing, and the totals and placement the bundle answers for its barrels.
#include "tests/world/game/soldier/SoldierTest.h"
#include "world/game/firearms/FireArmsBundle.h"
#include "world/game/firearms/HandFireArms.h"

namespace tarvos::test {
namespace {

// A barrel that keeps the messages it is handed instead of firing.
class CountingBarrel : public FireArms {
public:
    using FireArms::FireArms;
    // Being noexcept, this may return null when memory runs out; the new expression then skips the
    // constructor and yields null instead of throwing.
    static void* operator new(std::size_t size) noexcept { return ::operator new(size, std::nothrow); }
    static void operator delete(void* p) noexcept { ::operator delete(p); }
    void handleMessage(TemplateMessage message, IPlayer*) override { messages.push_back(message); }
    std::vector<int> messages;
};

// Makes CountingBarrel objects wherever a gun is created from it, so a bundle gets barrels that
// record. The protected destructor leaves deletion to the reference counting behind SmartPtr.
class CountingGun : public FireArmsTemplate {
public:
    IObject* createObject() override { return new CountingBarrel(this); }

protected:
    ~CountingGun() override = default;
};

// Builds bundles from the template "pod" and watches their barrels. barrels holds the ones shoot
// compares, in the order they were added; made also holds other children, so that the destructor
// can detach them all.
class FireArmsBundleTest : public SoldierTest {
protected:
    FireArmsBundleTest() { pod = makeTemplateOf<FireArmsBundleTemplate>(CID_FireArmsBundleTemplate, "pod"); }
    ~FireArmsBundleTest() override {
        // Takes the children off their bundles before the base class clears up; one that has no
        // parent any more is skipped.
        for (FireArms* b : made)
            if (b->getParent())
                b->getParent()->removeChild(b);
    }

    FireArmsBundle* bundleOf(int barrelCount) {
        FireArmsBundle* bundle = makeSimpleObject<FireArmsBundle>(pod);
        for (int i = 0; i < barrelCount; ++i)
            barrels.push_back(addBarrel(bundle));
        return bundle;
    }
    CountingBarrel* addBarrel(FireArmsBundle* bundle) {
        auto* barrel = makeSimpleObject<CountingBarrel>(gun.get());
        bundle->addChild(barrel);
        made.push_back(barrel);
        return barrel;
    }
    // Which barrel each shot reached: -1 for none, 9 for more than one.
    int shoot(FireArmsBundle* bundle, TemplateMessage message = kFireArmsFire) {
        // The bundle does not say which barrel it chose, so the message counts before and after
        // are compared. 9 can stand for several only while a test has fewer than ten barrels.
        std::vector<std::size_t> before;
        for (CountingBarrel* b : barrels)
            before.push_back(b->messages.size());
        bundle->handleMessage(message, nullptr);
        int reached = -1;
        for (std::size_t i = 0; i < barrels.size(); ++i)
            if (barrels[i]->messages.size() != before[i])
                reached = reached == -1 ? static_cast<int>(i) : 9;
        return reached;
    }
    static void run(FireArmsBundle* bundle, float seconds, float step = 1.0f / 30.0f) {
        // The small margin keeps rounding from adding a step: 0.25 s in steps of 0.125 are two
        // steps, not three.
        for (float t = 0; t < seconds - 1e-4f; t += step)
            bundle->handleUpdate(step, 0);
    }

    FireArmsBundleTemplate* pod = nullptr;
    SmartPtr<CountingGun> gun{new CountingGun()};
    std::vector<CountingBarrel*> barrels;
    std::vector<FireArms*> made;
};

TEST_F(FireArmsBundleTest, ShotsGoToTheBarrelsInTurnAndAReloadStartsTheTurnAgain) {
    // 1000 rounds a second leave a pause of 0.001 s, which the 0.01 s step after each shot runs
    // down.
    pod->bundleSettings().roundOfFire = 1000.0f;
    pod->bundleSettings().reloadTime = 0.0f;
    FireArmsBundle* bundle = bundleOf(3);
    std::vector<int> order;
    for (int i = 0; i < 4; ++i) {
        // Fire and alternate fire alternate here to show that both advance the same turn.
        order.push_back(shoot(bundle, i % 2 ? kFireArmsAltFire : kFireArmsFire));
        run(bundle, 0.01f, 0.01f);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(shoot(bundle, kFireArmsReload), 9);
    // Four shots had moved the turn on to barrel 1; the reload sets it back to 0.
    EXPECT_EQ(bundle->getNextBarrel(), 0);
    EXPECT_EQ(shoot(bundle), 0);

    // Set after the bundle was made and still obeyed, so the bundle reads this setting from its
    // template when it fires.
    pod->bundleSettings().fireAllAtOnce = true;
    run(bundle, 0.01f, 0.01f);
    EXPECT_EQ(shoot(bundle), 9);
    for (CountingBarrel* b : barrels)
        EXPECT_EQ(b->messages.back(), kFireArmsFire);
}

TEST_F(FireArmsBundleTest, TheRateOfFireAndTheReloadPauseEachOther) {
    // 4 rounds a second are a pause of 0.25 s, two steps of 0.125. The shot refused after one step
    // does not use up a turn: the next accepted one goes to barrel 1.
    pod->bundleSettings().roundOfFire = 4.0f;
    pod->bundleSettings().reloadTime = 2.0f;
    FireArmsBundle* bundle = bundleOf(2);
    // Steps of an eighth of a second add up exactly.
    EXPECT_EQ(shoot(bundle), 0);
    run(bundle, 0.125f, 0.125f);
    EXPECT_EQ(shoot(bundle), -1);
    // A reload while the shot's pause runs is ignored and reaches no barrel.
    EXPECT_EQ(shoot(bundle, kFireArmsReload), -1);
    run(bundle, 0.125f, 0.125f);
    EXPECT_EQ(shoot(bundle), 1);
    run(bundle, 0.25f, 0.125f);

    EXPECT_EQ(shoot(bundle, kFireArmsReload), 9);
    // 1.875 of the 2 seconds have passed, so the shot is still refused; one more step completes
    // the reload.
    run(bundle, 1.875f, 0.125f);
    EXPECT_EQ(shoot(bundle), -1);
    run(bundle, 0.125f, 0.125f);
    EXPECT_EQ(shoot(bundle), 0);
    // Other messages pass on to every member whatever the pauses.
    EXPECT_EQ(shoot(bundle, kFireArmsEnable), 9);

    // A replayed step runs no pause down.
    bundle->handleUpdate(10.0f, 0x4);
    // Ten seconds would have run down the 0.25 s pause of the last shot many times over.
    EXPECT_GT(bundle->getFireTimer(), 0.0f);
}

TEST_F(FireArmsBundleTest, TotalsAddTheBarrelsUpUnlessOneIsEndless) {
    FireArmsBundle* bundle = bundleOf(2);
    barrels[0]->mMags = {30};
    barrels[1]->mMags = {20};
    EXPECT_EQ(bundle->getTotalAmmo(), 50);
    // One endless barrel makes the whole total -1; adding it up as a number would give 29.
    barrels[1]->mMags = {-1};
    EXPECT_EQ(bundle->getTotalAmmo(), -1);
    // What a caller adds to this list does not stay: the next call answers with an empty one.
    bundle->getAmmo().push_back(3);
    EXPECT_TRUE(bundle->getAmmo().empty());

    FireArmsBundle* empty = bundleOf(0);
    EXPECT_EQ(empty->getTotalAmmo(), 0);
    // Without barrels there is no projectile to name, so callers have to expect null.
    EXPECT_EQ(empty->getProjectileTemplate(), nullptr);
    empty->setAbsolutePosition(Pos3(1, 2, 3));
    EXPECT_EQ(empty->getFireArmsPosition(), Pos3(1, 2, 3));
    EXPECT_EQ(empty->getFireArmsTransformation().at(3), Vec3(1, 2, 3));
}

TEST_F(FireArmsBundleTest, HandFirearmsAreNoBarrels) {
    auto* pistolTemplate = makeTemplateOf<HandFireArmsTemplate>(CID_HandFireArmsTemplate, "pistol");
    FireArmsBundle* bundle = bundleOf(0);
    auto* pistol = makeSimpleObject<HandFireArms>(pistolTemplate);
    bundle->addChild(pistol);
    // Listed by hand because addBarrel did not make it; the destructor detaches it like the
    // others.
    made.push_back(pistol);
    pistol->mMags = {12};
    bundle->handleMessage(kFireArmsFire, nullptr);
    EXPECT_EQ(bundle->getNextBarrel(), 0);
    // The pistol is a child of the bundle and holds 12 rounds, yet it is not counted, and the fire
    // message above cost it none.
    EXPECT_EQ(bundle->getTotalAmmo(), 0);
    EXPECT_EQ(pistol->mMags, std::vector<int>{12});
}

}  // namespace
}  // namespace tarvos::test
