#pragma once
// The animation module's commands on the game's console: the module started once per process (the
// registry and the consoles keep its bindings and constants), and no machine before and after each test.
#include "anim/api/AnimModules.h"
#include "anim/machine/AnimationStateMachine.h"
#include "io/console/OldConsole.h"
#include "tests/anim/AnimTest.h"

namespace quor::anim::test {

class CommandsTest : public AnimFilesTest {
protected:
    CommandsTest() {
        static const bool started = [] {
            SmartPtr<tal2::IModule> module(tal2::animationTools::newAnimModule());
            return module->init();
        }();
        EXPECT_TRUE(started);
        AnimationStateMachine::discard();
    }
    ~CommandsTest() override { AnimationStateMachine::discard(); }

    // One line as a script runs it on the game's console (full access, the module's constants): its
    // result, or why the console refused it.
    std::string run(const std::string& line, int access = tal2::io::TotalAccess) {
        std::string result;
        static_cast<tal2::io::OldConsole*>(tal2::io::mainConsole)->handleCommand(line, result, access);
        return result;
    }
    AnimationStateMachine* machine() { return AnimationStateMachine::getActiveAnimationStateMachine(); }
    AnimationState* active() { return AnimationStateMachine::getActiveAnimationState(); }
};

}  // namespace quor::anim::test
