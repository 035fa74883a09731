#pragma once
// Whole game ticks for tests, in the order the game's server and client run them: every controlled object
// takes its player's input, the object manager updates the objects, then physics and the collision passes
// run (runPhysicsTick), which call the objects' own collision handling. The players' own physics and
// collisions are left out: the worlds of these tests have none. A replay pass is the client's
// re-simulation after a server correction: the controlled objects take their input and tick with update
// flag 4, and only their own nodes and collisions step.
#include "io/api/Input.h"
#include "tests/support/PhysicsTick.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPhysicsSystem.h"
#include "world/api/IResponsePhysics.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace tarvos::test {

class GameTick {
public:
    using IObject = quor::tal2::world::IObject;
    using IPlayer = quor::tal2::world::IPlayer;
    using PlayerInput = quor::tal2::io::PlayerInput;

    // The object manager's update pass of a simulated frame, and the re-simulation flag.
    static constexpr unsigned int kFramePass = 3;
    static constexpr unsigned int kReplayFlag = 4;

    // From the next tick on the object takes the player's input (the player may be null), as the
    // player's input distribution hands it; a second call for the object changes its player.
    void control(IObject* object, IPlayer* player = nullptr) {
        if (Control* c = find(object)) {
            c->player = player;
            return;
        }
        mControls.push_back({object, player, PlayerInput()});
    }
    void release(IObject* object) {
        mControls.erase(std::remove_if(mControls.begin(), mControls.end(),
                            [object](const Control& c) { return c.object == object; }),
            mControls.end());
    }
    // The input the object takes every tick until it is changed; a channel written here is mapped.
    void setInput(IObject* object, int channel, float value) {
        if (Control* c = find(object)) {
            c->input.setInputIsMapped(channel, true);
            c->input.setInput(channel, value);
        }
    }

    // n ticks of the game; after each, the callback (when given) with the tick's number from 0.
    void run(int n = 1, const std::function<void(int)>& afterTick = {}) {
        using namespace quor::tal2::world;
        for (int i = 0; i < n; ++i) {
            handInputs();
            if (objectManager)
                objectManager->updateObjects(kTick, UpdateFreqencyType(0), kFramePass);
            runPhysicsTick(kTick);
            if (afterTick)
                afterTick(i);
        }
    }

    // n re-simulated ticks of the controlled objects (the client's replay of buffered actions).
    void replay(int n = 1) {
        using namespace quor::tal2::world;
        for (int i = 0; i < n; ++i) {
            handInputs();
            for (const Control& c : mControls)
                c.object->handleUpdate(kTick, kReplayFlag);
            for (const Control& c : mControls) {
                if (physicsNodeManager && c.object->getPhysicsNode())
                    physicsNodeManager->update(kTick, 0, c.object->getPhysicsNode());
                if (responsePhysicsManager)
                    responsePhysicsManager->update(kTick, c.object);
            }
        }
    }

private:
    struct Control {
        IObject* object;
        IPlayer* player;
        PlayerInput input;
    };
    Control* find(IObject* object) {
        auto found =
            std::find_if(mControls.begin(), mControls.end(), [object](const Control& c) { return c.object == object; });
        return found == mControls.end() ? nullptr : &*found;
    }
    void handInputs() {
        for (const Control& c : mControls)
            c.object->handlePlayerInput(c.player, c.input, kTick);
    }

    std::vector<Control> mControls;
};

}  // namespace tarvos::test
