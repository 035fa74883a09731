/*
 * Gathers a weapon template's settings in one record, mArms, and writes that record out as script
 * lines. The setters here fill related fields of the record together, and makeScript puts the base
 * template's lines ahead of the weapon's own, stopping with false when the base fails.
 */
#include "world/game/firearms/FireArmsTemplate.h"

#include "anim/machine/AnimationStateMachine.h"
#include "world/game/firearms/FireArms.h"
#include "world/template/SettingRows.h"

namespace quor::tal2::world {

FireArmsTemplate::FireArmsTemplate() = default;

FireArmsTemplate::~FireArmsTemplate() = default;

void FireArmsTemplate::setTracerTemplate(const std::string& name, const RandomDistribution& interval) {
    mArms.tracerTemplate = name;
    mArms.tracerDistribution = interval;
}

// The two lists run in parallel: entry i of each describes the same barrel, so both must grow
// together.
void FireArmsTemplate::addFireArmsPosition(const Vec3& position, const Vec3& rotation) {
    mArms.firingPositions.push_back(position);
    mArms.firingRotations.push_back(rotation);
}

void FireArmsTemplate::setFireCameraShakeAnimationState(const std::string& name) {
    if (const anim::AnimationStateMachine* machine = anim::AnimationStateMachine::getActiveAnimationStateMachine())
        mArms.fireCameraShakeState = machine->findState(name);
}

void FireArmsTemplate::setFireDev(float max, float add, float decrease) {
    mArms.fireDevMax = max;
    mArms.fireDevAdd = add;
    mArms.fireDevDecrease = decrease;
}

bool FireArmsTemplate::makeScript(io::IStream* stream) {
    if (!AnimatedBundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    fireArmsSettingRows().write(lines, mArms);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
