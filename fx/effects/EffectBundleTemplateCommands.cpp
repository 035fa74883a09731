// The console commands of effect bundle templates, on the active template when it is one. Without a member
// position the trigger commands address the member being edited: the one the last addTemplate made.
#include "fx/effects/EffectBundleTemplate.h"
#include "fx/effects/EffectCommandSlots.h"
#include "world/template/SettingConsole.h"

#include <limits>

namespace quor::tal2::world {

namespace {

using namespace console;
using T = EffectBundleTemplate;
using S = fx::EffectBundleSettings;
using Rows = SettingConsole<T, CID_EffectBundleTemplate, fx::effectBundleSettingRows, &T::effectSettings>;

T* active() { return activeTemplateOf<T, CID_EffectBundleTemplate>(); }

// The default argument that stands for "no position given". The smallest int is used so that -1
// and other negative numbers stay positions of their own, which are out of range and change
// nothing.
constexpr int kEditedMember = std::numeric_limits<int>::min();
// Asks the active template without a null check, so it may only run where the active template is
// known to be an effect bundle template.
int memberIndex(int index) { return index == kEditedMember ? active()->getActiveMemberId() : index; }

// All 32 bits set read back as -1, the same form in which a trigger set is written to a script.
int signedSet(unsigned int bits) { return static_cast<int>(bits); }

}  // namespace

}  // namespace quor::tal2::world

namespace quor::tal2::fx {

// The table is built at the first call and kept. Its lambdas hold no template but ask active()
// each time they run, so one table serves whichever template is active then. addWorkOnMaterial
// appends without looking for duplicates: running the same line twice stores the material twice.
const ConsoleTable& effectBundleTemplateCommands() {
    using namespace world;
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        Rows::onTemplate(method(
            "setStartOnEffects",
            [](EffectTriggerSet set, int index) { active()->setStartOnEffects(set, memberIndex(index)); },
            kEditedMember)),
        Rows::onTemplate(method(
            "setStopOnEffects",
            [](EffectTriggerSet set, int index) { active()->setStopOnEffects(set, memberIndex(index)); },
            kEditedMember)),
        Rows::onTemplate(method(
            "getStartOnEffects", [](int index) { return signedSet(active()->getStartOnEffects(memberIndex(index))); },
            kEditedMember)),
        Rows::onTemplate(method(
            "getStopOnEffects", [](int index) { return signedSet(active()->getStopOnEffects(memberIndex(index))); },
            kEditedMember)),
        Rows::row<&S::timeToLive>(),
        Rows::row<&S::minDistanceUnderWaterSurface>(),
        Rows::row<&S::maxDistanceUnderWaterSurface>(),
        Rows::onTemplate(method("addWorkOnMaterial",
            [](int material) { active()->effectSettings().workOnMaterials.push_back(material); })),
    };
    return table;
}

}  // namespace quor::tal2::fx
