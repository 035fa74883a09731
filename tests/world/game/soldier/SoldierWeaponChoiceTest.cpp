// Which weapon the soldier takes: a selection tied to another loaded weapon, and the best loaded weapon of
// the kit's slot order, with the explosive pack giving way to the detonator once it is spent.
#include "tests/support/SoldierSetup.h"
#include "tests/world/game/soldier/SoldierItemsTest.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/kit/Kit.h"

#include <new>

namespace tarvos::test {
namespace {

// A firearm a soldier carries as an item (the hand firearm's part the soldier meets).
class CarriedGun : public RefCountedExtends<FireArms, IItemObject> {
public:
    using RefCountedExtends::RefCountedExtends;
    static void* operator new(std::size_t size) noexcept { return ::operator new(size, std::nothrow); }
    static void operator delete(void* p) noexcept { ::operator delete(p); }

    void handlePickup(IPlayer*, IPlayerObject*) override {}
    void handleDrop(IPlayer*, IPlayerObject*) override {}
    bool enable() override { return !std::exchange(enabled, true); }
    void disable() override { enabled = false; }

    bool enabled = true;
};

class SoldierWeaponChoiceTest : public SoldierItemsTest {
protected:
    SoldierWeaponChoiceTest() {
        manager().initGrid(Vec2(0, 0), Vec2(2048, 2048), 0, Vec3());
        kitTemplate = makeTemplateOf<KitTemplate>(CID_KitTemplate, "assault");
    }
    // A gun of two magazines of ten in the slot; rounds: what its magazines hold instead.
    CarriedGun* gun(const std::string& name, int slot, std::vector<int> rounds = {10, 10}, int inhibitLink = -1) {
        auto* t = static_cast<FireArmsTemplate*>(templates().getTemplate(name));
        if (!t)
            t = makeTemplateOf<FireArmsTemplate>(CID_FireArmsTemplate, name);
        t->fireArmsSettings().numOfMag = static_cast<int>(rounds.size());
        t->fireArmsSettings().magSize = 10;
        t->fireArmsSettings().selectInhibitLink = inhibitLink;
        auto* g = new CarriedGun(t);
        g->init();
        g->mMags = rounds;
        soldier->addItem(g, slot);
        return g;
    }
    // The kit worn, with its slot order.
    void wearKit(std::vector<int> order) {
        kitTemplate->itemIndexList() = std::move(order);
        Kit* kit = makeSimpleObject<Kit>(kitTemplate);
        SoldierSetup(soldier).kitId(static_cast<int>(kit->mId));
    }

    KitTemplate* kitTemplate = nullptr;
};

TEST_F(SoldierWeaponChoiceTest, ASelectionTiedToALoadedWeaponTakesThatOne) {
    CarriedGun* rifle = gun("rifle", 5, {3, 10});
    CarriedGun* launcher = gun("launcher", 4, {1}, 5);
    soldier->inventory().enableItem(4);
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 5);
    EXPECT_TRUE(rifle->enabled);
    EXPECT_FALSE(launcher->enabled);

    // With the tied weapon's magazine empty, or no weapon in the tied slot, the selection stands.
    soldier->inventory().enableItem(1);
    rifle->mMags = {0, 10};
    soldier->inventory().enableItem(4);
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 4);
    soldier->inventory().removeItem(5);
    soldier->inventory().enableItem(1);
    soldier->inventory().enableItem(4);
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 4);
}

TEST_F(SoldierWeaponChoiceTest, TheBestLoadedWeaponIsTheFirstInTheKitsOrderWithRounds) {
    struct Case {
        std::vector<int> order;
        std::vector<int> loaded;  // the slots 1 to 3 whose gun has rounds
        int expected;
    };
    const Case cases[] = {
        {{3, 2, 1}, {2, 1}, 2},  // slot 3 is empty
        {{3, 2, 1}, {}, 3},      // none loaded: the first of the order
        {{1, 6, 3}, {3}, 3},     // a slot without item is passed over
        {{2, 3}, {1}, 2},        // a loaded gun outside the order does not count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "expected " << c.expected);
        soldier->inventory().clearItemSlots();
        SoldierSetup(soldier).activeItemIndex(-1);
        for (int slot = 1; slot <= 3; ++slot) {
            const bool loaded = std::find(c.loaded.begin(), c.loaded.end(), slot) != c.loaded.end();
            gun("gun" + std::to_string(slot), slot, loaded ? std::vector<int>{0, 4} : std::vector<int>{0, 0});
        }
        wearKit(c.order);
        soldier->selectBestLoadedWeapon();
        EXPECT_EQ(soldier->inventory().getActiveItemIndex(), c.expected);
    }
}

TEST_F(SoldierWeaponChoiceTest, NothingIsChosenWithoutKitOrWithTheWeaponHidden) {
    gun("rifle", 3);
    soldier->selectBestLoadedWeapon();  // no kit
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), -1);
    wearKit({3});
    SoldierSetup(soldier).animationState(0, "Lb_Hidden", true);
    soldier->selectBestLoadedWeapon();
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), -1);
    SoldierSetup(soldier).animationState(0, "Lb_Stand", true);

    // A remote player's soldier on a client is the server's to arm.
    setServer(false);
    game.isClient = true;
    player.remote = true;
    soldier->enter(&player, false);
    soldier->selectBestLoadedWeapon();
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), -1);
    setServer(true);
    soldier->selectBestLoadedWeapon();
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 3);
}

TEST_F(SoldierWeaponChoiceTest, ASpentExplosivePackGivesWayToTheDetonator) {
    CarriedGun* pack = gun("pack", 10, {0});
    CarriedGun* detonator = gun("detonator", 11, {1});
    gun("rifle", 3);
    wearKit({3, 10});
    soldierTemplate->itemTemplateIds[1] = static_cast<int>(pack->getTemplate()->getId());
    soldier->inventory().enableItem(10);
    soldier->selectBestLoadedWeapon();
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 11);
    EXPECT_TRUE(detonator->enabled);

    // A pack with charges left is an ordinary weapon.
    soldier->inventory().enableItem(10);
    pack->mMags = {1};
    soldier->selectBestLoadedWeapon();
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 3);
}

}  // namespace
}  // namespace tarvos::test
