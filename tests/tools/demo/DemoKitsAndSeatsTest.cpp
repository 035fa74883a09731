// What the demo's kits and vehicles give a player in the level: each kit's weapons by their number keys (a
// soldier with the rifleman's kit picks his second item, the pistol, and fires its own round), and the tank's
// second seat, the gunner's, reached by F2, with a machine gun of its own whose magazines the vehicle HUD counts.
#include "tests/support/GameTick.h"
#include "tests/tools/demo/DemoLevelFixture.h"

#include "world/api/ICompositeObject.h"
#include "world/api/IItemContainer.h"
#include "world/api/IItemObject.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/IPlayerObject.h"
#include "world/api/ISoldierKit.h"
#include "world/api/ISoldierWeapons.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/kit/KitTemplate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <numeric>
#include <string>

namespace tarvos::test {
namespace {

using namespace quor::tal2;

// The parts below the object, depth first, by their template's name.
void partsOf(world::IObject* object, std::map<std::string, world::IObject*>& parts) {
    auto* composite = dynamic_cast<world::ICompositeObject*>(object);
    for (world::IObject* part = composite ? composite->getChild() : nullptr; part; part = part->getSibling()) {
        if (part->getTemplate())
            parts[part->getTemplate()->getName()] = part;
        partsOf(part, parts);
    }
}

int roundsOf(world::FireArms& weapon) {
    const std::vector<int>& mags = weapon.getAmmo();
    return std::accumulate(mags.begin(), mags.end(), 0);
}

class DemoKitsAndSeats : public DemoLevelFixture {
protected:
    DemoKitsAndSeats() {
        for (const RefusedLine& refused : loadLevel())
            EXPECT_TRUE(actsOnTheApplication(refused)) << refused.line << ": " << refused.reason;
    }
    // The object made from the template by a console line, or null.
    world::IObject* made(const std::string& name) {
        mRoot.write("make.con", "Object.create " + name + " 512/31/440\n");
        EXPECT_TRUE(run("make.con").empty()) << name;
        world::IObject* object = world::objectManager->getActiveObject();
        EXPECT_TRUE(object && object->getTemplate() && object->getTemplate()->getName() == name) << name;
        return object;
    }
};

// Every kit holds its weapons at the item numbers 1 to 4, each once: the keys 1 to 4 and the wheel choose among
// them, and the weapon selector shows each one's icon.
TEST_F(DemoKitsAndSeats, EachKitCarriesFourWeaponsAtTheNumbersOneToFour) {
    const struct {
        const char* kit;
        std::map<int, std::string> items;
    } kits[] = {
        {"demo_kit_team1", {{1, "demo_rifle"}, {2, "demo_pistol"}, {3, "demo_knife"}, {4, "demo_grenade"}}},
        {"demo_kit_team2", {{1, "demo_rifle"}, {2, "demo_pistol"}, {3, "demo_knife"}, {4, "demo_grenade"}}},
        {"demo_kit_medic_team1", {{1, "demo_rifle"}, {2, "demo_pistol"}, {3, "demo_knife"}, {4, "MedPack"}}},
        {"demo_kit_medic_team2", {{1, "demo_rifle"}, {2, "demo_pistol"}, {3, "demo_knife"}, {4, "MedPack"}}},
    };
    for (const auto& c : kits) {
        world::IObject* kit = made(c.kit);
        ASSERT_NE(kit, nullptr);
        std::map<int, std::string> items;
        std::map<std::string, world::IObject*> parts;
        partsOf(kit, parts);
        for (const auto& [name, part] : parts)
            if (auto* item = dynamic_cast<world::IItemObject*>(part))
                EXPECT_TRUE(items.emplace(item->getItemIndex(), name).second)
                    << c.kit << ": two items at " << item->getItemIndex();
        EXPECT_EQ(items, c.items) << c.kit;
        // The weapon selector's icon of each item, in item order, a picture of the game's root.
        const auto* kitTemplate = dynamic_cast<const world::KitTemplate*>(kit->getTemplate());
        ASSERT_NE(kitTemplate, nullptr);
        std::vector<std::string> icons;
        for (const auto& [index, name] : c.items)
            icons.push_back("Weapon/Icon_" + (name == "MedPack" ? std::string("demo_medpack") : name) + ".tga");
        EXPECT_EQ(kitTemplate->kitSettings().weaponIcons, icons) << c.kit;
        const std::filesystem::path pictures = mRoot.path() / "menu/Texture";
        if (std::filesystem::is_directory(pictures))  // the game's root: the server's has no pictures
            for (const std::string& icon : icons)
                EXPECT_TRUE(std::filesystem::is_regular_file(pictures / icon)) << icon;
        kit->destroy();
        world::objectManager->destroyObjects();
    }
}

// A soldier with the rifleman's kit picks his second item with the second selection (the key 2) and fires it:
// the pistol's magazine is one round shorter (a pistol bullet left) and the rifle's full.
TEST_F(DemoKitsAndSeats, ASoldierPicksThePistolWithTheSecondKeyAndFiresIt) {
    world::IObject* soldier = made("demo_soldier_team1");
    world::IObject* kit = made("demo_kit_team1");
    ASSERT_TRUE(soldier && kit);
    auto* kits = dynamic_cast<world::ISoldierKit*>(soldier);
    auto* weapons = dynamic_cast<world::ISoldierWeapons*>(soldier);
    auto* hand = dynamic_cast<world::IPlayerObject*>(kit);
    ASSERT_TRUE(kits && weapons && hand);
    ASSERT_TRUE(kits->pickupKit(hand));
    GameTick game;
    game.run(10);

    soldier->handleMessage(world::TemplateMessage(11), nullptr);  // the second selection
    game.run(30);
    EXPECT_EQ(weapons->getActiveItemIndex(), 2);
    auto* items = dynamic_cast<world::IItemContainerObject*>(soldier);
    ASSERT_NE(items, nullptr);
    auto* rifle = dynamic_cast<world::FireArms*>(items->getItem(1));
    auto* pistol = dynamic_cast<world::FireArms*>(items->getItem(2));
    ASSERT_TRUE(pistol && rifle);
    EXPECT_EQ(pistol->getTemplate()->getName(), "demo_pistol");
    const int pistolRounds = roundsOf(*pistol), rifleRounds = roundsOf(*rifle);
    EXPECT_EQ(pistolRounds, 21) << "three magazines of seven";

    // A pull of the trigger every 20 ticks until the pistol, raised and loaded after the switch, fires.
    for (int tick = 0; tick < 600 && roundsOf(*pistol) == pistolRounds; tick += 20) {
        soldier->handleMessage(world::kFireArmsFire, nullptr);
        game.run(20);
    }
    EXPECT_EQ(roundsOf(*pistol), pistolRounds - 1);
    EXPECT_EQ(roundsOf(*rifle), rifleRounds) << "the rifle is not in hand";
    ASSERT_NE(pistol->getProjectileTemplate(), nullptr);
    EXPECT_EQ(pistol->getProjectileTemplate()->getName(), "demo_pistol_bullet");
}

// The tank's seats are the driver's (0, F1) with the cannon and the gunner's (1, F2) with the machine gun: the
// seat F2 moves a player to, whose gun's rounds the vehicle HUD's ammunition bar shows.
TEST_F(DemoKitsAndSeats, TheTanksSecondSeatIsTheGunnersWithAMachineGunOfItsOwn) {
    world::IObject* tank = made("demo_tank");
    auto* driver = dynamic_cast<world::IPlayerControlObject*>(tank);
    ASSERT_NE(driver, nullptr);
    std::map<int, std::string> seats;
    for (const auto& [id, seat] : driver->getPcos())
        if (auto* object = dynamic_cast<world::IObject*>(seat); object && object->getTemplate())
            seats[id] = object->getTemplate()->getName();
    EXPECT_EQ(seats, (std::map<int, std::string>{{0, "demo_tank"}, {1, "demo_tank_gunner"}}));
    ASSERT_TRUE(driver->getPcos().count(1));
    EXPECT_EQ(driver->getPcos().at(1)->getPcoId(), 1);

    std::map<std::string, world::IObject*> gunnersParts;
    partsOf(dynamic_cast<world::IObject*>(driver->getPcos().at(1)), gunnersParts);
    auto* gun = dynamic_cast<world::FireArms*>(gunnersParts["demo_tank_mg"]);
    ASSERT_NE(gun, nullptr) << "the gunner's machine gun is in his seat";
    EXPECT_TRUE(gunnersParts.count("demo_tank_gunner_seat"));
    EXPECT_FALSE(gunnersParts.count("demo_tank_gun")) << "the cannon stays the driver's";
    EXPECT_EQ(roundsOf(*gun), 500) << "five belts of a hundred";
}

}  // namespace
}  // namespace tarvos::test
