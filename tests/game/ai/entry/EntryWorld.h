#pragma once
// A small world for the entries that fire and aim: units of real AI objects (a seat placed by a
// transformation with the types the test names, a physical part of the radius, health and strength type it
// names, optionally a unit part, a control-info part of the fixture's kind with a camera on the seat, and one
// firing weapon in slot 0),
// and a bot of side 1 whose input record maps every input, with the bot manager and collision handler in
// their slots.
#include "core/SmartPtr.h"
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/templates/WeaponTemplateImpl.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeBotFire.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/game/ai/world/SeatWorld.h"

#include <vector>

namespace tarvos::test {

class EntryWorld : public SeatWorld {
protected:
    struct UnitSetup {
        int side = 1;
        Mat4 at = yawed(0);
        unsigned int types = 0;  // bits of InformationType
        bool secondary = false;
        bool weapon = true;
        bool controls = false;
        // A camera on the seat, at its mount (which the control-info template measures from it).
        bool camera = false;
        // A mobile part, the object moving at the speed.
        bool mobile = false;
        Vec3 speed{0.0f, 0.0f, 0.0f};
        // A gun made before (with a secondary template) that this unit carries.
        AIObject* carrying = nullptr;
        bool unitPart = false;
        // Of the player-control-object class; otherwise the armament counts slot 0 active, weapon or not.
        bool vehicle = true;
        float radius = 0.0f;
        float maxHealth = 100.0f;
        int strengthType = 0;
    };

    EntryWorld();
    ~EntryWorld() override;

    AIObject* unit(const UnitSetup& wanted);
    // The unit as side 1 sees it, refreshed.
    unsigned int seen(AIObject* ai);
    // The unit's weapon and camera (null without one).
    FakeFiringWeapon* weaponOf(AIObject* ai);
    Camera* cameraOf(AIObject* ai);

    // Fires with input 8, projectile effect 17, strength 0 against every type until a test sets it.
    quor::tal2::SmartPtr<quor::gw::ai::WeaponTemplateImpl> gunKind{new quor::gw::ai::WeaponTemplateImpl(6)};
    quor::tal2::SmartPtr<quor::gw::ai::AITemplateControlInfo> controlKind{new quor::gw::ai::AITemplateControlInfo()};
    quor::tal2::io::PlayerInput input;
    FakeFiringBot bot;
    FakeFiringBotManager bots;
    FakeAICollisionHandler collisions;

private:
    struct Made {
        AIObject* ai;
        Seat* object;
        FakeFiringWeapon* weapon;
        Camera* camera;
        Seat* carrier;
    };
    Made* find(AIObject* ai);
    std::vector<Made> mUnits;
    ScopedSlot<quor::gw::ai::IBotManager*> mBotsSlot{quor::gw::ai::botManager, &bots};
    ScopedSlot<quor::gw::ai::IAICollisionHandler*> mCollisionsSlot{quor::gw::ai::aiCollisionHandler, &collisions};
};

}  // namespace tarvos::test
