/*
 * Drives a soldier through handlePlayerInput and reads back what it asked of its physics. A test
 * sets keys with press(), which stay set until changed, and each tick() hands the whole input over
 * for 1/30 second. The soldier's angles and states are then read from the soldier, the surface
 * speed and acceleration from the recording physics. The animation machine is shared and global,
 * so the states must exist before the soldier is made.
 */
#pragma once
// A soldier taking its occupant's input on a flat terrain: the states the pose keys, jumps and falls
// reach, a recording physics node and collision response, and one tick of input at a time.
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SoldierSetup.h"
#include "tests/world/game/soldier/SoldierTest.h"
#include "geom/api/ITerrain.h"

#include <memory>
#include <string>

namespace tarvos::test {

class SoldierInputTest : public SoldierTest {
protected:
    static constexpr float kInputTick = 1.0f / 30.0f;
    using PlayerInput = quor::tal2::io::PlayerInput;

    SoldierInputTest() {
        std::vector<std::pair<std::string, unsigned int>> states{{"Lb_Stand", 0}, {"Ub_StandAim", 0},
            {"Lb_Crouch", GWSoldierTemplate::IsCrouching}, {"Lb_Lie", GWSoldierTemplate::IsLying},
            {"Lb_Swim", GWSoldierTemplate::IsSwimming}, {"Lb_Jump", 0}, {"Lb_ParachuteFall", 0},
            {"Ub_ParachuteFall", 0}};
        // Every transition is made for both layers under one name, because a pose key plays the
        // same one on the lower and the upper body.
        for (const char* name : {"StandToCrouch", "LieToCrouch", "CrouchToLie", "LieToStand", "RunStandToLie",
                 "StandToLie"}) {
            states.emplace_back(std::string("Lb_") + name, 0);
            states.emplace_back(std::string("Ub_") + name, 0);
        }
        makeStates(states);
        machine()->getState(state("Lb_Jump"))->setSoundTrigger(quor::tal2::world::SSTTakeOff);
        soldierTemplate = makeSoldierTemplate("runner");
        soldierTemplate->setAnimationState(0, "Lb_Stand");
        soldierTemplate->setAnimationState(1, "Ub_StandAim");
        soldierTemplate->turnLeftRightAngle = {10.0f, 10.0f};
        soldierTemplate->pointUpDownAngle = {40.0f, 30.0f};
        soldier = makeSoldier(soldierTemplate);
        physics = std::make_unique<BorrowedPhysics>(soldier);
        physics->response->contactCount = 1;
        for (int id = 0; id < PlayerInput::kCount; ++id)
            input.setInputIsMapped(id, true);
    }
    // The borrowed physics goes first, while the soldier and the terrain still exist.
    ~SoldierInputTest() override { physics.reset(); }

    static quor::anim::AnimationStateMachine* machine() {
        return quor::anim::AnimationStateMachine::getActiveAnimationStateMachine();
    }
    static int state(const std::string& name) { return machine()->findState(name, true); }
    std::string stateName(int layer) const {
        const int id = soldier->body().getAnimationState(layer);
        return id >= 0 && machine()->getState(id) ? machine()->getState(id)->getName() : std::string("none");
    }
    void enterState(const std::string& lower) { soldier->body().layer(0).reset(state(lower)); }
    // One tick with the input as set; the soldier touched the ground in the physics pass before it unless
    // told otherwise. Physics records start afresh.
    void tick(bool grounded = true) {
        // The bit is set but not cleared here. A tick in the air relies on the soldier having used
        // up the contact of the tick before.
        if (grounded)
            SoldierSetup(soldier).stateBit(quor::tal2::world::SsbGroundContact, true);
        // Zeroed so that acceleration() shows this tick's push alone and not a sum over several.
        physics->node->positionalAcceleration = Vec3(0, 0, 0);
        soldier->handlePlayerInput(nullptr, input, kInputTick);
    }
    void press(int id, float value) { input.setInput(id, value); }
    Vec3 surfaceSpeed() const { return physics->response->surfaceSpeed; }
    Vec3 acceleration() const { return physics->node->positionalAcceleration; }

    FakeTerrain terrain;
    // Declared after the terrain it points to: members are destroyed in reverse order, so the slot
    // ends before the terrain does.
    ScopedSlot<quor::tal2::geom::ITerrain*> terrainSlot{quor::tal2::geom::terrainBase, &terrain};
    GWSoldierTemplate* soldierTemplate = nullptr;
    GWSoldier* soldier = nullptr;
    std::unique_ptr<BorrowedPhysics> physics;
    PlayerInput input;
};

}  // namespace tarvos::test
