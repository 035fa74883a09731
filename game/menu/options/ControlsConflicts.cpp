// The controls page's conflict check: bindings of one tab whose display texts are equal are flagged. Common
// slots meet every group, a group's slots the common ones and their own; the two halves of an axis pair,
// which share one axis text, are no conflict.
#include "core/Locale.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/options/Controls.h"
#include "game/menu/widgets/MenuVariables.h"

#include <span>
#include <vector>

namespace quor::gw::menu {

namespace controls_conflicts {

bool axisText(const std::string& key) {
    return key == "Mouse_IDAxis_0" || key == "Mouse_IDAxis_1" || key == "Joystick_IDAxis_0" ||
           key == "Joystick_IDAxis_1" || key == "Joystick_IDAxis_2" || key == "Joystick_IDAxis_3";
}

struct Pass {
    std::span<const int> slots;
    // The positions taken as the first slot of a pair.
    std::size_t firsts;
};

}  // namespace controls_conflicts

using namespace controls_conflicts;

void Controls::checkKeyCollision() {
    std::vector<Pass> passes;
    if (mTab == 1) {
        for (std::span<const int> list : {infantrySlotList(), landSeaSlotList(), airSlotList()})
            passes.push_back({list, kCommonSlotCount});
    } else if (mTab >= 2 && mTab <= 4) {
        const std::span<const int> lists[] = {infantrySlotList(), landSeaSlotList(), airSlotList()};
        passes.push_back({lists[mTab - 2], lists[mTab - 2].size()});
    }
    for (const Pass& pass : passes) {
        for (int slot : pass.slots)
            mColumns[slot].conflict = mAltColumns[slot].conflict = false;
    }
    bool found = false;
    for (const Pass& pass : passes) {
        for (std::size_t k = 0; k < pass.firsts; ++k) {
            for (std::size_t i = 0; i < pass.slots.size(); ++i) {
                if (i == k)
                    continue;
                const bool neighbours = (k > i ? k - i : i - k) == 1;
                Column& a = mColumns[pass.slots[k]];
                Column& b = mColumns[pass.slots[i]];
                Column& altA = mAltColumns[pass.slots[k]];
                Column& altB = mAltColumns[pass.slots[i]];
                // The halves of an axis pair share its text: the rest of the pair is not looked at.
                if (neighbours && a.text == b.text && (axisText(a.key) || axisText(b.key)))
                    continue;
                if (!a.text.empty() && a.text == b.text)
                    a.conflict = b.conflict = found = true;
                else if (!a.text.empty() && a.text == altB.text)
                    a.conflict = altB.conflict = found = true;
                if (neighbours && altA.text == altB.text && (axisText(altA.key) || axisText(altB.key)))
                    continue;
                if (!altA.text.empty() && altA.text == altB.text)
                    altA.conflict = altB.conflict = found = true;
                else if (!altA.text.empty() && altA.text == b.text)
                    altA.conflict = b.conflict = found = true;
            }
        }
    }
    MenuManager* menus = mParts.manager;
    const std::wstring text = found && menus && menus->getControls()
                                  ? tal2::locale.getWideLocale("CONTROLS_CONFLICT_DETECTED")
                                  : std::wstring();
    mConflictText = mSystem ? set(*mSystem, mConflictTextData, text) : text;
}

bool Controls::conflictExists() const {
    for (int slot = 0; slot < kControlSlots; ++slot) {
        if (mColumns[slot].conflict || mAltColumns[slot].conflict)
            return true;
    }
    return false;
}

}  // namespace quor::gw::menu
