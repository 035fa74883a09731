#pragma once
// A fresh active animation state machine for each test, with small clips on the test's disk.
#include "anim/machine/AnimationStateMachine.h"
#include "io/api/Input.h"
#include "tests/anim/AnimTest.h"

namespace quor::anim::test {

class MachineTest : public AnimFilesTest {
protected:
    MachineTest() { AnimationStateMachine::init(); }

    AnimationStateMachine& machine() { return *AnimationStateMachine::getActiveAnimationStateMachine(); }
    AnimationState& state(const std::string& name) { return *machine().getState(machine().findState(name)); }
    // A state made active, with its clips (written to the disk first) added.
    AnimationState& addState(const std::string& name, std::initializer_list<std::string> clips = {}, float speed = 1.0f,
        bool looping = true);
    // A two-frame clip at the path.
    void addClip(const std::string& path);

    // Player input with the given inputs mapped and set.
    static tal2::io::PlayerInput input(std::initializer_list<std::pair<int, float>> values);
};

}  // namespace quor::anim::test
