/*
 * Builds the table that ties console command names to calls on the active animation state machine
 * or on that machine's active state. The bindings get getter functions instead of objects, so the
 * table holds no pointer that init or discard could leave stale. Scripts depend on order: init
 * makes a machine, createState or setActiveState picks a state, and the state commands that
 * follow, such as addAnimation, change that state.
 */
#include "anim/machine/AnimationStateMachineCommands.h"

#include "anim/machine/AnimationStateMachine.h"
#include "io/api/GamePathConsole.h"

namespace quor::anim {

namespace {

using Machine = AnimationStateMachine;
using State = AnimationState;

// Holds the getter's address, not its result: a pointer fetched here would be taken before init
// has made a machine and would go stale at the next init.
constexpr auto machine = &Machine::getActiveAnimationStateMachine;
// The target moves with createState and setActiveState: createState A, setSpeed, createState B,
// setSpeed sets a speed on A and then one on B.
constexpr auto state = &Machine::getActiveAnimationState;

bool hasMachine() { return Machine::getActiveAnimationStateMachine() != nullptr; }
// Stricter than hasMachine: also false for a machine fresh from init, which has no active state
// until createState runs.
bool hasActiveState() { return Machine::getActiveAnimationState() != nullptr; }

}  // namespace

// The reference stays valid for the rest of the program, as it names a function-local static that
// is built at the first call.
const tal2::ConsoleTable& animationStateMachineCommands() {
    using namespace tal2::console;
    // init is bound without a getter because it has to work when no machine exists yet. The
    // static_cast on writeAnimationSpeedChanges picks the overload without parameters; the bare
    // name would be ambiguous, since another overload takes a GamePath.
    static const tal2::ConsoleTable table{
        tal2::SetConsoleClassDefaults("AnimationStateMachine", 2),
        method("init", [] { Machine::init(); }),
        method("saveAnimationCache", on(machine, &Machine::saveAnimationCache)).dynamic(),
        method("addSpeakConnectionSymbol", on(machine, &Machine::addSpeakConnectionSymbol)).dynamic(),
        method("writeAnimationSpeedChanges",
            on(machine, static_cast<void (Machine::*)()>(&Machine::writeAnimationSpeedChanges)))
            .dynamic(),
        method("createState", on(machine, &Machine::createState)).dynamic(),
        method("copyState", on(machine, &Machine::copyState)).dynamic(),
        method("copyState2", on(machine, &Machine::copyState2)).dynamic(),
        method("setActiveState", on(machine, &Machine::setActiveState)).dynamic(),
        // Paths are confined where they come in.
        method("saveAll",
            [](const tal2::io::GamePath& path) {
                // The machine is fetched at the time of the call, and without one the command does
                // nothing. saveAll takes a plain string, hence str().
                if (Machine* active = Machine::getActiveAnimationStateMachine())
                    active->saveAll(path.str());
            })
            .dynamic()
            .activeWhen(hasMachine),
        method("debugMode", on(machine, &Machine::setDebugMode)).dynamic(),
        method("resetSkeleton", on(state, &State::setResetSkeleton)).dynamic(),
        method("setAnimationGroup", on(state, &State::setAnimationGroup)).dynamic(),
        // The operation's success is not a result of the command.
        method("addAnimation",
            [](const tal2::io::GamePath& path, float speed, bool looping) {
                // Fetches the state at the time of the call, so the clip goes to the state created
                // or selected last.
                if (State* active = Machine::getActiveAnimationState())
                    active->addAnimation(path, speed, looping);
            })
            .dynamic()
            .activeWhen(hasActiveState),
        method("removeXYZonAnimations", on(state, &State::setRemoveXYZ)).dynamic(),
        method("addTransitionOne", on(state, &State::addTransitionOne)).dynamic(),
        method("addToLatestTransition", on(state, &State::addToLatestTransition)).dynamic(),
        method("addTransitionWhenDone", on(state, &State::addTransitionWhenDone)).dynamic(),
        method("setOtherState", on(state, &State::setOtherState)).dynamic(),
        method("returnToState", on(state, &State::returnToState)).dynamic(),
        method("addIdle", on(state, &State::addIdle)).dynamic(),
        method("clearAllIdles", on(state, &State::clearAllIdles)).dynamic(),
        method("setSpeed", on(state, &State::setSpeed)).dynamic(),
        method("addRandomTransition", on(state, &State::addRandomTransition)).dynamic(),
        method("setMorphFactor", on(state, &State::setMorphFactor)).dynamic(),
        method("setAnimationInfo", on(state, &State::setAnimationInfo)).dynamic(),
        method("setFlag", on(state, &State::setFlag)).dynamic(),
        method("addTransitionItem", on(state, &State::addTransitionItem)).dynamic(),
        method("setUseRandomStartTime", on(state, &State::setUseRandomStartTime)).dynamic(),
        method("setSoundTrigger", on(state, &State::setSoundTrigger)).dynamic(),
        method("setCameraShakePitch", on(state, &State::setCameraShakePitch)).dynamic(),
        method("setCameraShakeYaw", on(state, &State::setCameraShakeYaw)).dynamic(),
        method("setCameraShakeRoll", on(state, &State::setCameraShakeRoll)).dynamic(),
        method("setCameraShakeLeftRight", on(state, &State::setCameraShakeLeftRight)).dynamic(),
        method("setCameraShakeUpDown", on(state, &State::setCameraShakeUpDown)).dynamic(),
        method("setCameraShakeInOut", on(state, &State::setCameraShakeInOut)).dynamic(),
        method("setCameraShakeFadeIn", on(state, &State::setCameraShakeFadeIn)).dynamic(),
        method("setCameraShakeFadeOut", on(state, &State::setCameraShakeFadeOut)).dynamic(),
        method("setCameraShakeMinFactor", on(state, &State::setCameraShakeMinFactor)).dynamic(),
        method("setCameraShakeTimeToShake", on(state, &State::setCameraShakeTimeToShake)).dynamic(),
        method("list", on(machine, &Machine::list)).dynamic(),
        method("set1pAnimationSpeed", on(machine, &Machine::set1pAnimationSpeed)).dynamic(),
        method("set3pAnimationSpeed", on(machine, &Machine::set3pAnimationSpeed)).dynamic(),
    };
    return table;
}

}  // namespace quor::anim
