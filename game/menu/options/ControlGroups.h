#pragma once
// The controls page's four group pages (common, infantry, land and sea, air): each keeps its group's mouse
// sensitivity (the applied one and the one the options menu edits, -1.0 until set), and where the group has
// them its mouse inversion and keyboard sensitivity, and shows them under its folder of "Options/Controls".
// The controls page makes them and hands them the menu system.
#include "game/menu/widgets/IMenuObject.h"

namespace quor::gw::menu {

class Controls;

class ControlGroupPage : public IMenuObject {
public:
    void init(vyne::System* system) override { mSystem = system; }
    bool registerMenuData() override;
    bool registerMenuFunctions() override { return true; }
    void update(void*) {}

    float getMouseSensitivity() const { return mMouseSensitivity; }
    float getMenuMouseSensitivity() const { return mMenuMouseSensitivity; }
    bool getMouseInvert() const { return mMouseInvert; }
    float getKeyboardSensitivity() const { return mKeyboardSensitivity; }

protected:
    // The group's folder and its variables' names ("" for a value the group does not have).
    struct Names {
        const char* folder;
        const char* mouseSensitivity;
        const char* mouseInvert;
        const char* keyboardSensitivity;
    };
    ControlGroupPage(Controls* controls, const Names& names, float mouseSensitivity)
        : mControls(controls), mMouseSensitivity(mouseSensitivity), mNames(names) {}

    vyne::System* mSystem = nullptr;
    Controls* mControls;
    float mMouseSensitivity;
    float mMenuMouseSensitivity = -1.0f;
    bool mMouseInvert = false;
    float mKeyboardSensitivity = 0.5f;

private:
    Names mNames;
};

class CommonControls final : public ControlGroupPage {
public:
    explicit CommonControls(Controls* controls)
        : ControlGroupPage(controls, {"Options/Controls/Common", "MenuMouseSensitivity", "", ""}, 0.2f) {}
};

class InfantryControls final : public ControlGroupPage {
public:
    explicit InfantryControls(Controls* controls)
        : ControlGroupPage(controls, {"Options/Controls/Infantry", "InfMouseSensitivity", "InfMouseInvert", ""}, 0.5f) {
    }
};

class LandSeaControls final : public ControlGroupPage {
public:
    explicit LandSeaControls(Controls* controls)
        : ControlGroupPage(controls,
              {"Options/Controls/LandSea", "LandSeaMouseSensitivity", "LandSeaMouseInvert",
                  "LandSeaKeyboardSensitivity"},
              0.5f) {}
};

class AirControls final : public ControlGroupPage {
public:
    explicit AirControls(Controls* controls)
        : ControlGroupPage(controls,
              {"Options/Controls/Air", "AirMouseSensitivity", "AirMouseInvert", "AirKeyboardSensitivity"}, 0.5f) {}
};

}  // namespace quor::gw::menu
