#include "anim/AnimModule.h"

#include "anim/machine/AnimationStateMachine.h"
#include "anim/machine/AnimationStateMachineCommands.h"
#include "anim/skeleton/Skeleton.h"
#include "core/ConsoleObjects.h"
#include "io/console/GlobalConsoles.h"

namespace quor::tal2::animationTools {

bool AnimModuleParts::init() {
    mainConsoleObjects.registerConsoleObjects(anim::animationStateMachineCommands().objects());
    anim::Skeleton::initMemory();
    static const char* const constants[][2] = {{"c_True", "1"}, {"c_False", "0"}, {"c_AsmLooping", "1"},
        {"c_AsmPlayOnce", "0"}};
    for (const auto& constant : constants)
        io::addConstantToAllConsoles(constant[0], constant[1]);
    return true;
}

bool AnimModuleParts::close() {
    mainConsoleObjects.unregisterConsoleObjects(anim::animationStateMachineCommands().objects());
    anim::AnimationStateMachine::discard();
    anim::Skeleton::closeMemory();
    return true;
}

}  // namespace quor::tal2::animationTools
