// The script lines of a soldier template. The per-member settings (part information and bone bindings)
// follow their member's lines, where the member is the one added last as the script runs again; the skeleton
// comes before the first member so that its bindings find their bones. What the template cannot write:
// the skeleton's collision bones (kept in the skeleton) and a bone whose name holds a "_" (read as a blank).
#include "anim/clip/BoneManager.h"
#include "anim/machine/AnimationState.h"
#include "anim/machine/AnimationStateMachine.h"
#include "anim/skeleton/Skeleton.h"
#include "world/game/soldier/GWSoldierTemplate.h"
#include "world/object/ScriptText.h"

#include <algorithm>

namespace quor::tal2::world {

namespace {

std::string scriptBoneName(const anim::Skeleton& skeleton, int bone) {
    std::string name = anim::BoneManager::getInstance().getBoneName(skeleton.getBone(bone).mNameIndex);
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

void addStateLine(ScriptLines& lines, int layer, int state) {
    const anim::AnimationStateMachine* machine = anim::AnimationStateMachine::getActiveAnimationStateMachine();
    const anim::AnimationState* named = machine && state != 0 ? machine->getState(state) : nullptr;
    if (named)
        lines.add("setAnimationState", layer, named->getName());
}

}  // namespace

bool GWSoldierTemplate::makeMemberScript(const TemplateInfo* member, io::IStream* stream) {
    const int index = static_cast<int>(member - mTemplates.data());
    if (index == 0 && skeleton) {
        ScriptLines head;
        head.add("createSkeleton", skeleton->getName());
        if (!head.writeTo(stream))
            return false;
    }
    if (!BundleTemplate::makeMemberScript(member, stream))
        return false;
    ScriptLines lines;
    if (index < static_cast<int>(partInfos.size())) {
        const SoldierPartInfo& info = partInfos[index];
        lines.addIf(info.isFirstPersonPart != 0, "setIsFirstPersonPart", info.isFirstPersonPart);
        lines.addIf(info.lodValue != 1.0f, "setLodValue", info.lodValue);
    }
    for (const ChildToSkeleton& binding : childToSkeleton)
        if (binding.childIndex == index && skeleton && binding.boneIndex < skeleton->getBoneCount())
            lines.add("bindToSkeletonPart", scriptBoneName(*skeleton, binding.boneIndex), binding.boneCount);
    return lines.writeTo(stream);
}

bool GWSoldierTemplate::makeScript(io::IStream* stream) {
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    if (skeleton && mTemplates.empty())
        lines.add("createSkeleton", skeleton->getName());
    lines.addIf(characterHeight != -0.9f, "setCharacterHeight", characterHeight);
    lines.addIf(center1pHands != Vec3{0, 0, 0}, "center1pHands", center1pHands);
    lines.addIf(lodDistance != 500.0f, "setLodDistance", lodDistance);
    lines.addIf(turnLeftRightAngle != std::array<float, 2>{},
        "setTurnLeftRightAngle", turnLeftRightAngle[0], turnLeftRightAngle[1]);
    lines.addIf(pointUpDownAngle != std::array<float, 2>{},
        "setPointUpDownAngle", pointUpDownAngle[0], pointUpDownAngle[1]);
    lines.addIf(liePointUpDownAngle != std::array<float, 2>{},
        "setLiePointUpDownAngle", liePointUpDownAngle[0], liePointUpDownAngle[1]);
    lines.addIf(firstPersonFov != 0.45f, "set1pFov", firstPersonFov);
    for (int pose = 0; pose < kPoseCount; ++pose)
        lines.addIf(poseCameraPos[pose] != Vec3{0, 0, 0}, "setPoseCameraPos", pose, poseCameraPos[pose]);
    for (int layer = 0; layer < 2; ++layer)
        addStateLine(lines, layer, defaultStates[layer]);
    lines.addIf(parachuteDrag != 1.0f, "setParachuteDrag", parachuteDrag);
    lines.addIf(parachuteSpeed != 1.0f, "setParachuteSpeed", parachuteSpeed);
    lines.addIf(healFactor != 0.1f, "healFactor", healFactor);
    lines.addIf(selfHealFactor != 0.1f, "selfHealFactor", selfHealFactor);
    lines.addIf(repairFactor != 0.1f, "repairFactor", repairFactor);
    lines.addIf(repairDistance != 3.0f, "repairDistance", repairDistance);
    lines.addIf(disarmMinesDistance != 2.0f, "disarmMinesDistance", disarmMinesDistance);
    lines.addIf(healDistance != 5.0f, "healDistance", healDistance);
    lines.addIf(slowDownMod != 0.4f, "slowDownMod", slowDownMod);
    const std::pair<const char*, const std::string*> texts[] = {
        {"soldierStandingIcon", &soldierStandingIcon},
        {"soldierCrouchIcon", &soldierCrouchIcon},
        {"soldierProneIcon", &soldierProneIcon},
        {"controlPointIcon", &controlPointIcon},
        {"minimapIcon", &minimapIcon},
        {"ticketIcon", &ticketIcon},
        {"teamFlagIcon", &teamFlagIcon},
        {"radioLanguage", &radioLanguage},
    };
    for (const auto& [command, text] : texts)
        lines.addIf(!text->empty(), command, *text);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
