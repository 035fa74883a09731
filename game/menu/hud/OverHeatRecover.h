#pragma once
// The heat of the weapon in use with a recover bar beside it (a pack being used, a hot kit part, a vehicle
// engine's heat), and the readiness of a vehicle's two weapons, as menu variables for the HUD's menu files.
#include "game/menu/hud/HudVariables.h"

namespace quor::tal2::world {
class FireArms;
}

namespace quor::gw::menu {

class OverHeatRecover : public HudVariables {
public:
    bool registerMenuData() override;
    // The bar goes; heat and value stay as they were.
    void hide() override { mShowRecover = 0; }

    void setOverHeatData(tal2::world::FireArms* weapon);
    void setOverHeat(float heat) { mOverHeat = heat; }
    // Kind 0 shows no bar; the others are the owner's kinds of bar.
    void setRecoverData(int kind, float value) {
        mShowRecover = kind;
        mRecover = value;
    }
    void setShowRecover(int kind) { mShowRecover = kind; }
    int getShowRecover() const { return mShowRecover; }

private:
    float mOverHeat = 0.0f;
    int mShowRecover = 0;
    float mRecover = 0.0f;
};

class ReloadBar : public HudVariables {
public:
    bool registerMenuData() override;
    void hide() override { mReloadTime = mReloadTimeSecondary = 0.0f; }

    // 0 when a reload or the pause between shots has just begun, 1 when the weapon can fire.
    void setReloadTime(float readiness) { mReloadTime = readiness; }
    void setReloadTimeSecondary(float readiness) { mReloadTimeSecondary = readiness; }

private:
    float mReloadTime = 0.0f;
    float mReloadTimeSecondary = 0.0f;
};

}  // namespace quor::gw::menu
