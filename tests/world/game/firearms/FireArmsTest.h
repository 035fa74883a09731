#pragma once
// Weapons on the game-object world: a gun template firing "bullet" projectiles (point physics, so that
// their speed can be read), weapons held by a fake soldier or standing alone, and the bots' collision
// handler, which lists every projectile fired.
#include "game/ai/api/IAICollisionHandler.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeSoldierWeapons.h"
#include "tests/world/game/GameKindsTest.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/projectile/Projectile.h"
#include "world/game/projectile/ProjectileTemplate.h"

#include <vector>

namespace tarvos::test {

class FireArmsTest : public GameKindsTest {
protected:
    FireArmsTest() {
        manager().initGrid(Vec2(0, 0), Vec2(2048, 2048), 0, Vec3());
        bullet = make<ProjectileTemplate>(CID_ProjectileTemplate, "bullet");
        bullet->settings().hasMobilePhysics = bullet->settings().hasPointPhysics = true;
        gun = make<FireArmsTemplate>(CID_FireArmsTemplate, "gun");
        gun->fireArmsSettings().projectileTemplate = "bullet";
        gun->fireArmsSettings().addRootSpeed = false;
    }

    FireArms* weapon(FireArmsTemplate* t = nullptr) { return makeSimpleObject<FireArms>(t ? t : gun); }
    // A weapon in the hand of a fake soldier.
    FireArms* heldWeapon(FireArmsTemplate* t = nullptr) {
        FakeSoldierWeapons* holder = makeSimpleObject<FakeSoldierWeapons>(soldierTemplate);
        holder->log = &log;
        FireArms* w = weapon(t);
        holder->addChild(w);
        soldier = holder;
        return w;
    }
    // Advances the weapon's own tick.
    static void run(FireArms* w, float seconds, float step = 1.0f / 30.0f) {
        for (float t = 0; t < seconds - 1e-4f; t += step)
            w->handleUpdate(step, 0);
    }
    void pull(FireArms* w) { w->handleMessage(kFireArmsFire, nullptr); }
    // The speed each fired projectile was given.
    std::vector<Vec3> velocities() const {
        std::vector<Vec3> result;
        for (IObject* p : bots.fired)
            result.push_back(p->getPhysicsNode()->getPositionalSpeed());
        return result;
    }

    ProjectileTemplate* bullet = nullptr;
    FireArmsTemplate* gun = nullptr;
    SmartPtr<FakeSoldierWeaponsTemplate> soldierTemplate{new FakeSoldierWeaponsTemplate()};
    FakeSoldierWeapons* soldier = nullptr;
    FakeAICollisionHandler bots;
    ScopedSlot<quor::gw::ai::IAICollisionHandler*> botsSlot{quor::gw::ai::aiCollisionHandler, &bots};
};

}  // namespace tarvos::test
