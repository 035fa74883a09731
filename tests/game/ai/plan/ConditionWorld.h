#pragma once
// The plan's conditions on records the test places: the AI clock, a bot whose vehicle record is placed like
// any other, records placed at a point facing a direction, and views of a fixed velocity and estimate, of a
// health, and of the weapons a record carries.
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIMobile.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeBotSenses.h"
#include "tests/game/ai/env/EnvTest.h"

#include <vector>

namespace tarvos::test::plan {

using namespace quor::gw::ai;

class MovingView final : public IPIMobile {
public:
    MovingView(Information* record, const Vec3& speed, const Pos3& estimate)
        : IPIMobile(record, nullptr), speed(speed), estimate(estimate) {}
    Vec3 getSpeed() override { return speed; }
    Vec3 getRotationalSpeed() override { return Vec3(0.0f, 0.0f, 0.0f); }
    bool getValidPosition(Pos3&) override { return false; }
    using IPIMobile::getPositionEstimate;
    void getPositionEstimate(float, Pos3& out) override { out = estimate; }
    unsigned int getSector() override { return 0xFFFFFFFFu; }
    int getLastPassedPortal() override { return -1; }
    Vec3 speed;
    Pos3 estimate;
};

class HealthView final : public IPIPhysical {
public:
    HealthView(Information* record, float health) : IPIPhysical(record, nullptr), health(health) {}
    float getHealth() override { return health; }
    float getMod() override { return 0.0f; }
    bool isTouchingLand(Vec3&) override { return false; }
    float health;
};

// The test keeps the weapons.
class WeaponsView final : public IPIArmament {
public:
    WeaponsView(Information* record, std::vector<IWeapon*> weapons) : IPIArmament(record, nullptr), weapons(weapons) {}
    int getActiveWeapon() override { return active; }
    IWeapon* getWeapon(int index) override {
        return index >= 0 && index < static_cast<int>(weapons.size()) ? weapons[static_cast<size_t>(index)] : nullptr;
    }
    std::vector<IWeapon*> getWeapons() override { return weapons; }
    std::vector<IWeapon*> weapons;
    int active = 0;
};

// The axes of a thing at the point facing forward, up kept as near world up as it goes.
inline Mat4 placedAt(const Pos3& at, Vec3 forward) {
    forward.normalize();
    Vec3 right;
    right.cross(Vec3(0.0f, 1.0f, 0.0f), forward);
    right.normalize();
    Vec3 up;
    up.cross(forward, right);
    Mat4 placed;
    placed.set(right, up, forward, Vec3(at));
    return placed;
}

class ConditionWorld : public EnvTest {
protected:
    // A record of the side at the point, facing forward, of the information types (bits).
    unsigned int thing(const Pos3& at, const Vec3& forward = Vec3(0.0f, 0.0f, 1.0f), int side = 1,
        unsigned int types = 0) {
        const unsigned int handle = place(at, -1.0f, side, types);
        record(handle).setTransformation(placedAt(at, forward));
        return handle;
    }
    // The bot's vehicle record.
    unsigned int equip(const Pos3& at, const Vec3& forward = Vec3(0.0f, 0.0f, 1.0f), unsigned int types = 0) {
        return bot.equipment = thing(at, forward, bot.side, types);
    }

    FakeAITimer timer;
    ScopedSlot<IAITimer*> timerSlot{aiTimer, &timer};
    FakeSensingBot bot;
};

}  // namespace tarvos::test::plan
