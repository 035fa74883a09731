/*
 * Stores a kit part's bone as an index into the shared bone manager and converts it back to a name
 * for reading and saving. makeScript writes the bundle's lines, then the rows for bone, link count
 * and team geometries.
 */
#include "world/game/kit/KitPartTemplate.h"

#include "anim/clip/BoneManager.h"
#include "world/game/kit/KitPart.h"
#include "world/template/SettingRows.h"

namespace quor::tal2::world {

namespace {

// The name as first registered; empty without a bone.
std::string boneNameOf(short index) {
    const anim::BoneManager& bones = anim::BoneManager::getInstance();
    // The range check covers an index that stands for no bone, so the manager is asked only for
    // names it holds.
    if (index < 0 || index >= bones.getBoneNameCount())
        return std::string();
    return bones.getBoneName(index);
}

void addBoneNameLine(ScriptLines& lines, const KitPartSettings& s, const KitPartSettings& d) {
    // Compares indexes but writes the name, because an index depends on the order in which names
    // were registered.
    lines.addIf(s.boneNameIndex != d.boneNameIndex, "boneName", boneNameOf(s.boneNameIndex));
}

void addTeamGeometryLines(ScriptLines& lines, const KitPartSettings& s, const KitPartSettings&) {
    for (const auto& [team, geometry] : s.teamGeometry)
        lines.add("setTeamGeometry", team, geometry);
}

}  // namespace

const SettingRows<KitPartSettings>& kitPartSettingRows() {
    using S = KitPartSettings;
    static const SettingRows<S> rows{
        savedRow<&S::boneNameIndex>("boneName").writtenBy<addBoneNameLine>(),
        row<&S::copyLinksCount>("copyLinksCount"),
        extraLines<S, addTeamGeometryLines>(),
    };
    return rows;
}

void KitPartTemplate::setBoneName(const std::string& name) {
    // Setting a name also registers it with the manager, which hands back the index to keep.
    mPart.boneNameIndex = anim::BoneManager::getInstance().addBoneName(name);
}

std::string KitPartTemplate::getBoneName() const { return boneNameOf(mPart.boneNameIndex); }

bool KitPartTemplate::makeScript(io::IStream* stream) {
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    kitPartSettingRows().write(lines, mPart);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
