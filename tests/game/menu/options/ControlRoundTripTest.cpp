// Bindings written as control-script lines and read back: each line form in each column comes back with its
// key texts, display texts and axis flags; a random page of savable bindings writes the same scripts again
// after it is read back; a wheel direction no wheel line carries comes back empty.
#include "game/menu/widgets/MenuVariables.h"
#include "tests/game/menu/options/ControlScriptsFixture.h"

#include <random>

namespace tarvos::test {
namespace {

using namespace quor::gw::menu;

class ControlRoundTrip : public ControlScriptsFixture {
protected:
    struct Binding {
        int slot;
        std::string key;
        bool alternate = false;
        int selector = 0;
        bool invert = false;
    };
    // Each column that holds a key or a flag: "13 alt IDKey_F 'F' 0".
    std::string page() {
        std::string columns;
        for (int slot = 0; slot < kControlSlots; ++slot) {
            for (bool alternate : {false, true}) {
                const auto& c = column(slot, alternate);
                if (c.key.empty() && c.text.empty() && !c.invert)
                    continue;
                columns += std::to_string(slot) + (alternate ? " alt " : " ") + c.key + " '" +
                           quor::gw::menu::wideStringToString(c.text) + "' " + (c.invert ? "1" : "0") + "\n";
            }
        }
        return columns;
    }
    // The five groups' lines, each group's read back against it alone (the common player-input section once).
    static constexpr ControlsType kGroups[] = {CommonGame, CommonPlayer, Infantry, LandSea, Air};
    std::string writeAll() {
        std::string out;
        for (ControlsType type : kGroups)
            out += written(controlsGroup(type)) + "--\n";
        return out;
    }
    void readAll(const std::string& scripts) {
        std::size_t begin = 0;
        for (ControlsType type : kGroups) {
            const std::size_t end = scripts.find("--\n", begin);
            read(scripts.substr(begin, end - begin), controlsGroup(type), type, type == CommonGame);
            begin = end + 3;
        }
    }
    void clearPage() {
        controls().clearAllControls();
        for (int slot = 0; slot < kControlSlots; ++slot)
            for (bool alternate : {false, true})
                controls().setInvert(slot, alternate, false);
    }
};

TEST_F(ControlRoundTrip, EveryLineFormInEachColumnReadsBackAsItWasBound) {
    struct Case {
        const char* name;
        std::vector<Binding> bindings;
    };
    std::vector<Case> cases = {
        {"key", {{13, "IDKey_F"}}},
        {"mouse button", {{13, "Mouse_IDButton_1"}}},
        {"pad button", {{13, "Joystick_IDButton_12", false, 1}}},
        {"key pair", {{6, "IDKey_W"}, {7, "IDKey_S"}}},
        {"key then mouse button", {{6, "IDKey_W"}, {7, "Mouse_IDButton_1"}}},
        {"mouse button then key", {{6, "Mouse_IDButton_2"}, {7, "IDKey_S"}}},
        {"key then pad button", {{26, "IDKey_W"}, {27, "Joystick_IDButton_3", false, 1}}},
        {"pad button then key", {{26, "Joystick_IDButton_3", false, 1}, {27, "IDKey_S"}}},
        {"mouse buttons", {{6, "Mouse_IDButton_1"}, {7, "Mouse_IDButton_2"}}},
        {"pad buttons", {{6, "Joystick_IDButton_6", false, 1}, {7, "Joystick_IDButton_7", false, 1}}},
        {"mouse axis", {{8, "Mouse_IDAxis_0"}, {9, "Mouse_IDAxis_0"}}},
        {"wheel up first", {{6, "MWheelUp"}, {7, "MWheelDown"}}},
        {"wheel down first", {{6, "MWheelDown"}, {7, "MWheelUp"}}},
        {"wheel trigger pair", {{16, "MWheelDown"}, {17, "MWheelUp"}}},
        {"game-input mouse button", {{60, "Mouse_IDButton_3"}}},
        {"game-input pad button", {{64, "Joystick_IDButton_9", false, 1}}},
        {"game-input key", {{80, "IDKey_V"}}},
    };
    for (int axis = 0; axis < 4; ++axis) {
        const std::string word = "Joystick_IDAxis_" + std::to_string(axis);
        for (bool plus : {true, false})
            cases.push_back({"pad axis", {{45, word, false, plus ? 1 : 2, plus}, {46, word, false, plus ? 2 : 1, !plus}}});
    }
    // The same again in the alternate column, over primaries of their own.
    const std::size_t primaries = cases.size();
    for (std::size_t i = 0; i < primaries; ++i) {
        Case alternate{cases[i].name, {}};
        for (const Binding& b : cases[i].bindings)
            alternate.bindings.push_back({b.slot, b.slot == 13 || b.slot > 59 ? "IDKey_F10" : "IDKey_F" + std::to_string(b.slot % 9 + 1)});
        for (Binding b : cases[i].bindings) {
            b.alternate = true;
            alternate.bindings.push_back(b);
        }
        cases.push_back(alternate);
    }
    for (const Case& c : cases) {
        clearPage();
        for (const Binding& b : c.bindings) {
            put(b.slot, b.key, b.alternate, b.selector);
            controls().setInvert(b.slot, b.alternate, b.invert);
        }
        const std::string bound = page();
        const std::string scripts = writeAll();
        clearPage();
        // The flags an axis line sets must not come back by chance.
        for (const Binding& b : c.bindings)
            controls().setInvert(b.slot, b.alternate, b.key.find("IDAxis") != std::string::npos && !b.invert);
        readAll(scripts);
        const std::string alternate = c.bindings.back().alternate ? " (alternate)" : "";
        EXPECT_EQ(page(), bound) << c.name << alternate << "\n" << scripts;
    }
}

TEST_F(ControlRoundTrip, ARandomPageOfSavableBindingsWritesTheSameScriptsAfterItIsReadBack) {
    // What a line can carry: one input on a trigger; two on an axis's slots (an axis, or two keys and buttons).
    // The wheel makes one pair a group (the cases above).
    const std::vector<std::vector<std::string>> triggers = {{"IDKey_A"}, {"IDKey_Space"}, {"IDKey_LeftShift"},
        {"Mouse_IDButton_0"}, {"Mouse_IDButton_4"}, {"Joystick_IDButton_2"}, {"Joystick_IDButton_17"}};
    const std::vector<std::vector<std::string>> axes = {{"IDKey_W", "IDKey_S"}, {"IDKey_Q", "Mouse_IDButton_1"},
        {"Mouse_IDButton_2", "IDKey_E"}, {"IDKey_R", "Joystick_IDButton_3"}, {"Joystick_IDButton_5", "IDKey_T"},
        {"Mouse_IDButton_1", "Mouse_IDButton_3"}, {"Joystick_IDButton_6", "Joystick_IDButton_9"},
        {"Mouse_IDAxis_0", "Mouse_IDAxis_0"}, {"Mouse_IDAxis_1", "Mouse_IDAxis_1"}, {"Joystick_IDAxis_0", "Joystick_IDAxis_0"},
        {"Joystick_IDAxis_2", "Joystick_IDAxis_2"}};
    std::mt19937 random(226);
    for (int round = 0; round < 60; ++round) {
        clearPage();
        for (ControlsType type : kGroups) {
            for (const ControlsInput& entry : controlsGroup(type)) {
                const auto& choices = entry.mControlMode.empty() ? axes : triggers;
                for (bool alternate : {false, true}) {
                    // An alternate without a primary would be read into the primary.
                    if (random() % 3 == 0 || (alternate && key(entry.mIndex).empty()))
                        continue;
                    const auto& inputs = choices[random() % choices.size()];
                    const bool plus = random() % 2 == 0;
                    for (std::size_t half = 0; half < inputs.size(); ++half) {
                        const bool pad = inputs[half].rfind("Joystick_", 0) == 0;
                        const bool first = half == 0;
                        put(entry.mIndex + static_cast<int>(half), inputs[half], alternate,
                            pad ? (plus == first ? 1 : 2) : 0);
                        controls().setInvert(entry.mIndex + static_cast<int>(half), alternate, plus == first);
                    }
                }
            }
        }
        const std::string first = writeAll();
        clearPage();
        readAll(first);
        EXPECT_EQ(writeAll(), first) << "round " << round;
    }
}

TEST_F(ControlRoundTrip, AWheelDirectionNoWheelLineCarriesComesBackEmpty) {
    put(13, "MWheelUp");
    put(10, "IDKey_E");
    put(10, "MWheelDown", true);
    put(6, "IDKey_W");
    put(7, "MWheelUp");
    const std::string script = written(infantryInputs());
    EXPECT_EQ(script, "ControlMap.addKeyToTriggerMapping c_PIAction IDFKeyboard IDKey_E c_CMNonRepetive\n");
    clearPage();
    read(script, infantryInputs(), Infantry);
    EXPECT_TRUE(key(13).empty());
    EXPECT_TRUE(key(10, true).empty());
    EXPECT_TRUE(key(7).empty());
    EXPECT_EQ(key(10), "IDKey_E");
}

}  // namespace
}  // namespace tarvos::test
