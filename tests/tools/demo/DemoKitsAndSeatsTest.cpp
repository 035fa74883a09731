// What the demo's kits and vehicles give a player in the level: each kit's weapons by their number keys (a
// soldier who takes a kit holds its rifle, item 3; each weapon, chosen by its key, fires at every pull of the
// trigger; the medic's pack spends a charge that comes back), and the tank's second seat, the gunner's, reached
// by F2, with a machine gun of its own whose magazines the vehicle HUD counts.
#include "game/api/IArmor.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/support/GameTick.h"
#include "tests/tools/demo/DemoLevelFixture.h"

#include "world/api/ICompositeObject.h"
#include "world/api/IItemContainer.h"
#include "world/api/IItemObject.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/IPlayerObject.h"
#include "world/api/ISoldierKit.h"
#include "world/api/ISoldierWeapons.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/kit/KitTemplate.h"
#include "world/game/projectile/ProjectileTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    struct ArmedSoldier;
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

// A soldier of the demo level who has taken the kit, ticked by the game.
struct DemoKitsAndSeats::ArmedSoldier {
    ArmedSoldier(DemoKitsAndSeats& level, const std::string& kitName)
        : soldier(level.made("demo_soldier_team1")), kit(level.made(kitName)),
          weapons(dynamic_cast<world::ISoldierWeapons*>(soldier)),
          items(dynamic_cast<world::IItemContainerObject*>(soldier)) {
        auto* kits = dynamic_cast<world::ISoldierKit*>(soldier);
        taken = kits && weapons && items && kits->pickupKit(dynamic_cast<world::IPlayerObject*>(kit));
        game.run(10);
    }
    bool ready() const { return taken; }
    world::FireArms* weapon(int slot) const { return dynamic_cast<world::FireArms*>(items->getItem(slot)); }
    // Pulls of the trigger, one every 10 ticks (each a press and a release), until the weapon has fired the
    // number of times or 20 s have gone: the shots, each a round that left its magazine.
    int shotsOfPulls(world::FireArms& inHand, int wanted) {
        int shots = 0;
        int last = inHand.getAmmo().empty() ? 0 : inHand.getAmmo().front();
        for (int tick = 0; tick < 600 && shots < wanted; ++tick) {
            if (tick % 10 == 0)
                soldier->handleMessage(world::kFireArmsFire, nullptr);
            game.run(1);
            const int now = inHand.getAmmo().empty() ? 0 : inHand.getAmmo().front();
            shots += now < last ? last - now : 0;
            last = now;
        }
        return shots;
    }
    void clear() {
        soldier->destroy();
        kit->destroy();
        world::objectManager->destroyObjects();
    }

    world::IObject* soldier;
    world::IObject* kit;
    world::ISoldierWeapons* weapons;
    world::IItemContainerObject* items;
    bool taken = false;
    GameTick game;
};

// Every kit holds its weapons at the item numbers 1 to 4, each once: the keys 1 to 4 and the wheel choose among
// them, and the weapon selector shows each one's icon.
TEST_F(DemoKitsAndSeats, EachKitCarriesFourWeaponsAtTheNumbersOneToFour) {
    const struct {
        const char* kit;
        std::map<int, std::string> items;
    } kits[] = {
        {"demo_kit_team1", {{1, "demo_knife"}, {2, "demo_pistol"}, {3, "demo_rifle"}, {4, "demo_grenade"}}},
        {"demo_kit_team2", {{1, "demo_knife"}, {2, "demo_pistol"}, {3, "demo_rifle"}, {4, "demo_grenade"}}},
        {"demo_kit_medic_team1", {{1, "demo_knife"}, {2, "demo_pistol"}, {3, "demo_rifle"}, {4, "MedPack"}}},
        {"demo_kit_medic_team2", {{1, "demo_knife"}, {2, "demo_pistol"}, {3, "demo_rifle"}, {4, "MedPack"}}},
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

// A soldier who takes a kit holds its item 3, the rifle, whatever else the kit carries; and the rifle fires at
// every pull of the trigger. (A kit whose item 3 was the knife gave the soldier one strike and then nothing.)
TEST_F(DemoKitsAndSeats, ASoldierWhoTakesAKitHoldsItsRifleAndFiresItAtEveryPull) {
    for (const char* kitName : {"demo_kit_team1", "demo_kit_team2", "demo_kit_medic_team1", "demo_kit_medic_team2"}) {
        SCOPED_TRACE(kitName);
        ArmedSoldier armed(*this, kitName);
        ASSERT_TRUE(armed.ready());
        EXPECT_EQ(armed.weapons->getActiveItemIndex(), 3);
        world::FireArms* inHand = armed.weapon(armed.weapons->getActiveItemIndex());
        ASSERT_NE(inHand, nullptr);
        EXPECT_EQ(inHand->getTemplate()->getName(), "demo_rifle");
        EXPECT_EQ(armed.shotsOfPulls(*inHand, 3), 3);
        armed.clear();
    }
}

// Each weapon of the rifleman's kit, chosen by its key (the selection messages 10 to 13 for 1 to 4), is in hand
// and fires at every pull: three pulls, three rounds from its magazine and its own projectile; the weapons not in
// hand keep theirs. The knife strikes again and again: its magazines have no end.
TEST_F(DemoKitsAndSeats, EachWeaponOfTheKitIsChosenByItsKeyAndFiresAtEveryPull) {
    const struct {
        int slot;
        const char* weapon;
        const char* projectile;
    } cases[] = {
        {1, "demo_knife", "demo_knife_blade"},
        {2, "demo_pistol", "demo_pistol_bullet"},
        {3, "demo_rifle", "demo_rifle_bullet"},
        {4, "demo_grenade", "demo_grenade_thrown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weapon);
        ArmedSoldier armed(*this, "demo_kit_team1");
        ASSERT_TRUE(armed.ready());
        if (c.slot != 3)
            armed.soldier->handleMessage(world::TemplateMessage(9 + c.slot), nullptr);
        armed.game.run(30);
        ASSERT_EQ(armed.weapons->getActiveItemIndex(), c.slot);
        world::FireArms* weapon = armed.weapon(c.slot);
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(weapon->getTemplate()->getName(), c.weapon);
        ASSERT_NE(weapon->getProjectileTemplate(), nullptr);
        EXPECT_EQ(weapon->getProjectileTemplate()->getName(), c.projectile);
        std::map<int, int> othersBefore;
        for (int slot = 1; slot <= 4; ++slot)
            if (slot != c.slot && armed.weapon(slot))
                othersBefore[slot] = roundsOf(*armed.weapon(slot));
        EXPECT_EQ(armed.shotsOfPulls(*weapon, 3), 3);
        for (const auto& [slot, rounds] : othersBefore)
            EXPECT_EQ(roundsOf(*armed.weapon(slot)), rounds) << "slot " << slot << " is not in hand";
        armed.clear();
    }
}

// A medic with his pack (key 4) and fire held uses it on a wounded mate beside him (the hit points come back on
// a game server only, which this level has not): each tick of use costs the pack's charge more than a tick gives
// back, so the charge runs low while he holds fire and is full again some seconds after.
TEST_F(DemoKitsAndSeats, AMedicHoldingFireWithHisPackUsesItOnAWoundedMateWhileItsChargeLasts) {
    // The pack finds the wounded in the object grid, which the game's level load makes.
    mRoot.write("grid.con", "Object.initGrid 0/0 1024/1024 16 0/0/1000\n");
    ASSERT_TRUE(run("grid.con").empty());
    ArmedSoldier medic(*this, "demo_kit_medic_team1");
    ASSERT_TRUE(medic.ready());
    FakePlayer pat("Pat");
    auto* seat = static_cast<world::IPlayerControlObject*>(
        medic.soldier->queryInterface(world::IID_IPlayerControlObject));
    ASSERT_NE(seat, nullptr);
    seat->enter(&pat, false);
    world::IObject* mate = made("demo_soldier_team1");
    ASSERT_NE(mate, nullptr);
    mate->setAbsolutePosition(medic.soldier->getAbsolutePosition() + Vec3(1.5f, 0.0f, 0.0f));
    world::objectManager->updateObjectsInGrid();
    world::IArmor* armour = world::armourAbove(mate);
    ASSERT_NE(armour, nullptr);
    armour->setHitPoints(50.0f);

    medic.soldier->handleMessage(world::TemplateMessage(13), nullptr);  // the key 4
    medic.game.run(30);
    world::FireArms* pack = medic.weapon(4);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(medic.weapons->getActiveItemIndex(), 4);
    EXPECT_EQ(pack->getTemplate()->getName(), "MedPack");
    ASSERT_FALSE(pack->getAmmo().empty());
    EXPECT_EQ(pack->getAmmo().front(), 100);
    int lowest = 100;
    for (int tick = 0; tick < 30; ++tick) {
        medic.soldier->handleMessage(world::kFireArmsFire, nullptr);
        medic.game.run(1);
        lowest = std::min(lowest, pack->getAmmo().front());
    }
    EXPECT_LT(lowest, 20) << "the charge does not run low while the pack is used on the wounded mate";
    medic.game.run(150);
    EXPECT_EQ(pack->getAmmo().front(), 100) << "the charge does not come back";
    seat->exit(false);
    mate->destroy();
    medic.clear();
}

// The kits' and the tank's projectiles live the seconds their lines give, so the knife's blade reaches no farther
// than a strike and the grenade bursts after three seconds (a life written as a bare number reads as the default
// second: a blade 30 m long).
TEST_F(DemoKitsAndSeats, TheKitsAndTheTanksProjectilesLiveTheSecondsTheirLinesGive) {
    const std::pair<const char*, float> lives[] = {{"demo_knife_blade", 0.05f}, {"demo_pistol_bullet", 1.0f},
        {"demo_rifle_bullet", 1.0f}, {"demo_grenade_thrown", 3.0f}, {"demo_tank_shell", 1.0f},
        {"demo_tank_mg_bullet", 2.0f}};
    for (const auto& [name, seconds] : lives) {
        const auto* projectile = dynamic_cast<const world::ProjectileTemplate*>(
            world::objectTemplateManager->getTemplate(name));
        ASSERT_NE(projectile, nullptr) << name;
        const RandomDistribution& life = projectile->projectileSettings().timeToLive;
        EXPECT_EQ(life.mType, CRD_NONE) << name;
        EXPECT_FLOAT_EQ(life.mParam1, seconds) << name;
    }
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
