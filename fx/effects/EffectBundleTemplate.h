#pragma once
// EffectBundleTemplate: a bundle template of effects. Besides the bundle's members it keeps, per member,
// the triggers that start and stop that member's object (player input, template messages 2 to 5), the
// depth window under the water surface in which its bundles play, their time to live, and the ground
// materials its effects belong to. Scripted through the ObjectTemplate commands while it is the active
// template, and written back as them.
#include "fx/effects/EffectSettingTypes.h"
#include "fx/effects/EffectTriggerSet.h"
#include "world/api/IEffectBundleTemplate.h"
#include "world/template/BundleTemplate.h"

#include <vector>

namespace quor::tal2::world {

template <class S>
class SettingRows;

}  // namespace quor::tal2::world

namespace quor::tal2::fx {

struct EffectBundleSettings {
    // A minimum of 0 or more switches the window on.
    float minDistanceUnderWaterSurface = -1.0f;
    float maxDistanceUnderWaterSurface = -1.0f;
    EffectDistribution timeToLive{1.0f};
    std::vector<int> workOnMaterials;
};
// In the order of the saved lines that follow the members.
const world::SettingRows<EffectBundleSettings>& effectBundleSettingRows();

// The trigger bits of a member's sets.
inline constexpr unsigned int kTriggerFire = 0x1;
inline constexpr unsigned int kTriggerAction = 0x2;
inline constexpr unsigned int kTriggerUse = 0x4;
// Template messages 2 to 5: 0x8, 0x10, 0x20, 0x40; 0 for any other message.
unsigned int messageTrigger(int message);

}  // namespace quor::tal2::fx

namespace quor::tal2::world {

class EffectBundleTemplate final : public BundleTemplate, public IEffectBundleDrawing, public IEffectBundleMaterials {
public:
    // The triggers of one member.
    struct EffectInfo {
        fx::EffectTriggerSet startOnEffects;
        fx::EffectTriggerSet stopOnEffects;
    };

    EffectBundleTemplate();

    static IBase* create(unsigned int iid, IBase* outer);

    unsigned int getClassID() const override { return CID_EffectBundleTemplate; }
    IObjectTemplate* queryImplementation(unsigned int templateClassId) override;
    // An EffectBundle from the bundles' pool, not initialised; null when the pool gives no block.
    IObject* createObject() override;
    // Loads the template's sounds into a sound object made for the purpose.
    void preCache() const override;
    // The bundle's lines with each member's trigger lines, then the depth window and the materials.
    bool makeScript(io::IStream* stream) override;
    bool makeMemberScript(const TemplateInfo* member, io::IStream* stream) override;

    // A new member has no triggers.
    int addTemplate(const std::string& templateName) override;
    void removeTemplate(int index) override;
    void clearTemplateList() override;

    // Positions out of range change nothing, and read as 0.
    void setStartOnEffects(fx::EffectTriggerSet set, int index);
    void setStopOnEffects(fx::EffectTriggerSet set, int index);
    unsigned int getStartOnEffects(int index) const;
    unsigned int getStopOnEffects(int index) const;
    // Null for a position out of range.
    const EffectInfo* effectInfo(int index) const;

    bool hasDepthWindow() const { return mEffect.minDistanceUnderWaterSurface >= 0.0f; }
    const fx::EffectBundleSettings& effectSettings() const { return mEffect; }
    fx::EffectBundleSettings& effectSettings() { return mEffect; }

    // Bundles are drawn as far as their emitters' own level of detail reaches.
    float getDrawingDistance() const override;
    int getWorkOnMaterialCount() const override { return static_cast<int>(mEffect.workOnMaterials.size()); }
    int getWorkOnMaterial(int index) const override;

private:
    ~EffectBundleTemplate() override = default;

    // Whether the position has an entry.
    bool holds(int index) const { return index >= 0 && index < static_cast<int>(mEffectInfos.size()); }

    fx::EffectBundleSettings mEffect;
    // One entry per member, in member order.
    std::vector<EffectInfo> mEffectInfos;
};

}  // namespace quor::tal2::world
