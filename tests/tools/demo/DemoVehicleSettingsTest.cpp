// A vehicle's and a weapon's settings in play, changed the modder's way: a line of the demo's content changed in
// the built root's archive, the root mounted again and the level loaded. The tank is made on the road south of the
// crossing and driven at full throttle over whole game ticks; the rifle's bullet is made and asked for its damage.
#include "tests/support/GameTick.h"
#include "tests/tools/demo/DemoLevelFixture.h"

#include "world/api/IObjectTemplateManager.h"
#include "world/game/projectile/Projectile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace tarvos::test {
namespace {

using namespace quor::tal2;

// A line of a packed (uncompressed) archive changed for one of the same length, as a rebuild with the changed
// source would pack it.
void rewriteInArchive(const std::filesystem::path& archive, const std::string& from, const std::string& to) {
    ASSERT_EQ(from.size(), to.size());
    std::ifstream in(archive, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << archive;
    ASSERT_EQ(bytes.find(from, at + 1), std::string::npos) << from << " twice in " << archive;
    bytes.replace(at, from.size(), to);
    std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;
}

class DemoVehicleSettings : public DemoLevelFixture {
protected:
    std::filesystem::path objects() const { return mRoot.path() / "Mods/TARVOS/Archives/objects.tpa"; }
    std::filesystem::path gameScripts() const { return mRoot.path() / "Mods/TARVOS/Archives/Tarvos/game.tpa"; }
    // The level's objects gone, the root mounted again and the level loaded, as a new start does.
    void start() {
        unloadObjects();
        ASSERT_TRUE(mountMod("mods/TARVOS/"));
        loadLevel();
    }
    // The metres the demo's tank covers in ten seconds at full throttle, after it settled.
    float tankRun() {
        mRoot.write("maketank.con", "Object.create demo_tank 512/31/440\n");
        EXPECT_TRUE(run("maketank.con").empty());
        world::IObject* tank = world::objectManager->getActiveObject();
        if (!tank)
            return 0;
        GameTick game;
        game.control(tank);
        tank->handleMessage(world::TemplateMessage(4), nullptr);  // a driver got in: the engine runs
        game.run(60);
        const Pos3 start = tank->getAbsolutePosition();
        game.setInput(tank, io::PIThrottle, 1.0f);
        game.run(300);
        const float covered = (tank->getAbsolutePosition() - start).getMagnitude();
        tank->destroy();
        world::objectManager->destroyObjects();
        return covered;
    }
    float bulletDamage() {
        mRoot.write("makebullet.con", "Object.create demo_rifle_bullet 512/31/440\n");
        EXPECT_TRUE(run("makebullet.con").empty());
        auto* bullet = dynamic_cast<world::Projectile*>(world::objectManager->getActiveObject());
        if (!bullet)
            return -1;
        const float damage = bullet->getDamage(4, bullet->mFirePosition);
        bullet->destroy();
        world::objectManager->destroyObjects();
        return damage;
    }
};

// The engine's differential sets the tank's speed: halved, the tank covers about half the way; less torque lets the
// tracks' load slow the engine down.
TEST_F(DemoVehicleSettings, TheTanksDifferentialAndTorqueLinesChangeHowFarItDrives) {
    ASSERT_NO_FATAL_FAILURE(start());
    const float shipped = tankRun();
    EXPECT_GT(shipped, 30.0f) << "about 4 m/s";
    EXPECT_LT(shipped, 45.0f);

    rewriteInArchive(objects(), "ObjectTemplate.differential 1.1", "ObjectTemplate.differential 0.5");
    ASSERT_NO_FATAL_FAILURE(start());
    const float halved = tankRun();
    EXPECT_GT(halved, 0.35f * shipped);
    EXPECT_LT(halved, 0.6f * shipped);

    rewriteInArchive(objects(), "ObjectTemplate.torque 40\nObjectTemplate.differential 0.5",
        "ObjectTemplate.torque 1 \nObjectTemplate.differential 1.1");
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_LT(tankRun(), 0.9f * shipped) << "with a torque of 1";
}

// The rifle bullet's damage is its material's, 5, in the game's material settings.
TEST_F(DemoVehicleSettings, TheBulletsMaterialDamageLineChangesItsDamage) {
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_FLOAT_EQ(bulletDamage(), 55.0f);
    rewriteInArchive(gameScripts(), "MaterialManager.materialDamage 55", "MaterialManager.materialDamage 99");
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_FLOAT_EQ(bulletDamage(), 99.0f);
}

}  // namespace
}  // namespace tarvos::test
