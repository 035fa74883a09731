// The script lines of an effect bundle template: the bundle's lines, each member followed by its trigger
// sets and the bundle's time to live, then the depth window and the materials. A bundle without members
// carries its time to live in a line of its own.
#include "fx/effects/EffectBundleTemplate.h"
#include "world/object/ScriptText.h"
#include "world/template/SettingRows.h"

namespace quor::tal2::world {

namespace {

using S = fx::EffectBundleSettings;

void addMaterialLines(ScriptLines& lines, const S& s, const S&) {
    for (const int material : s.workOnMaterials)
        lines.add("addWorkOnMaterial", material);
}

}  // namespace

bool EffectBundleTemplate::makeMemberScript(const TemplateInfo* member, io::IStream* stream) {
    if (!BundleTemplate::makeMemberScript(member, stream))
        return false;
    const EffectInfo* info = effectInfo(static_cast<int>(member - mTemplates.data()));
    ScriptLines lines;
    if (info) {
        lines.addIf(info->startOnEffects.bits != 0, "setStartOnEffects", info->startOnEffects);
        lines.addIf(info->stopOnEffects.bits != 0, "setStopOnEffects", info->stopOnEffects);
    }
    lines.add("timeToLive", mEffect.timeToLive);
    return lines.writeTo(stream);
}

bool EffectBundleTemplate::makeScript(io::IStream* stream) {
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    lines.addIf(mTemplates.empty() && !(mEffect.timeToLive == S().timeToLive), "timeToLive", mEffect.timeToLive);
    fx::effectBundleSettingRows().write(lines, mEffect);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world

namespace quor::tal2::fx {

const world::SettingRows<EffectBundleSettings>& effectBundleSettingRows() {
    using namespace world;
    static const SettingRows<S> rows{
        row<&S::timeToLive>("timeToLive").notSaved(),
        row<&S::minDistanceUnderWaterSurface>("minDistanceUnderWaterSurface").savedAs("minDistanceUnderwaterSurface"),
        row<&S::maxDistanceUnderWaterSurface>("maxDistanceUnderWaterSurface").savedAs("maxDistanceUnderwaterSurface"),
        extraLines<S, addMaterialLines>(),
    };
    return rows;
}

}  // namespace quor::tal2::fx
