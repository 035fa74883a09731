// The animation module: the state machine's commands, the skeletons' pools and the animation constants.
#include "anim/api/AnimModules.h"
#include "anim/machine/AnimationStateMachine.h"
#include "anim/machine/AnimationStateMachineCommands.h"
#include "anim/skeleton/Skeleton.h"
#include "core/ConsoleObjects.h"
#include "core/ModuleBase.h"
#include "io/console/GlobalConsoles.h"

namespace quor::tal2::animationTools {

namespace {

// The hooks that newAnimModule passes to ModuleOf as a template argument. They are static and hold
// no state; what they set up lives in the classes they call.
struct AnimParts : ModuleParts {
    static const ConsoleObjectList& commands() { return anim::animationStateMachineCommands().objects(); }
    static bool init() {
        anim::Skeleton::initMemory();
        // Name and value pairs, both as text; the loop below registers whatever rows stand here.
        static const char* const constants[][2] = {{"c_True", "1"}, {"c_False", "0"}, {"c_AsmLooping", "1"},
            {"c_AsmPlayOnce", "0"}};
        for (const auto& constant : constants)
            io::addConstantToAllConsoles(constant[0], constant[1]);
        return true;
    }
    static bool close() {
        // The state machine is discarded while the skeleton pools still exist; closeMemory must
        // stay after it.
        anim::AnimationStateMachine::discard();
        anim::Skeleton::closeMemory();
        return true;
    }
};

}  // namespace

IModule* newAnimModule() { return new ModuleOf<AnimParts>(); }

}  // namespace quor::tal2::animationTools
