/*
 * Keeps one pair of trigger sets per bundle member in step with the member list of the base
 * template. The overrides that add, remove or clear members change mEffectInfos first and then
 * hand the same call to BundleTemplate, so position n has to mean the same member in both lists.
 * Access to a single member's sets goes through the holds check.
 */
#include "fx/effects/EffectBundleTemplate.h"

#include "fx/effects/EffectBundle.h"
#include "world/api/ISoundObject.h"

#include <limits>
#include <memory>

namespace quor::tal2::fx {

// Message 2 gives 0x8 and message 5 gives 0x8 << 3 = 0x40. The range test also keeps the shift
// count from going negative.
unsigned int messageTrigger(int message) { return message >= 2 && message <= 5 ? 0x8u << (message - 2) : 0u; }

}  // namespace quor::tal2::fx

namespace quor::tal2::world {

EffectBundleTemplate::EffectBundleTemplate() { updateFlags(TFPreCacheObject, 0); }

IBase* EffectBundleTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<EffectBundleTemplate>(iid, outer);
}

IObjectTemplate* EffectBundleTemplate::queryImplementation(unsigned int templateClassId) {
    return templateClassId == CID_EffectBundleTemplate ? this : BundleTemplate::queryImplementation(templateClassId);
}

// The bundle's operator new is noexcept, so a null block skips the constructor and comes back as
// null.
IObject* EffectBundleTemplate::createObject() { return new EffectBundle(this); }

// The sound object lives only for this call: the unique_ptr releases it on return, after the
// script's performances were added. Null entries in the script are passed over.
void EffectBundleTemplate::preCache() const {
    const std::unique_ptr<ISoundObject> sound(ISoundObject::create());
    if (!sound)
        return;
    for (gw::IPerformanceTemplate* performance : getSoundTemplate().getSoundScript())
        if (performance)
            sound->add(performance);
}

// The new entry goes to the end, which fits only while the base appends its member there too.
int EffectBundleTemplate::addTemplate(const std::string& templateName) {
    mEffectInfos.emplace_back();
    return BundleTemplate::addTemplate(templateName);
}

void EffectBundleTemplate::removeTemplate(int index) {
    if (holds(index))
        mEffectInfos.erase(mEffectInfos.begin() + index);
    BundleTemplate::removeTemplate(index);
}

void EffectBundleTemplate::clearTemplateList() {
    mEffectInfos.clear();
    BundleTemplate::clearTemplateList();
}

const EffectBundleTemplate::EffectInfo* EffectBundleTemplate::effectInfo(int index) const {
    return holds(index) ? &mEffectInfos[static_cast<std::size_t>(index)] : nullptr;
}

void EffectBundleTemplate::setStartOnEffects(fx::EffectTriggerSet set, int index) {
    if (holds(index))
        mEffectInfos[static_cast<std::size_t>(index)].startOnEffects = set;
}

void EffectBundleTemplate::setStopOnEffects(fx::EffectTriggerSet set, int index) {
    if (holds(index))
        mEffectInfos[static_cast<std::size_t>(index)].stopOnEffects = set;
}

unsigned int EffectBundleTemplate::getStartOnEffects(int index) const {
    const EffectInfo* info = effectInfo(index);
    return info ? info->startOnEffects.bits : 0u;
}

unsigned int EffectBundleTemplate::getStopOnEffects(int index) const {
    const EffectInfo* info = effectInfo(index);
    return info ? info->stopOnEffects.bits : 0u;
}

float EffectBundleTemplate::getDrawingDistance() const { return std::numeric_limits<float>::max(); }

int EffectBundleTemplate::getWorkOnMaterial(int index) const {
    if (index < 0 || index >= getWorkOnMaterialCount())
        return 0;
    return mEffect.workOnMaterials[static_cast<std::size_t>(index)];
}

}  // namespace quor::tal2::world
