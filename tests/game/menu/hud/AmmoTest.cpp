// The ammunition displays: the primary weapon's rounds shared by the soldier's and the vehicle's displays, the
// vehicle weapons' rounds and icons with their redraw flags, and the heat and reload bars.
#include "game/menu/hud/Ammo.h"
#include "game/menu/hud/OverHeatRecover.h"
#include "tests/game/menu/hud/HudFixture.h"

namespace quor::vyne::test {
namespace {

using gw::menu::Ammo;
using gw::menu::OverHeatRecover;
using gw::menu::ReloadBar;
using gw::menu::SoldierAmmo;
using gw::menu::VehicleAmmo;
using tal2::world::FireArms;

// Publishes the five display elements into one menu system and reads their variables back by path.
// Both weapon displays are given the address of the same Ammo, so whichever wrote last decides the
// primary values.
class AmmoHud : public HudTest {
protected:
    // The checks are EXPECT because googletest's ASSERT macros return from the function, which a
    // constructor does not allow. The elements are members, so they exist before this body
    // publishes them.
    AmmoHud() {
        for (gw::menu::IMenuObject* element :
            std::initializer_list<gw::menu::IMenuObject*>{&ammo, &soldierAmmo, &vehicleAmmo, &overHeat, &reload})
            EXPECT_TRUE(publish(*element));
    }
    // A weapon of its own template with the magazine size and count, holding the magazines given.
    FireArms* weapon(const std::string& name, int magSize, int numOfMag, std::vector<int> magazines) {
        // The template is named after the weapon, so weapons used in one test need different names
        // to keep their own magazine sizes.
        world.makeTemplate("FireArms", name,
            {"magSize " + std::to_string(magSize), "numOfMag " + std::to_string(numOfMag)});
        FireArms* w = world.fireArms(name, name + "_object");
        // The magazines given replace whatever the object was created with, and may disagree with
        // numOfMag. A failed creation is passed on as null for the caller to assert.
        if (w)
            w->mMags = std::move(magazines);
        return w;
    }
    // The third value counts the spare magazines, which is the number held less the active one. It
    // is therefore -1, not 0, for a weapon holding none.
    void expectPrimary(float rounds, float full, float magazines) {
        EXPECT_EQ(value("Ammo/PrimaryAmmo"), rounds);
        EXPECT_EQ(value("Ammo/MaxPrimaryAmmo"), full);
        EXPECT_EQ(value("Ammo/PrimaryMag"), magazines);
    }

    // Stands before the two displays that receive its address: members are destroyed in reverse
    // order, so it outlives them.
    Ammo ammo;
    SoldierAmmo soldierAmmo{&ammo};
    VehicleAmmo vehicleAmmo{&ammo};
    OverHeatRecover overHeat;
    ReloadBar reload;
};

TEST_F(AmmoHud, TheVariablesAreFoundUnderTheirGroupsAndNames) {
    const char* const paths[] = {"Ammo/PrimaryAmmo", "Ammo/MaxPrimaryAmmo", "Ammo/PrimaryMag", "Ammo/AmmoType",
        "Ammo/SoldierAmmo/SoldierAmmoPosX", "Ammo/SoldierAmmo/SoldierAmmoPosY", "Ammo/SoldierAmmo/SoldierAmmoTextPosX",
        "Ammo/SoldierAmmo/SoldierAmmoTextPosY", "Ammo/SoldierAmmo/SoldierAmmoBarSize",
        "Ammo/SoldierAmmo/SoldierAmmoHasMag", "Ammo/SoldierAmmo/SoldierAmmoBar", "Ammo/SoldierAmmo/SoldierAmmoBarFill",
        "Ammo/SoldierAmmo/SoldierAmmoIcon", "Ammo/NumberOfWeaponIcons", "Ammo/PrimaryAmmoText", "Ammo/PrimaryAmmoBar",
        "Ammo/RedrawPrimaryAmmo", "Ammo/SecondaryAmmo", "Ammo/SecondaryAmmoText", "Ammo/MaxSecondaryAmmo",
        "Ammo/SecondaryAmmoBar", "Ammo/RedrawSecondaryAmmo", "Ammo/UnlimitedPrimaryAmmo", "Ammo/UnlimitedSecondaryAmmo",
        "Ammo/PrimaryAmmoIcon", "Ammo/SecondaryAmmoIcon", "Overheat/OverHeat", "Recover/ShowRecover", "Recover/Recover",
        "Ammo/ReloadTime", "Ammo/ReloadTimeSecondary"};
    for (const char* path : paths)
        EXPECT_NE(entry(path), nullptr) << path;
    EXPECT_EQ(entry("Ammo/SoldierAmmoBar"), nullptr) << "the soldier's pictures are in their own group";
}

TEST_F(AmmoHud, ASoldierCountsTheActiveMagazineAndAVehicleAllOfThem) {
    FireArms* rifle = weapon("rifle", 30, 3, {30, 30, 12});
    ASSERT_NE(rifle, nullptr);
    // The soldier's display takes the first magazine's 30 rounds, the template's magazine size 30
    // as the full mark and two spares. The 12 rounds in the last magazine play no part.
    soldierAmmo.setPrimaryAmmo(rifle);
    expectPrimary(30, 30, 2);

    FireArms* cannon = weapon("cannon", 50, 4, {20, 50, 50, 50});
    ASSERT_NE(cannon, nullptr);
    // The vehicle's display sums the magazines: 20 + 50 + 50 + 50 = 170 of 4 * 50 = 200, with
    // three spares. The active magazine's 20 goes to the separate text value.
    vehicleAmmo.setAmmo(cannon, true);
    EXPECT_EQ(value("Ammo/PrimaryAmmoText"), 20);
    expectPrimary(170, 200, 3);
    EXPECT_EQ(value("Ammo/UnlimitedPrimaryAmmo"), 0);
    // The rifle again, to show that the soldier's display overwrites all three shared values and
    // nothing of the cannon's totals stays behind.
    soldierAmmo.setPrimaryAmmo(rifle);
    expectPrimary(30, 30, 2);

    // No magazines at all, though the template allows four. The vehicle's maximum drops to 0 while
    // the soldier's stays at the magazine size 50, and the missing active magazine reads as 0
    // rounds.
    FireArms* empty = weapon("empty", 50, 4, {});
    ASSERT_NE(empty, nullptr);
    vehicleAmmo.setAmmo(empty, true);
    EXPECT_EQ(value("Ammo/PrimaryAmmoText"), 0);
    expectPrimary(0, 0, -1);
    EXPECT_EQ(value("Ammo/UnlimitedPrimaryAmmo"), 0);
    soldierAmmo.setPrimaryAmmo(empty);
    expectPrimary(0, 50, -1);
}

TEST_F(AmmoHud, EndlessMagazinesAreUnlimitedWhateverTheirSize) {
    struct Case {
        int magSize;
        float max;
    };
    // With numOfMag -1 the maximum is the magazine size times -1, so it is -1 for size 1 but -30
    // for size 30. The unlimited flag must not depend on the maximum being exactly -1.
    for (const Case& c : {Case{1, -1}, Case{30, -30}}) {
        SCOPED_TRACE(c.magSize);
        FireArms* endless = weapon("endless" + std::to_string(c.magSize), c.magSize, -1, {c.magSize});
        ASSERT_NE(endless, nullptr);
        // One magazine, so the sum over the magazines and the active count are the same number in
        // the checks below.
        ASSERT_EQ(endless->getAmmo().size(), 1u);
        vehicleAmmo.setAmmo(endless, false);
        EXPECT_EQ(value("Ammo/UnlimitedSecondaryAmmo"), 1);
        EXPECT_EQ(value("Ammo/MaxSecondaryAmmo"), c.max);
        EXPECT_EQ(value("Ammo/SecondaryAmmo"), c.magSize);
        EXPECT_EQ(value("Ammo/SecondaryAmmoText"), c.magSize);
    }
    // The other way to be unlimited: numOfMag is an ordinary 2, but the active magazine's count is
    // -1.
    FireArms* drained = weapon("drained", 5, 2, {-1});
    ASSERT_NE(drained, nullptr);
    vehicleAmmo.setAmmo(drained, true);
    EXPECT_EQ(value("Ammo/UnlimitedPrimaryAmmo"), 1) << "an active count of -1";
}

TEST_F(AmmoHud, ANewIconNameRaisesItsRedrawFlagAndRedrawAmmoIconRaisesBoth) {
    // The flag goes up when the name differs from the one held, and stays up until something
    // outside the display lowers it. The secondary flag is separate and must not move with it.
    vehicleAmmo.setPrimaryAmmoIcon("tank.tga");
    EXPECT_EQ(value("Ammo/RedrawPrimaryAmmo"), 1);
    EXPECT_EQ(text("Ammo/PrimaryAmmoIcon"), "tank.tga");
    EXPECT_EQ(value("Ammo/RedrawSecondaryAmmo"), 0);
    entry("Ammo/RedrawPrimaryAmmo")->set(system, 0.0f);  // as the menu file lowers it
    vehicleAmmo.setPrimaryAmmoIcon("tank.tga");
    EXPECT_EQ(value("Ammo/RedrawPrimaryAmmo"), 0) << "the same name";
    vehicleAmmo.setSecondaryAmmoIcon("mg.tga");
    EXPECT_EQ(value("Ammo/RedrawSecondaryAmmo"), 1);
    EXPECT_EQ(text("Ammo/SecondaryAmmoIcon"), "mg.tga");
    entry("Ammo/RedrawSecondaryAmmo")->set(system, 0.0f);
    // Both flags were lowered by hand above, so this shows them raised again without any change of
    // name.
    vehicleAmmo.redrawAmmoIcon();
    EXPECT_EQ(value("Ammo/RedrawPrimaryAmmo"), 1);
    EXPECT_EQ(value("Ammo/RedrawSecondaryAmmo"), 1);
}

TEST_F(AmmoHud, TheSoldiersDisplayCopiesTheWeaponTemplatesLook) {
    // The numbers differ from one another, so a value copied into the wrong variable would show.
    // The -3 checks that a negative position keeps its sign.
    world.makeTemplate("FireArms", "smg",
        {"setHudAmmoType IconAndHeatBar", "ammoBar bar.tga", "ammoBarFill fill.tga", "ammoIcon bullets.tga",
            "ammoBarSize 64", "ammoBarPosX 7", "ammoBarPosY -3", "ammoBarTextPosX 11", "ammoBarTextPosY 12",
            "hasMag 0"});
    FireArms* smg = world.fireArms("smg", "smg_object");
    ASSERT_NE(smg, nullptr);
    // The look is read from the template, not from the weapon object, so the rounds are not needed
    // here and are set separately by setPrimaryAmmo.
    soldierAmmo.setSoldierAmmoData(smg->getFireArmsTemplate());
    // The display type is written as a name in the template's settings but reaches the menu as a
    // number, here 6.
    EXPECT_EQ(value("Ammo/AmmoType"), 6);
    EXPECT_EQ(text("Ammo/SoldierAmmo/SoldierAmmoBar"), "bar.tga");
    EXPECT_EQ(text("Ammo/SoldierAmmo/SoldierAmmoBarFill"), "fill.tga");
    EXPECT_EQ(text("Ammo/SoldierAmmo/SoldierAmmoIcon"), "bullets.tga");
    const std::pair<const char*, float> numbers[] = {{"SoldierAmmoBarSize", 64}, {"SoldierAmmoPosX", 7},
        {"SoldierAmmoPosY", -3}, {"SoldierAmmoTextPosX", 11}, {"SoldierAmmoTextPosY", 12}, {"SoldierAmmoHasMag", 0}};
    for (const auto& [name, expected] : numbers)
        EXPECT_EQ(value(std::string("Ammo/SoldierAmmo/") + name), expected) << name;
}

TEST_F(AmmoHud, HidingTheRecoverBarKeepsItsValuesAndHidingTheReloadBarEmptiesIt) {
    overHeat.setOverHeat(0.4f);
    overHeat.setRecoverData(2, 0.7f);
    reload.setReloadTime(0.5f);
    reload.setReloadTimeSecondary(0.25f);
    // Hiding this bar lowers ShowRecover and leaves the heat 0.4 and the recovery 0.7 in place.
    // The reload bar below has no such flag among its variables here and is hidden by setting both
    // times to 0.
    overHeat.hide();
    EXPECT_EQ(value("Recover/ShowRecover"), 0);
    EXPECT_FLOAT_EQ(value("Overheat/OverHeat"), 0.4f);
    EXPECT_FLOAT_EQ(value("Recover/Recover"), 0.7f);
    reload.hide();
    EXPECT_EQ(value("Ammo/ReloadTime"), 0);
    EXPECT_EQ(value("Ammo/ReloadTimeSecondary"), 0);
}

}  // namespace
}  // namespace quor::vyne::test
