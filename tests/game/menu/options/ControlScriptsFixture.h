#pragma once
// The controls page of ControlsFixture with bindings put straight into its columns, the control-script lines
// a group writes and the lines read back onto the page.
#include "game/menu/options/KeyTexts.h"
#include "tests/game/menu/options/ControlsFixture.h"

#include <sstream>
#include <string>

namespace tarvos::test {

class ControlScriptsFixture : public ControlsFixture {
protected:
    using Group = std::span<const quor::gw::menu::ControlsInput>;

    // The key text in the column, shown as the menu shows it (selector 1 or 2: a pad's texts).
    void put(int slot, const std::string& keyText, bool alternate = false, int selector = 0) {
        controls().setActiveKey(slot);
        controls().setAlternate(alternate);
        controls().setKey(quor::gw::menu::getKeyString(quor::gw::menu::keyWordOf(keyText), selector), keyText, true);
    }
    std::string written(Group group) {
        std::string out;
        controls().saveControls(out, group);
        return out;
    }
    // Every line of the script read against the group; the lines that bound an entry.
    int read(const std::string& script, Group group, quor::gw::menu::ControlsType type, bool gameInput = false,
        bool defaultPass = false) {
        std::istringstream lines(script);
        int taken = 0;
        for (std::string line; std::getline(lines, line);)
            taken += controls().loadControls(line, group, gameInput, type, defaultPass) ? 1 : 0;
        return taken;
    }
    const std::string& key(int slot, bool alternate = false) { return column(slot, alternate).key; }
};

}  // namespace tarvos::test
