// The soldier's HUD: the pose icon that returns to standing, and what the item in the soldier's hands shows
// through the shared ammunition, crosshair and recover displays: packs and mines counted whole with the use
// of a med or repair pack on the recover bar, the detonator counting the explosive pack, a hand fire arm's
// magazines and spread, and the heat of a kit part when nothing else takes the bar.
#include "game/menu/hud/CrossHair.h"
#include "game/menu/hud/OverHeatRecover.h"
#include "game/menu/hud/Soldier.h"
#include "io/api/Input.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeHud.h"
#include "tests/game/menu/hud/HudFixture.h"
#include "tests/support/SoldierSetup.h"
#include "world/game/kit/ActiveKitPart.h"

namespace quor::vyne::test {
namespace {

using gw::menu::Soldier;
using tal2::world::GWSoldier;
using tal2::world::IObject;

// The fixture publishes the shared displays and the soldier's HUD, and makes a soldier with
// templates for what he can hold. A test puts an item in a slot, sets its state directly, calls
// soldierHud.update and reads the published values back by path. Displays keep their values
// between updates, so several tests plant a value first to see whether an update changes it. Tests
// that use the soldier check him for null first.
class SoldierHud : public HudTest {
protected:
    SoldierHud() {
        // EXPECT is used because an ASSERT returns from its function and does not compile in a
        // constructor.
        for (gw::menu::IMenuObject* element :
            std::initializer_list<gw::menu::IMenuObject*>{&ammo, &soldierAmmo, &crossHair, &overHeat, &soldierHud})
            EXPECT_TRUE(publish(*element));
        world.makeTemplate("GWSoldier", "hud_soldier", {});
        soldier = tal2::world::objectOfKind<GWSoldier>(world.object("hud_soldier", "Pat_soldier"),
            tal2::world::CID_GWSoldierTemplate);
        const std::pair<const char*, const char*> items[] = {{"HandFireArms", "rifle"}, {"HandFireArms", "medpack"},
            {"HandFireArms", "repairpack"}, {"HandFireArms", "detonator"}, {"HandFireArms", "exppack"}};
        // Packs are fire arms here too: five rounds in each of two magazines make 10, and the icon
        // bears the template's name.
        for (const auto& [kind, name] : items)
            world.makeTemplate(kind, name, {"magSize 5", "numOfMag 2", std::string("ammoIcon ") + name + ".tga"});
        // Makes exppack the template that the next two commands write to. Its 3 rounds in 1
        // magazine cannot be mistaken for the 5 or 10 of the others.
        world.engine.run("ObjectTemplate.active exppack");
        world.engine.run("ObjectTemplate.magSize 3");
        world.engine.run("ObjectTemplate.numOfMag 1");
        // The ids are looked up by name, so this has to follow the making of the templates.
        menu.hudItems.medPack = world.templateId("medpack");
        menu.hudItems.repairPack = world.templateId("repairpack");
        menu.hudItems.detonator = world.templateId("detonator");
        menu.hudItems.expPack = world.templateId("exppack");
    }
    // The item of the template in the slot, in the soldier's hands when asked.
    IObject* giveItem(const std::string& templateName, int slot, bool inHand = true) {
        IObject* item = world.object(templateName, templateName + "_" + std::to_string(slot));
        // Returning early avoids a null access in the helper; the caller's own check then reports
        // the missing item.
        if (!item || !soldier)
            return item;
        EXPECT_TRUE(soldier->addItem(dynamic_cast<tal2::world::IPlayerObject*>(item), slot)) << templateName;
        // Without this the soldier keeps the item he had in hand, as with the explosive pack that
        // lies in slot 4 while he holds the detonator.
        if (inHand)
            soldier->inventory().setActiveItemIndex(slot);
        return item;
    }
    // For fire arms only: another kind of item fails the expectation and comes back as null, so
    // plain items go through giveItem.
    tal2::world::FireArms* give(const std::string& templateName, int slot, bool inHand = true) {
        IObject* item = giveItem(templateName, slot, inHand);
        EXPECT_NE(tal2::world::asFireArms(item), nullptr) << templateName;
        return tal2::world::asFireArms(item);
    }
    // A rocket pack of the soldier's kit, heated by a few passive ticks.
    tal2::world::ActiveKitPart* hotRocketPack() {
        world.makeTemplate("ActiveKitPart", "rocketpack", {"passiveHeatIncrement 3"});
        auto* pack = tal2::world::asActiveKitPart(world.object("rocketpack", "rocketpack_object"));
        if (!pack || !soldier)
            return pack;
        // The heat builds up over three updates with empty input, before the part joins the kit.
        for (int i = 0; i < 3; ++i)
            pack->update(tal2::io::PlayerInput(), 0, nullptr);
        soldier->inventory().kit().addActiveKitPart(pack);
        return pack;
    }
    // Kind 0 hides the bar, 1 is the med pack, 2 the repair pack and 3 the heat of a kit part. The
    // parameter named value hides the fixture's function, hence this->.
    void expectRecover(float kind, float value) {
        EXPECT_EQ(this->value("Recover/ShowRecover"), kind);
        EXPECT_FLOAT_EQ(this->value("Recover/Recover"), value);
    }

    gw::menu::Ammo ammo;
    gw::menu::SoldierAmmo soldierAmmo{&ammo};
    gw::menu::CrossHair crossHair;
    gw::menu::OverHeatRecover overHeat;
    gw::menu::HudReach reach{&menu};
    // Takes pointers to the displays above, so the tests can read or plant values in the same
    // objects that it writes to.
    Soldier soldierHud{reach, &soldierAmmo, &crossHair, &overHeat};
    tarvos::test::FakeGwMenu menu;
    GWSoldier* soldier = nullptr;
};

TEST_F(SoldierHud, TheStandingIconStaysForTheReturnToStanding) {
    soldierHud.setSoldierData(0, "stand.tga");
    soldierHud.setSoldierData(1, "crouch.tga");
    EXPECT_EQ(value("Soldier/SoldierPose"), 1);
    EXPECT_EQ(text("Soldier/SoldierIcon"), "crouch.tga");
    // No icon is passed, so it must come from what was stored for pose 0 earlier, even though pose
    // 1 was set since.
    soldierHud.setSoldierStanding();
    EXPECT_EQ(value("Soldier/SoldierPose"), 0);
    EXPECT_EQ(text("Soldier/SoldierIcon"), "stand.tga");
    soldierHud.setHealthBarData("bar.tga", "full.tga");
    soldierHud.setSoldierHitPoints(40, 80);
    EXPECT_EQ(text("Soldier/SoldierHealthBarIcon"), "bar.tga");
    EXPECT_EQ(text("Soldier/SoldierHealthBarFullIcon"), "full.tga");
    EXPECT_EQ(value("Soldier/SoldierHitPoints"), 40);
    EXPECT_EQ(value("Soldier/SoldierMaxHitPoints"), 80);
    soldierHud.show();
    EXPECT_EQ(value("Soldier/ShowSoldierIcon"), 1);
}

TEST_F(SoldierHud, PacksAreCountedWholeWithTheirUseOnTheRecoverBar) {
    ASSERT_NE(soldier, nullptr);
    give("medpack", 2);
    tal2::world::SoldierTestAccess::medPackProgress(*soldier) = 0.3f;
    soldierHud.update(soldier);
    expectRecover(1, 0.3f);
    // Two magazines of 5 are added up to 10 and the magazine count is left at 0, while the maximum
    // stays the size of one magazine.
    EXPECT_EQ(value("Ammo/PrimaryAmmo"), 10) << "all rounds";
    EXPECT_EQ(value("Ammo/MaxPrimaryAmmo"), 5);
    EXPECT_EQ(value("Ammo/PrimaryMag"), 0);
    EXPECT_EQ(text("Ammo/SoldierAmmo/SoldierAmmoIcon"), "medpack.tga");

    hotRocketPack();
    soldierHud.update(soldier);
    expectRecover(1, 0.3f);  // the pack in use keeps the bar

    // A negative progress means the pack is not in use. The med pack is still in hand, so kind 2
    // shows that the bar follows the running progress and not the item held; the hot rocket pack
    // still has to wait.
    tal2::world::SoldierTestAccess::medPackProgress(*soldier) = -1.0f;
    tal2::world::SoldierTestAccess::repairPackProgress(*soldier) = 0.6f;
    soldierHud.update(soldier);
    expectRecover(2, 0.6f);
}

TEST_F(SoldierHud, TheDetonatorShowsTheExplosivePackInSlotFour) {
    ASSERT_NE(soldier, nullptr);
    give("exppack", 4, false);
    give("detonator", 3);
    soldierHud.update(soldier);
    // These are the explosive pack's 3 rounds in 1 magazine; the detonator's own template would
    // give 10 and 5.
    EXPECT_EQ(value("Ammo/PrimaryAmmo"), 3);
    EXPECT_EQ(value("Ammo/MaxPrimaryAmmo"), 3);
    EXPECT_EQ(value("Recover/ShowRecover"), 0);
    EXPECT_EQ(text("Ammo/SoldierAmmo/SoldierAmmoIcon"), "detonator.tga") << "the look is the detonator's";
}

TEST_F(SoldierHud, ARifleShowsItsMagazinesAndSpreadAndAHotKitPartTakesTheBar) {
    ASSERT_NE(soldier, nullptr);
    tal2::world::FireArms* rifle = give("rifle", 1);
    ASSERT_NE(rifle, nullptr);
    // The first entry is the magazine in use, shown as 4 rounds of 5; the one after it is counted
    // as 1 spare.
    rifle->mMags = {4, 5};
    rifle->mTotalDeviation = 0.8f;
    // The rifle's heat goes to its own overheat display, which leaves the recover bar free for the
    // kit part.
    rifle->mHeat = 0.25f;
    tal2::world::ActiveKitPart* pack = hotRocketPack();
    ASSERT_NE(pack, nullptr);
    // A part without heat would prove nothing about the bar, so the test stops here if the ticks
    // did not warm it.
    ASSERT_GT(pack->getHeat(), 0.0f);
    soldierHud.update(soldier);
    EXPECT_EQ(value("Ammo/PrimaryAmmo"), 4);
    EXPECT_EQ(value("Ammo/MaxPrimaryAmmo"), 5);
    EXPECT_EQ(value("Ammo/PrimaryMag"), 1);
    EXPECT_FLOAT_EQ(value("Overheat/OverHeat"), 0.25f);
    expectRecover(3, pack->getHeat());
    // The spread of 0.8 times a factor of 5 gives 4.0.
    EXPECT_FLOAT_EQ(value("CrossHair/Radius"), 4.0f);

    // The console's two properties set the factors; they read back in six digits and act at the next update.
    tarvos::test::CallLog log;
    tarvos::test::FakeHud hud(log);
    hud.crossHair = &crossHair;
    // The console commands reach the cross hair through this global slot, so the fake must be in
    // place before they run.
    tarvos::test::ScopedSlot<gw::IHudManager*> hudSlot(gw::hudManager, &hud);
    world.engine.expectSteps({{"game.crossHairRadius 2.5", ""}, {"game.crossHairSize 0.75", ""},
        {"game.crossHairRadius", "2.5"}, {"game.crossHairSize", "0.75"}});
    EXPECT_NE(world.engine.run("game.crossHairRadius 0.5x"), "");
    EXPECT_EQ(world.engine.run("game.crossHairRadius"), "2.5")
        << "an argument that does not read whole changes nothing";
    // Both still show 4.0: a new factor alone does not redraw the cross hair.
    EXPECT_FLOAT_EQ(value("CrossHair/Radius"), 4.0f);
    EXPECT_FLOAT_EQ(value("CrossHair/Deviation"), 4.0f);
    soldierHud.update(soldier);
    // The same spread with the new factors: 0.8 * 2.5 = 2.0 for the radius and 0.8 * 0.75 = 0.6
    // for the deviation.
    EXPECT_FLOAT_EQ(value("CrossHair/Radius"), 2.0f);
    EXPECT_FLOAT_EQ(value("CrossHair/Deviation"), 0.6f);

    // Only the state changes and the heat stays, so it is the switching off that hides the bar.
    pack->setCurrentState(tal2::world::ActiveKitPart::SwitchedOff);
    soldierHud.update(soldier);
    EXPECT_EQ(value("Recover/ShowRecover"), 0) << "a switched-off part";
}

TEST_F(SoldierHud, AnotherItemHidesTheBarAndLeavesTheRoundsAsTheyWere) {
    ASSERT_NE(soldier, nullptr);
    give("rifle", 1);
    soldierHud.update(soldier);
    // Planted so that the bar is showing before the update that has to hide it.
    overHeat.setRecoverData(2, 0.5f);
    world.makeTemplate("Item", "binoculars", {});
    giveItem("binoculars", 2);
    soldierHud.update(soldier);
    EXPECT_EQ(value("Recover/ShowRecover"), 0);
    EXPECT_EQ(value("Ammo/PrimaryAmmo"), 5) << "the rifle's";
    EXPECT_EQ(text("Ammo/SoldierAmmo/SoldierAmmoIcon"), "rifle.tga") << "no weapon template to copy";
}

TEST_F(SoldierHud, NoSoldierOrAnEmptyHandChangesNothing) {
    ASSERT_NE(soldier, nullptr);
    // Planted values: the two updates below must leave them standing, once without a soldier and
    // once with slot 1, which was given no item, in hand.
    overHeat.setRecoverData(2, 0.5f);
    ammo.setPrimaryAmmo(7, 8, 9);
    soldierHud.update(nullptr);
    soldier->inventory().setActiveItemIndex(1);
    soldierHud.update(soldier);
    expectRecover(2, 0.5f);
    EXPECT_EQ(value("Ammo/PrimaryAmmo"), 7);
    EXPECT_EQ(text("Ammo/SoldierAmmo/SoldierAmmoIcon"), "");
}

}  // namespace
}  // namespace quor::vyne::test
