#pragma once
// The effect module's console bindings in registration order: one slot per group, and within the
// ObjectTemplate group one per template kind. Each slot is a table function whose table opens with its
// group's defaults row and lists the kind's rows; until a kind's rows exist its slot is an empty table in
// EffectCommandSlots.cpp, and the kind's <Kind>TemplateCommands.cpp then defines it.
#include "core/ConsoleBinding.h"

#include <span>

namespace quor::tal2::fx {

// "ObjectTemplate", access 2: the commands on the active template, kind by kind.
const ConsoleTable& emitterTemplateCommands();
const ConsoleTable& particleTemplateCommands();
const ConsoleTable& spriteParticleTemplateCommands();
const ConsoleTable& effectBundleTemplateCommands();
const ConsoleTable& lightTemplateCommands();
const ConsoleTable& lensFlareTemplateCommands();
// "lensFlare", "skidMark", "Debug" (Debug.enableParticles) and "Object", access 2.
const ConsoleTable& lensFlareCommands();
const ConsoleTable& skidMarkCommands();
const ConsoleTable& effectDebugCommands();
const ConsoleTable& lensFlareObjectCommands();

struct EffectCommandSlot {
    const char* name;
    const ConsoleTable& (*table)();
};

// Every slot, in registration order.
std::span<const EffectCommandSlot> effectCommandSlots();
// The bindings of the slots' tables, slot after slot.
ConsoleObjectList collectEffectCommands(std::span<const EffectCommandSlot> slots);
// What the effect module registers: every slot's bindings, in slot order.
const ConsoleObjectList& effectCommands();

}  // namespace quor::tal2::fx
