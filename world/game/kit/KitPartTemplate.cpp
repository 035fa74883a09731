#include "world/game/kit/KitPartTemplate.h"

#include "anim/clip/BoneManager.h"
#include "world/game/kit/KitPart.h"
#include "world/object/ScriptText.h"

namespace quor::tal2::world {

void KitPartTemplate::setBoneName(const std::string& name) {
    mBoneNameIndex = anim::BoneManager::getInstance().addBoneName(name);
}

std::string KitPartTemplate::getBoneName() const {
    const anim::BoneManager& bones = anim::BoneManager::getInstance();
    if (mBoneNameIndex < 0 || mBoneNameIndex >= bones.getBoneNameCount())
        return std::string();
    return bones.getBoneName(mBoneNameIndex);
}

void KitPartTemplate::addKitPartLines(ScriptLines& lines) const {
    lines.addIf(mBoneNameIndex >= 0, "boneName", getBoneName());
    lines.addIf(mCopyLinksCount != 0, "copyLinksCount", mCopyLinksCount);
    for (const auto& [team, geometry] : mTeamGeometry)
        lines.add("setTeamGeometry", team, geometry);
}

bool KitPartTemplate::makeScript(io::IStream* stream) {
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    addKitPartLines(lines);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
