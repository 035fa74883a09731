#pragma once
// Typed views of an information record with the answers the test sets, for records of the plan statements'
// tests (a bare position record carries them as a world object's record would): a mobile view with a speed
// and a last valid position, a physical view with a radius, an armament view over the test's weapons with the
// active slot it gives; and a bot weapon with magazines, readiness, heat and a transformation of the test's.
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/IPIPhysical.h"
#include "tests/fakes/FakeAIWorld.h"

#include <vector>

namespace tarvos::test {

struct FakeMobileView : quor::gw::ai::IPIMobile {
    using Vec3 = quor::tal2::Vec3;
    using Pos3 = quor::tal2::Pos3;
    explicit FakeMobileView(quor::gw::ai::Information* record);
    ~FakeMobileView() override;
    Vec3 getSpeed() override { return speed; }
    Vec3 getRotationalSpeed() override { return Vec3(0.0f, 0.0f, 0.0f); }
    bool getValidPosition(Pos3& out) override {
        if (hasValidPosition)
            out = validPosition;
        return hasValidPosition;
    }
    float getSoundSphereRadius() override { return 0.0f; }
    void getPositionEstimate(float, Pos3& out) override { out = validPosition; }
    unsigned int getSector() override { return 0xFFFFFFFFu; }
    int getLastPassedPortal() override { return -1; }
    Vec3 speed{0.0f, 0.0f, 0.0f};
    bool hasValidPosition = false;
    Pos3 validPosition{0.0f, 0.0f, 0.0f};
};

struct FakePhysicalView : quor::gw::ai::IPIPhysical {
    FakePhysicalView(quor::gw::ai::Information* record, float radius);
    ~FakePhysicalView() override;
    float getHealth() override { return 1.0f; }
    float getMod() override { return 0.0f; }
    float getRadius() override { return radius; }
    bool isTouchingLand(quor::tal2::Vec3&) override { return true; }
    float radius;
};

// A physical view of the strength type the test gives.
struct FakeTypedPhysicalView : FakePhysicalView {
    FakeTypedPhysicalView(quor::gw::ai::Information* record, int type);
    ~FakeTypedPhysicalView() override;
    int getStrengthType() override { return type; }
    int type;
};

// The weapons are the test's; the slots past them are empty.
struct FakeArmamentView : quor::gw::ai::IPIArmament {
    explicit FakeArmamentView(quor::gw::ai::Information* record);
    ~FakeArmamentView() override;
    int getActiveWeapon() override { return active; }
    quor::gw::ai::IWeapon* getWeapon(int index) override {
        return index >= 0 && index < int(weapons.size()) ? weapons[index] : nullptr;
    }
    std::vector<quor::gw::ai::IWeapon*> getWeapons() override { return weapons; }
    int active = 0;
    std::vector<quor::gw::ai::IWeapon*> weapons;
};

struct FakeMagazineWeapon : FakeBallisticWeapon {
    using FakeBallisticWeapon::FakeBallisticWeapon;
    ~FakeMagazineWeapon() override;
    std::vector<int> getMags() override { return magazines; }
    bool isReadyToFire() override { return ready; }
    float getHeat() override { return heat; }
    quor::tal2::Mat4 getAbsoluteTransformation() override {
        quor::tal2::Mat4 placed = transformation;
        placed.at(3) = position;
        return placed;
    }
    std::vector<int> magazines;
    bool ready = true;
    float heat = 0.0f;
    quor::tal2::Mat4 transformation = quor::tal2::Mat4::getIdentity();
};

}  // namespace tarvos::test
