// The script lines of a soldier template. The per-member settings (part information and bone bindings)
// follow their member's lines, where the member is the one added last as the script runs again; the skeleton
// comes before the first member so that its bindings find their bones. What the template cannot write:
// the skeleton's collision bones (kept in the skeleton) and a bone whose name holds a "_" (read as a blank).
#include "anim/clip/BoneManager.h"
#include "anim/machine/AnimationState.h"
#include "anim/machine/AnimationStateMachine.h"
#include "anim/skeleton/Skeleton.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/game/soldier/GWSoldierTemplate.h"
#include "world/template/SettingRows.h"

#include <algorithm>

namespace quor::tal2::world {

namespace {

std::string scriptBoneName(const anim::Skeleton& skeleton, int bone) {
    std::string name = anim::BoneManager::getInstance().getBoneName(skeleton.getBone(bone).mNameIndex);
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

void addPoseCameraLines(ScriptLines& lines, const SoldierTemplateSettings& s, const SoldierTemplateSettings& d) {
    for (int pose = 0; pose < SoldierTemplateSettings::kPoseCount; ++pose)
        lines.addIf(s.poseCameraPos[pose] != d.poseCameraPos[pose], "setPoseCameraPos", pose, s.poseCameraPos[pose]);
}

// The layers' first states by name, which the level's state machine numbers anew.
void addAnimationStateLines(ScriptLines& lines, const SoldierTemplateSettings& s, const SoldierTemplateSettings& d) {
    const anim::AnimationStateMachine* machine = anim::AnimationStateMachine::getActiveAnimationStateMachine();
    for (int layer = 0; layer < 2; ++layer) {
        const int state = s.defaultStates[layer];
        const anim::AnimationState* named =
            machine && state != d.defaultStates[layer] ? machine->getState(state) : nullptr;
        if (named)
            lines.add("setAnimationState", layer, named->getName());
    }
}

}  // namespace

const SettingRows<SoldierTemplateSettings>& soldierTemplateSettingRows() {
    using S = SoldierTemplateSettings;
    static const SettingRows<S> rows{
        row<&S::characterHeight>("setCharacterHeight").command(),
        row<&S::center1pHands>("center1pHands").shownAs("Math::Vec3"),
        row<&S::lodDistance>("setLodDistance").command(),
        row<&S::turnLeftRightAngle>("setTurnLeftRightAngle"),
        row<&S::pointUpDownAngle>("setPointUpDownAngle"),
        row<&S::liePointUpDownAngle>("setLiePointUpDownAngle"),
        row<&S::firstPersonFov>("set1pFov").command(),
        extraLines<S, addPoseCameraLines>(),
        extraLines<S, addAnimationStateLines>(),
        row<&S::parachuteDrag>("setParachuteDrag").command(),
        row<&S::parachuteSpeed>("setParachuteSpeed").command(),
        row<&S::healFactor>("healFactor"),
        row<&S::selfHealFactor>("selfHealFactor"),
        row<&S::repairFactor>("repairFactor"),
        row<&S::repairDistance>("repairDistance"),
        row<&S::disarmMinesDistance>("disarmMinesDistance"),
        row<&S::healDistance>("healDistance"),
        templateLines<S>(),  // the id a script gave
        row<&S::slowDownMod>("slowDownMod"),
        row<&S::soldierStandingIcon>("soldierStandingIcon"),
        row<&S::soldierCrouchIcon>("soldierCrouchIcon"),
        row<&S::soldierProneIcon>("soldierProneIcon"),
        row<&S::controlPointIcon>("controlPointIcon"),
        row<&S::minimapIcon>("minimapIcon"),
        row<&S::ticketIcon>("ticketIcon"),
        row<&S::teamFlagIcon>("teamFlagIcon"),
        row<&S::radioLanguage>("radioLanguage"),
    };
    return rows;
}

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
        const SoldierPartInfo none;
        lines.addIf(info.isFirstPersonPart != none.isFirstPersonPart, "setIsFirstPersonPart", info.isFirstPersonPart);
        lines.addIf(info.lodValue != none.lodValue, "setLodValue", info.lodValue);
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
    // The id the manager gave is given again when the script runs; one a script set is written.
    const bool givenId = objectTemplateManager ? objectTemplateManager->getTemplate(getId()) == this : getId() == 0;
    soldierTemplateSettingRows().write(lines, soldierSettings(), SoldierTemplateSettings(),
        [&](ScriptLines& more) { more.addIf(!givenId, "id", static_cast<int>(getId())); });
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
