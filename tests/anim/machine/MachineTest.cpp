/*
 * Builds what the machine tests work on: states whose clips are first written to the test's disk,
 * and player input with chosen values. A new state is reached through the machine's active state,
 * so nothing may change that between creating the state and fetching it.
 */
#include "tests/anim/machine/MachineTest.h"

#include "tests/support/GamePaths.h"

namespace quor::anim::test {

AnimationState& MachineTest::addState(const std::string& name, std::initializer_list<std::string> clips, float speed,
    bool looping) {
    machine().createState(name);
    AnimationState& created = *machine().getActiveState();
    for (const std::string& path : clips) {
        addClip(path);
        EXPECT_TRUE(created.addAnimation(tarvos::test::gamePath(path), speed, looping)) << path;
    }
    return created;
}

void MachineTest::addClip(const std::string& path) {
    addFile(path, quor::tal2::tool::clipBytes(clipOf("machinebone", {0, 90}, {Vec3(0, 0, 0), Vec3(0.5f, 0, 0)})));
}

tal2::io::PlayerInput MachineTest::input(std::initializer_list<std::pair<int, float>> values) {
    tal2::io::PlayerInput in;
    for (const auto& [id, value] : values) {
        in.setInputIsMapped(id, true);
        in.setInput(id, value);
    }
    return in;
}

}  // namespace quor::anim::test
