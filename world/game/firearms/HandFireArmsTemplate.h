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

class HandFireArmsTemplate
    : public TemplateKind<HandFireArmsTemplate, HandFireArms, CID_HandFireArmsTemplate, FireArmsTemplate> {
public:
    // Hand-held weapons live in their holder's tree, not in the grid, and take half a second to bring up.
    HandFireArmsTemplate();

    // The firearm's lines, then the slot, the kind, the deviation settings and every other setting that
    // differs from this kind's default.
    bool makeScript(io::IStream* stream) override;

    void setItemIndex(int index) { mItemIndex = index; }
    int getItemIndex() const { return mItemIndex; }
    void setItemType(int type) { mItemType = type; }
    int getItemType() const { return mItemType; }
    void setCantSelectWhenNoAmmo(bool on) { mCantSelectWhenNoAmmo = on; }
    bool getCantSelectWhenNoAmmo() const { return mCantSelectWhenNoAmmo; }

    // Maximum; growth per unit of mouse look up/down and of mouse look sideways; recovery.
    void setTurnDev(float maximum, float lookY, float lookX, float recovery) {
        mTurnDev = {maximum, lookY, lookX, recovery};
    }
    // Maximum; growth while moving forward or back and while turning; recovery.
    void setSpeedDev(float maximum, float throttle, float yaw, float recovery) {
        mSpeedDev = {maximum, throttle, yaw, recovery};
    }
    // Maximum; growth while the action input is used; recovery.
    void setMiscDev(float maximum, float action, float recovery) { mMiscDev = {maximum, action, 0.0f, recovery}; }
    void setDevMod(float standing, float crouching, float lying) { mDevMod = {standing, crouching, lying}; }
    const DeviationSetting& turnDev() const { return mTurnDev; }
    const DeviationSetting& speedDev() const { return mSpeedDev; }
    const DeviationSetting& miscDev() const { return mMiscDev; }
    const StanceModifier& devMod() const { return mDevMod; }

protected:
    ~HandFireArmsTemplate() override;

private:
    int mItemIndex = -1;
    int mItemType = -1;
    bool mCantSelectWhenNoAmmo = false;
    DeviationSetting mTurnDev;
    DeviationSetting mSpeedDev;
    DeviationSetting mMiscDev;
    StanceModifier mDevMod;
};

}  // namespace quor::tal2::world
