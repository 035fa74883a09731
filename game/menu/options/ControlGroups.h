#pragma once
// The controls page's four group pages (common, infantry, land and sea, air): each keeps its group's mouse
// sensitivity (the applied one and the one the options menu edits, -1.0 until set), and where the group has
// them its mouse inversion and keyboard sensitivity, and shows them under its folder of "Options/Controls".
// Each saves its group as a control script of the current profile ("Controls/Air.con" below
// "Settings/Profiles/<profile>/", with the index "Settings/Controls.con" that runs the four), loads it by
// reading the script onto the controls page and running it through the console (which builds the group's
// control map and sets its values), and takes the Default profile's group as its default. The common and air
// groups read the Default profile's script before the player's, so that default bindings the player's script
// leaves alone stay. The controls page makes them and hands them the menu system.
#include "game/menu/options/ControlsInput.h"
#include "game/menu/widgets/IMenuObject.h"

#include <string>
#include <string_view>

namespace quor::gw::menu {

class Controls;

class ControlGroupPage : public IMenuObject {
public:
    void init(vyne::System* system) override { mSystem = system; }
    bool registerMenuData() override;
    // "Save<Name>Controls", "Load...", "Reset...", "Default...".
    bool registerMenuFunctions() override;
    void update() {}

    // True when the index and the group's script were written (the common group: and the other three).
    bool save();
    // The result of the last parse: true.
    bool load();
    bool reset() { return load(), true; }
    bool defaults();
    // The group's part of every player-input script: the common player-input bindings and the camera keys.
    static void saveSharedCommonControls(Controls& controls, std::string& out);

    // The first value a script sets also becomes the menu's.
    void setMouseSensitivity(float value);
    void setMouseInvert(bool on) { mMouseInvert = on; }
    void setKeyboardSensitivity(float value) { mKeyboardSensitivity = value; }
    void applyMouseSensitivity() { mMenuMouseSensitivity = mMouseSensitivity; }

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
    // The group's script.
    struct Script {
        const char* functions;  // "Air": "SaveAirControls" ...
        const char* file;       // below the profile's folder
        int group;              // the slots' group on the page
        const char* head;       // after "rem *** Controlmaps ***\n\n"
        ControlsType written;   // the bindings written
        const char* fixed;      // the lines after them
        const char* fixedTail;  // after the Japanese console key (the common script)
        // The "game." commands of the values ("" for none), written keyboard, mouse, inversion.
        const char* keyboardCommand;
        const char* mouseCommand;
        const char* invertCommand;
        // The Default profile's script is read first; a missing script is still handed to the console.
        bool defaultPass;
        bool runWhenMissing;
    };
    ControlGroupPage(Controls* controls, const Names& names, const Script& script, float mouseSensitivity)
        : mControls(controls), mMouseSensitivity(mouseSensitivity), mNames(names), mScript(script) {}

    // One parse of one profile's script onto the page, then (outside the default pass) its run; true.
    bool internalLoad(bool defaultPass);

    vyne::System* mSystem = nullptr;
    Controls* mControls;
    float mMouseSensitivity;
    float mMenuMouseSensitivity = -1.0f;
    bool mMouseInvert = false;
    float mKeyboardSensitivity = 0.5f;

private:
    bool isCommon() const { return mScript.group == 1; }
    std::string scriptText();
    bool parseLine(std::string_view line, bool defaultPass);

    Names mNames;
    Script mScript;
};

class CommonControls final : public ControlGroupPage {
public:
    explicit CommonControls(Controls* controls);
    bool saveCommonControls() { return save(); }
    bool loadCommonControls() { return load(); }
    bool resetCommonControls() { return reset(); }
    bool defaultCommonControls() { return defaults(); }
    bool internalLoadCommonControls(bool defaultPass) { return internalLoad(defaultPass); }
    void setCommonMouseSensitivity(float value) { setMouseSensitivity(value); }
};

class InfantryControls final : public ControlGroupPage {
public:
    explicit InfantryControls(Controls* controls);
    bool saveInfantryControls() { return save(); }
    bool loadInfantryControls() { return load(); }
    bool resetInfantryControls() { return reset(); }
    bool defaultInfantryControls() { return defaults(); }
    void setInfMouseSensitivity(float value) { setMouseSensitivity(value); }
    void setInfMouseInvert(bool on) { setMouseInvert(on); }
};

class LandSeaControls final : public ControlGroupPage {
public:
    explicit LandSeaControls(Controls* controls);
    bool saveLandSeaControls() { return save(); }
    bool loadLandSeaControls() { return load(); }
    bool resetLandSeaControls() { return reset(); }
    bool defaultLandSeaControls() { return defaults(); }
    void setLandSeaMouseSensitivity(float value) { setMouseSensitivity(value); }
    void setLandSeaMouseInvert(bool on) { setMouseInvert(on); }
    void setLandSeaKeyboardSensitivity(float value) { setKeyboardSensitivity(value); }
};

class AirControls final : public ControlGroupPage {
public:
    explicit AirControls(Controls* controls);
    bool saveAirControls() { return save(); }
    bool loadAirControls() { return load(); }
    bool resetAirControls() { return reset(); }
    bool defaultAirControls() { return defaults(); }
    bool internalLoadAirControls(bool defaultPass) { return internalLoad(defaultPass); }
    void setAirMouseSensitivity(float value) { setMouseSensitivity(value); }
    void setAirMouseInvert(bool on) { setMouseInvert(on); }
    void setAirKeyboardSensitivity(float value) { setKeyboardSensitivity(value); }
};

}  // namespace quor::gw::menu
