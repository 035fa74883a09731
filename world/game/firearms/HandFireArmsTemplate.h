#pragma once
// HandFireArmsTemplate: the template of the weapons a soldier carries in an item slot (rifles, pistols,
// knives, grenades). A firearm template with the slot it wants, its kind number and the deviation model of a
// soldier's weapon: spread that grows while the soldier moves, turns or uses his action input, shrinks again
// at each update and is scaled by his stance. Include HandFireArms.h, which makes its objects.
#include "world/game/firearms/FireArmsTemplate.h"

namespace quor::tal2::world {

class HandFireArms;

// One cause of deviation: its maximum, its growths (one or two inputs) and its recovery per update.
struct DeviationSetting {
    float maximum = 0.0f;
    float growth = 0.0f;
    float growth2 = 0.0f;
    float recovery = 0.0f;
};

// The deviation's scale per stance.
struct StanceModifier {
    float standing = 1.0f;
    float crouching = 1.0f;
    float lying = 1.0f;
};

struct HandFireArmsSettings {
    int itemIndex = -1;
    int itemType = -1;
    bool cantSelectWhenNoAmmo = false;
    DeviationSetting turnDev;
    DeviationSetting speedDev;
    DeviationSetting miscDev;
    StanceModifier devMod;
};
// In the order of the saved lines.
const SettingRows<HandFireArmsSettings>& handFireArmsSettingRows();

class HandFireArmsTemplate
    : public TemplateKind<HandFireArmsTemplate, HandFireArms, CID_HandFireArmsTemplate, FireArmsTemplate> {
public:
    // Hand-held weapons live in their holder's tree, not in the grid, and take half a second to bring up.
    HandFireArmsTemplate();

    // The firearm's lines, then the slot, the kind, the deviation settings and every other setting that
    // differs from this kind's default.
    bool makeScript(io::IStream* stream) override;

    const HandFireArmsSettings& handSettings() const { return mHand; }
    HandFireArmsSettings& handSettings() { return mHand; }

    // Maximum; growth per unit of mouse look up/down and of mouse look sideways; recovery.
    void setTurnDev(float maximum, float lookY, float lookX, float recovery) {
        mHand.turnDev = {maximum, lookY, lookX, recovery};
    }
    // Maximum; growth while moving forward or back and while turning; recovery.
    void setSpeedDev(float maximum, float throttle, float yaw, float recovery) {
        mHand.speedDev = {maximum, throttle, yaw, recovery};
    }
    // Maximum; growth while the action input is used; recovery.
    void setMiscDev(float maximum, float action, float recovery) { mHand.miscDev = {maximum, action, 0.0f, recovery}; }
    void setDevMod(float standing, float crouching, float lying) { mHand.devMod = {standing, crouching, lying}; }

protected:
    ~HandFireArmsTemplate() override;

private:
    HandFireArmsSettings mHand;
};

}  // namespace quor::tal2::world
