/*
 * Joins the console bindings of the effect module into one list. The slots hold table functions,
 * not tables, so a table is asked for only when collectEffectCommands walks the slots.
 */
#include "fx/effects/EffectCommandSlots.h"

namespace quor::tal2::fx {

namespace {

constexpr EffectCommandSlot kSlots[] = {
    {"ObjectTemplate: emitters", emitterTemplateCommands},
    {"ObjectTemplate: particles", particleTemplateCommands},
    {"ObjectTemplate: sprite particles", spriteParticleTemplateCommands},
    {"ObjectTemplate: effect bundles", effectBundleTemplateCommands},
    {"ObjectTemplate: lights", lightTemplateCommands},
    {"ObjectTemplate: lens flares", lensFlareTemplateCommands},
    {"lensFlare", lensFlareCommands},
    {"skidMark", skidMarkCommands},
    {"Debug", effectDebugCommands},
    {"Object", lensFlareObjectCommands},
};

}  // namespace

std::span<const EffectCommandSlot> effectCommandSlots() { return kSlots; }

// Entries are appended slot by slot without sorting or dropping duplicates, so the order of kSlots
// is the order of the result.
ConsoleObjectList collectEffectCommands(std::span<const EffectCommandSlot> slots) {
    ConsoleObjectList all;
    for (const EffectCommandSlot& slot : slots) {
        const ConsoleObjectList& objects = slot.table().objects();
        all.insert(all.end(), objects.begin(), objects.end());
    }
    return all;
}

// Collected once, at the first call; a binding added to a table later would not appear here.
const ConsoleObjectList& effectCommands() {
    static const ConsoleObjectList list = collectEffectCommands(effectCommandSlots());
    return list;
}

}  // namespace quor::tal2::fx
