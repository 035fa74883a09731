#pragma once
// The aiming aids of the HUD as menu variables: the crosshair's kind and icon, the current weapon's scope and
// sight pictures, the scope in use and the radius and spread the crosshair is drawn with; and the markers of
// the direction bar that vehicles with a turning weapon show, with the two angles of aiming artillery at a
// marked map position. Their owners fill them.
#include "game/api/IHudManager.h"
#include "game/menu/hud/Ammo.h"

namespace quor::gw::menu {

class CrossHair : public HudVariables, public IHudCrossHair {
public:
    // False, silently, at the first picture name that cannot be made: the entries after it stay out.
    bool registerMenuData() override;
    void show() override { mShowCrossHair = true; }
    void hide() override { mShowCrossHair = false; }

    // The weapon template's kind, pictures and sniper sight, every time.
    void setCrossHairData(const tal2::world::FireArmsTemplate* weapon);
    // Given to the data also when unchanged.
    void setCrossHairIcon(const std::string& name);
    void setCrossHairType(int type) { mCrossHairType = type; }
    // Radius and spread of the fire arm's current deviation, times the two scales.
    void setSpread(const tal2::world::FireArms* weapon);
    // The same from the fire arm's two read values.
    void setSpread(float radius, float size) {
        mRadius = radius * mRadiusScale;
        mDeviation = size * mSizeScale;
    }
    void setScopeIndex(int index) { mScopeIndex = index; }
    int getScopeIndex() const { return mScopeIndex; }
    void setShowCrossHair(bool shown) { mShowCrossHair = shown; }
    bool getShowCrossHair() const { return mShowCrossHair; }
    void setShowCenterPoint(bool shown) { mShowCenterPoint = shown; }

    // The factors from a deviation to "Radius" and "Deviation" (the console's crossHairRadius and
    // crossHairSize); they act at the owner's next update.
    float getCrossHairRadius() const override { return mRadiusScale; }
    void setCrossHairRadius(float scale) override { mRadiusScale = scale; }
    float getCrossHairSize() const override { return mSizeScale; }
    void setCrossHairSize(float scale) override { mSizeScale = scale; }

private:
    bool mShowCrossHair = true;
    int mCrossHairType = 0;
    PublishedName mCrossHairIcon;
    int mScopeIndex = 0;
    float mRadius = 0.0f;
    float mDeviation = 0.0f;
    float mRadiusScale = 5.0f;
    float mSizeScale = 5.0f;
    PublishedName mScopeIcon;
    PublishedName mSightIcon;
    bool mSniperSight = false;
    bool mShowCenterPoint = true;
};

class DirectionBar : public HudVariables {
public:
    bool registerMenuData() override;
    void show() override { mShowDirectionBar = true; }
    void hide() override { mShowDirectionBar = false; }

    // The aim along the bar's scales, 0 to 256, and the normal elevation.
    void setDirectionBar(float x, float y, float yNormal);
    // Remembers the current position (not the normal elevation).
    void setOldDirectionBar();
    void setOldDirectionBar(float x, float y) {
        mOldDirectionBarX = x;
        mOldDirectionBarY = y;
    }
    void setArtAngle(float dofAngle, float posAngle) {
        mArtDofAngle = dofAngle;
        mArtPosAngle = posAngle;
    }

private:
    bool mShowDirectionBar = false;
    float mDirectionBarX = 0.0f;
    float mDirectionBarY = 0.0f;
    float mDirectionBarYNormal = 0.0f;
    float mOldDirectionBarX = 0.0f;
    float mOldDirectionBarY = 0.0f;
    float mArtDofAngle = 0.0f;
    float mArtPosAngle = 0.0f;
};

}  // namespace quor::gw::menu
