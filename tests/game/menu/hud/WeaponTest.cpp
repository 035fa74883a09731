// The weapon selector over the HUD world with the real HUD manager: the highlight's wrap, the time-outs of a
// key press and of the soldier's own switch, the keys that do nothing in a vehicle, the ten icons, the end of
// a selection told to the application, and the soldier's item change that reaches it through its slot.
#include "game/menu/hud/Weapon.h"
#include "tests/game/menu/hud/HudFrameFixture.h"
#include "world/game/firearms/HandFireArms.h"

namespace quor::vyne::test {
namespace {

using gw::menu::Weapon;

// Each case starts with the selector shown and four icons, so the highlight runs from 1 to 4. The
// selector is the one the HUD manager hands out, bound before the constructor's body uses it.
class WeaponTest : public HudFrameTest {
protected:
    WeaponTest() {
        weapon.updateWeaponIcons({"knife.tga", "pistol.tga", "rifle.tga", "grenade.tga"});
        weapon.show();
    }
    Weapon& weapon = *hud->getWeapon();
};

// The highlight (WeaponSelect, 1) and the item in use (ActiveWeapon, 2) are separate values and
// start apart. Icon names count from 1, so the list's third file is WeaponIcon3.
TEST_F(WeaponTest, TheSelectorPublishesItsDefaults) {
    EXPECT_EQ(value("Weapon/WeaponSelect"), 1);
    EXPECT_EQ(value("Weapon/ActiveWeapon"), 2);
    EXPECT_EQ(value("Weapon/SelectingWeapon"), 0);
    EXPECT_EQ(value("Weapon/NumberOfItems"), 4);
    EXPECT_EQ(text("Weapon/Icon/WeaponIcon3"), "rifle.tga");
}

// A key press leaves the selection unconfirmed. The first press opens the selector and moves the
// highlight at once, 1 to 2; two more reach 4 and the next wraps.
TEST_F(WeaponTest, TheHighlightWrapsBothWaysAndTheFirstPressOpensForThreeSeconds) {
    weapon.nextItem();
    EXPECT_TRUE(weapon.isSelectingItem());
    EXPECT_FALSE(weapon.isSelectionConfirmed());
    EXPECT_EQ(weapon.getTimeOut(), 3.0f);
    EXPECT_EQ(weapon.getSelectedItem(), 2);
    EXPECT_TRUE(logged("menu.playHudToggleItem"));
    weapon.nextItem();
    weapon.nextItem();
    EXPECT_EQ(weapon.getSelectedItem(), 4);
    weapon.nextItem();
    EXPECT_EQ(weapon.getSelectedItem(), 1) << "4 wraps to 1";
    weapon.previousItem();
    EXPECT_EQ(weapon.getSelectedItem(), 4) << "1 wraps to 4";
    EXPECT_EQ(value("Weapon/WeaponSelect"), 4);
}

TEST_F(WeaponTest, TheSoldiersSwitchOpensForOneAndAHalfSecondsAndASecondOneCloses) {
    weapon.nextItem();
    weapon.stopSelectingItem();
    EXPECT_TRUE(logged("setup.setItemSelectionEnded"));
    // Without this the line from the first stop would still be found below.
    log.clear();
    weapon.stopSelectingItem();
    EXPECT_FALSE(logged("setup.setItemSelectionEnded")) << "only while selecting";

    // A scope index other than 0, so that the reset made by the item switch shows.
    hud->setScopeIndex(1);
    weapon.selectItem(3);
    EXPECT_TRUE(weapon.isSelectingItem());
    EXPECT_TRUE(weapon.isSelectionConfirmed());
    EXPECT_EQ(weapon.getTimeOut(), 1.5f);
    EXPECT_EQ(weapon.getSelectedItem(), 3);
    EXPECT_EQ(weapon.getActiveItem(), 3);
    EXPECT_EQ(hud->getScopeIndex(true), 0);
    EXPECT_TRUE(logged("setup.setItemSelection 3"));
    EXPECT_TRUE(logged("menu.playHudSelectItem"));
    // The selector is still open from item 3, so this call closes it: the active item goes from 3
    // to 2 while the highlight stays on 3.
    weapon.selectItem(2);
    EXPECT_FALSE(weapon.isSelectingItem());
    EXPECT_FALSE(weapon.isSelectionConfirmed());
    EXPECT_EQ(weapon.getActiveItem(), 2);
    EXPECT_EQ(weapon.getSelectedItem(), 3) << "closing keeps the highlight";
}

TEST_F(WeaponTest, TheKeysChangeNothingInAVehicleHiddenOrWithoutALocalPlayer) {
    world.makeTemplate("PlayerControlObject", "jeep", {});
    ASSERT_TRUE(pat->setVehicle(world.object("jeep", "jeep1"), -1));
    weapon.nextItem();
    weapon.previousItem();
    EXPECT_FALSE(weapon.isSelectingItem());
    EXPECT_EQ(weapon.getSelectedItem(), 1);
    EXPECT_FALSE(logged("menu.playHudToggleItem"));
    // Back in the default vehicle, so that the key's lack of effect below comes from hiding, not
    // from the jeep.
    ASSERT_TRUE(pat->setVehicle(pat->getDefaultVehicle(), -1));
    weapon.hide();
    weapon.nextItem();
    EXPECT_FALSE(weapon.isSelectingItem());
}

TEST_F(WeaponTest, TwelveIconsShowTheFirstTen) {
    std::vector<std::string> icons;
    for (int i = 1; i <= 12; ++i)
        icons.push_back("item" + std::to_string(i) + ".tga");
    // Replaces the fixture's four icons; the published count stops at 10 and the eleventh gets no
    // entry.
    weapon.updateWeaponIcons(icons);
    EXPECT_EQ(value("Weapon/NumberOfItems"), 10);
    EXPECT_EQ(text("Weapon/Icon/WeaponIcon10"), "item10.tga");
    EXPECT_EQ(entry("Weapon/Icon/WeaponIcon11"), nullptr);
}

TEST_F(WeaponTest, TheSoldiersItemChangeReachesTheSelectorThroughItsSlot) {
    world.makeTemplate("HandFireArms", "rifle", {});
    auto* soldier = dynamic_cast<tal2::world::GWSoldier*>(pat->getDefaultVehicle());
    ASSERT_NE(soldier, nullptr);
    soldier->enter(pat, false);
    ASSERT_TRUE(soldier->addItem(dynamic_cast<tal2::world::IPlayerObject*>(world.object("rifle", "rifle1")), 3));
    // Nothing here calls the selector: enabling the item in the inventory moves its active item
    // from the default 2 to 3.
    soldier->inventory().enableItem(3);
    EXPECT_EQ(soldier->inventory().getActiveItemIndex(), 3);
    EXPECT_EQ(weapon.getActiveItem(), 3);
    EXPECT_TRUE(weapon.isSelectionConfirmed());
}

}  // namespace
}  // namespace quor::vyne::test
