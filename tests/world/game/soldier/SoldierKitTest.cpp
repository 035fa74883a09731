// The soldier's kit: picking one up hands its items to the slots and its parts to the bones, dropping it
// gives them back (but a carried flag) and lays the kit under the soldier, on the terrain or on a box
// above it; kits given by name replace the one worn.
#include "anim/skeleton/Skeleton.h"
#include "core/StringHelpers.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/support/ExpectNear.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/SoldierSetup.h"
#include "tests/world/game/soldier/SoldierItemsTest.h"
#include "world/game/flag/Flag.h"
#include "world/game/kit/ActiveKitPart.h"
#include "world/game/kit/Kit.h"

#include <algorithm>
#include <deque>

namespace tarvos::test {
namespace {

// Fixture for kits that carry a pistol, a rifle and a jetpack. The constructor registers the
// templates by name, and a test then makes a kit, hands it to the soldier and compares the kit's
// children with the soldier's slots, bones and ids. Dropping needs something to land on, so flat
// terrain and optional boxes in the object grid stand below the soldier.
class SoldierKitTest : public SoldierItemsTest {
protected:
    SoldierKitTest() {
        manager().initGrid(Vec2(0, 0), Vec2(2048, 2048), 0, Vec3());
        // The helper sets the wanted slot on the template, so the pistols and rifles that kits
        // make later carry 2 and 3 too. The loose item it returns is not used.
        item("pistol", 2);
        item("rifle", 3);
        auto* pack = makeTemplateOf<ActiveKitPartTemplate>(CID_ActiveKitPartTemplate, "jetpack");
        pack->setBoneName("Bip01 Spine");
        kitTemplate = makeTemplateOf<KitTemplate>(CID_KitTemplate, "assault");
        for (const char* member : {"pistol", "rifle", "jetpack"})
            kitTemplate->addTemplate(member);
        // Flat ground at 0.5 with the soldier's origin at 5, so a dropped kit has to be moved down
        // and can't pass by staying at his height.
        terrain->height = [](float, float) { return 0.5f; };
        soldier->setAbsolutePosition(Pos3(10, 5, 10));
    }
    // The base destructor makes the same call, but by then this class's members are gone. Boxes
    // point into the geometry and collider queues, so the objects have to go first.
    ~SoldierKitTest() override { manager().deleteAllRegisteredObjects(); }

    // Without a template this makes an assault kit. Every call makes a new kit with its own
    // members.
    Kit* kit(KitTemplate* t = nullptr) { return makeSimpleObject<Kit>(t ? t : kitTemplate); }
    // A solid ball of radius 1 at the position, which lines hit from above at its top.
    void placeBox(const Vec3& position) {
        IObject* box = makeSimpleObject(makeSimpleTemplate("box"));
        // The queue is a deque because adding at its end leaves references to earlier elements
        // valid; with a vector a second box could leave the first one's pointers dangling.
        FakeGeometry& geometry = geometries.emplace_back(1.0f);
        FakeSphereCollider& ball = balls.emplace_back(1.0f);
        geometry.collider = &ball;
        geometry.collisionMesh = &ball;
        box->setComponent(geom::IID_IGeometry, geometry.asBase());
        box->setAbsolutePosition(Pos3(position));
        box->updateFlags(OFIsVisible | OFHasCollision, 0);
        box->updateFlags(OFIsInGrid, 0);
        // Runs last, once the box has its position, geometry and flags, so that the grid takes it
        // in where it finally stands.
        manager().updateObjectsInGrid();
    }
    // Returns a copy of the child list, which stays usable after a pickup has unlinked the
    // children. The object must not be null.
    static std::vector<IObject*> childrenOf(IObject* object) {
        std::vector<IObject*> children;
        for (IObject* child = object->getChild(); child; child = child->getSibling())
            children.push_back(child);
        return children;
    }
    static bool contains(const std::vector<IObject*>& objects, IObject* object) {
        return std::find(objects.begin(), objects.end(), object) != objects.end();
    }

    KitTemplate* kitTemplate = nullptr;
    SmartPtr<FakeTerrain> terrain{new FakeTerrain()};
    // Declared after the terrain it is initialised from, and so destroyed before it: the global
    // never outlasts the fake. The kit manager's slot below follows the same order.
    ScopedSlot<geom::ITerrain*> terrainSlot{geom::terrainBase, terrain};
    FakeKitTemplates kitDescriptions;
    ScopedSlot<quor::gw::ai::KitTemplateManager*> kitSlot{quor::gw::ai::kitTemplateManager, &kitDescriptions};
    std::deque<FakeGeometry> geometries;
    std::deque<FakeSphereCollider> balls;
};

TEST_F(SoldierKitTest, APickedUpKitArmsTheSoldierAndADroppedOneLiesOnTheBoxBelowHimWithItsItems) {
    soldier->enter(&player, false);
    // The keys are 512 and 513: 256 times the player's team 2, plus an index. The kit type
    // expected below is 1, the index of the entry whose name equals the template's except for
    // case.
    game.kits = {{2 * 256 + 0, "scout"}, {2 * 256 + 1, "ASSAULT"}};
    kitTemplate->kitSettings().type = quor::gw::KTEngineer;
    auto* flag = makeSimpleObject<Flag>(makeTemplateOf<FlagTemplate>(CID_FlagTemplate, "banner"));
    // The flag takes slot 7 before the pickup, so the test can tell the soldier's own items from
    // those the kit brought.
    ASSERT_TRUE(soldier->addItem(flag, 7));
    Kit* assault = kit();
    // Taken before the pickup, which empties the kit's child list. The order is that of the
    // addTemplate calls: pistol, rifle, jetpack.
    const std::vector<IObject*> members = childrenOf(assault);
    ASSERT_EQ(members.size(), 3u);
    IObject* pistol = members[0];
    IObject* rifle = members[1];
    auto* pack = dynamic_cast<ActiveKitPart*>(members[2]);
    ASSERT_TRUE(pack);

    ASSERT_TRUE(soldier->pickupKit(assault));
    EXPECT_TRUE(childrenOf(assault).empty());
    EXPECT_EQ(soldier->getItem(2), pistol);
    EXPECT_EQ(soldier->getItem(3), rifle);
    EXPECT_EQ(soldier->getItem(7), flag);
    // The rifle's slot becomes active, not the pistol's 2 or the flag's 7.
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 3);
    EXPECT_EQ(rifle->getParent(), soldier);
    EXPECT_EQ(pack->getParent(), soldier);
    EXPECT_EQ(pack->getTeam(), 2);
    EXPECT_TRUE(pack->getFlags() & OFIsDisabled);  // first person
    EXPECT_EQ(soldier->inventory().kit().getActiveKitParts(), std::vector<IPlayerObject*>{pack});
    EXPECT_EQ(soldier->inventory().kit().getKitPartIds(), std::list<int>{static_cast<int>(pack->mId)});
    ASSERT_EQ(soldier->body().getBoundChildren().size(), 1u);
    EXPECT_EQ(soldier->body().getBoundChildren()[0].object, pack);
    EXPECT_EQ(soldier->body().getBoundChildren()[0].boneIndex, 1);
    EXPECT_EQ(soldier->inventory().kit().getKitType(), 1);
    EXPECT_EQ(soldier->inventory().kit().getKitId(), static_cast<int>(assault->mId));
    // The owner is the player's id 9. While worn, the kit itself is disabled and parked at the
    // origin; only its members go with the soldier.
    EXPECT_EQ(assault->getOwnerId(), 9);
    EXPECT_FALSE(assault->isEnabled());
    EXPECT_EQ(Vec3(assault->getAbsolutePosition()), Vec3(0, 0, 0));
    EXPECT_EQ(kitDescriptions.initialised, (std::map<int, quor::gw::ai::IAIObject*>{{4, &ai}}));

    placeBox(Vec3(10, 1, 10));  // its top at 2, above the terrain at 0.5
    ASSERT_TRUE(soldier->inventory().kit().dropKit());
    const std::vector<IObject*> returned = childrenOf(assault);
    // Membership is checked without order, since the kit may get its members back in another
    // sequence.
    for (IObject* member : members)
        EXPECT_TRUE(contains(returned, member));
    EXPECT_FALSE(contains(returned, flag));
    EXPECT_EQ(soldier->inventory().getWeapons(), std::vector<IObject*>{flag});
    EXPECT_EQ(soldier->getItem(7), flag);
    for (int slot : {1, 2, 3, 4, 8, 11})
        EXPECT_EQ(soldier->inventory().getItemSlots()[slot], SoldierInventory::kEmptySlot);
    // No item is active after the drop, although the flag is still held in slot 7.
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), -1);
    EXPECT_EQ(soldier->inventory().kit().getKitId(), -1);
    EXPECT_TRUE(soldier->inventory().kit().getActiveKitParts().empty());
    EXPECT_TRUE(soldier->inventory().kit().getKitPartIds().empty());
    EXPECT_TRUE(soldier->body().getBoundChildren().empty());
    EXPECT_TRUE(pack->getFlags() & OFIsDisabled);
    EXPECT_TRUE(assault->isEnabled());
    EXPECT_EQ(assault->getOwnerId(), -1);
    expectNear(Vec3(assault->getAbsolutePosition()), Vec3(10, 2, 10));
    // Row 1 of the transformation is the up axis, so the kit lies level.
    expectNear(assault->getAbsoluteTransformation().at(1), Vec3(0, 1, 0));
}

TEST_F(SoldierKitTest, WithoutABoxBelowTheKitLiesOnTheTerrain) {
    Kit* assault = kit();
    soldier->pickupKit(assault);
    // The ball reaches from x 39 to 41 and the soldier stands at x 10, so the line down from him
    // misses it and ends on the terrain at 0.5.
    placeBox(Vec3(40, 1, 10));  // off to the side
    // As a dying soldier's kit is let go: through the soldier's kit interface.
    ISoldierKit* carrier = getSoldierKit(soldier);
    ASSERT_TRUE(carrier);
    EXPECT_EQ(carrier->getKitId(), static_cast<int>(assault->mId));
    ASSERT_TRUE(carrier->dropKit());
    expectNear(Vec3(assault->getAbsolutePosition()), Vec3(10, 0.5f, 10));
    EXPECT_FALSE(carrier->dropKit());  // nothing worn any more
    // Sets an id without a pickup behind it. A drop has to fail when the id leads to no kit, not
    // only when it is -1.
    SoldierSetup(soldier).kitId(4711);
    EXPECT_FALSE(carrier->dropKit());
}

TEST_F(SoldierKitTest, TheKitSwapMatchesTheKitsItemTypeWithTheSoldiersContainerType) {
    Kit* assault = kit();
    assault->setItemType(4);
    SoldierSetup(soldier).itemContainerType(4);
    // The cast is unchecked, so the pointer is only valid because the interface asked for is the
    // one cast to.
    auto* items = static_cast<IItemContainerObject*>(soldier->queryInterface(IID_IItemContainerObject));
    ASSERT_TRUE(items);
    ASSERT_TRUE(getItemObject(assault));
    EXPECT_EQ(items->getItemContainerType(), 4);
    EXPECT_EQ(getItemObject(assault)->getItemType(), 4);
}

TEST_F(SoldierKitTest, AChildOfAnotherKindStaysOnTheKitAndTheRestIsHandedOut) {
    makeSimpleTemplate("crate");
    auto* odd = makeTemplateOf<KitTemplate>(CID_KitTemplate, "odd");
    auto* badge = makeTemplateOf<KitPartTemplate>(CID_KitPartTemplate, "badge");
    badge->setBoneName("Bip01 Tail");
    // Members that can't be handed out alternate with ones that can. Stopping at the crate or the
    // badge would leave the rifle on the kit.
    for (const char* member : {"crate", "pistol", "badge", "rifle"})
        odd->addTemplate(member);
    Kit* oddKit = kit(odd);
    const std::vector<IObject*> members = childrenOf(oddKit);
    ASSERT_EQ(members.size(), 4u);

    // Has to exist before the pickup to catch the messages written during it.
    DebugCapture capture;
    ASSERT_TRUE(soldier->pickupKit(oddKit));
    const std::vector<std::string> errors = capture.errors();
    // Exactly one: the crate is of an unknown kind, while the badge is a known part that fails
    // later, for want of its bone, with messages of its own.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Unknown part in kit!"), 1);
    // The bone registry keeps a name in the case it first met it in.
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](std::string error) {
        quor::tal2::setLowerCase(error);
        return error.find("addkitpart: badge bone not found: \"bip01 tail\"") != std::string::npos;
    })) << ::testing::PrintToString(errors);
    EXPECT_TRUE(logged(capture, "Unable to add kitPart <badge> to Soldier!"));
    // Both leftovers stay children of the kit in their old order, so nothing is lost or left
    // without a parent.
    EXPECT_EQ(childrenOf(oddKit), (std::vector<IObject*>{members[0], members[2]}));
    EXPECT_EQ(soldier->getItem(2), members[1]);
    EXPECT_EQ(soldier->getItem(3), members[3]);
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 3);
    EXPECT_TRUE(soldier->inventory().kit().getKitPartIds().empty());
}

TEST_F(SoldierKitTest, AKitGivenByNameReplacesTheOneWornAndAnUnknownNameDoesNothing) {
    EXPECT_EQ(soldier->inventory().kit().addKitByName("no such kit"), nullptr);
    EXPECT_EQ(soldier->inventory().kit().getKitId(), -1);

    auto* first = dynamic_cast<Kit*>(soldier->inventory().kit().addKitByName("assault"));
    ASSERT_TRUE(first);
    EXPECT_EQ(soldier->inventory().kit().getKitId(), static_cast<int>(first->mId));
    // Two, not three: the jetpack is a part on a bone and doesn't count as a weapon.
    EXPECT_EQ(soldier->inventory().getNWeapons(), 2);

    // Without slot 3 the item of slot 2 stays in hand.
    makeTemplateOf<KitTemplate>(CID_KitTemplate, "sidearm")->addTemplate("pistol");
    auto* second = dynamic_cast<Kit*>(soldier->inventory().kit().addKitByName("sidearm"));
    ASSERT_TRUE(second);
    EXPECT_EQ(soldier->inventory().kit().getKitId(), static_cast<int>(second->mId));
    EXPECT_EQ(soldier->inventory().getNWeapons(), 1);
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 2);
    EXPECT_TRUE(first->isEnabled());
    // The replaced kit went through a full drop: it is enabled again and has all three members
    // back.
    EXPECT_EQ(childrenOf(first).size(), 3u);
    // An unknown name must be found out before the worn kit is dropped, or the soldier would end
    // up with nothing.
    EXPECT_EQ(soldier->inventory().kit().addKitByName("no such kit"), nullptr);
    EXPECT_EQ(soldier->inventory().kit().getKitId(), static_cast<int>(second->mId));
}

}  // namespace
}  // namespace tarvos::test
