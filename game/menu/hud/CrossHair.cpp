/*
 * Publishes the state of the cross hair and of the direction bar as menu variables and updates it
 * from the weapon and from the caller. Numbers and switches are published by address, so a plain
 * assignment is enough to change what the menu reads. Icon names are held as published text and
 * have to go through set with the menu system. Registration therefore comes before the updates,
 * and both objects must stay in place while the menu uses them.
 */
#include "game/menu/hud/CrossHair.h"

#include "game/menu/widgets/MenuPublisher.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"
#include "world/game/firearms/FireArms.h"

namespace quor::gw::menu {

using vyne::BoolRefData;
using vyne::FloatRefData;
using vyne::IntRefData;
using vyne::StringData;

// Only the three icon texts are required: the first that cannot be published ends the registration
// with false, and the variables published before it are not taken back here.
bool CrossHair::registerMenuData() {
    MenuPublisher publish(*mSystem);
    publish.data<BoolRefData>("CrossHair", "SniperSight", &mSniperSight);
    if (!publish.required(mScopeIcon.data, "CrossHair", "ScopeIcon", mScopeIcon.text.c_str()) ||
        !publish.required(mSightIcon.data, "CrossHair", "SightIcon", mSightIcon.text.c_str()))
        return false;
    publish.data<IntRefData>("CrossHair", "ScopeIndex", &mScopeIndex);
    publish.data<FloatRefData>("CrossHair", "Radius", &mRadius);
    publish.data<FloatRefData>("CrossHair", "Deviation", &mDeviation);
    publish.data<BoolRefData>("CrossHair", "ShowCrossHair", &mShowCrossHair);
    publish.data<IntRefData>("CrossHair", "CrossHairType", &mCrossHairType);
    if (!publish.required(mCrossHairIcon.data, "CrossHair", "CrossHairIcon", mCrossHairIcon.text.c_str()))
        return false;
    publish.data<BoolRefData>("CrossHair", "ShowCenterPoint", &mShowCenterPoint);
    return true;
}

// Copies the look of a weapon type from its template, which must not be null. Radius and deviation
// are left alone, as they come from the single weapon through setSpread.
void CrossHair::setCrossHairData(const tal2::world::FireArmsTemplate* weapon) {
    const tal2::world::FireArmsSettings& s = weapon->fireArmsSettings();
    mCrossHairType = s.crossHairType;
    mCrossHairIcon.set(*mSystem, s.crossHairIcon);
    mScopeIcon.set(*mSystem, s.scopeIcon);
    mSightIcon.set(*mSystem, s.sightIcon);
    mSniperSight = s.sniperSight;
}

// Changes the icon alone; the type and the scope and sight icons keep the values of the last
// template.
void CrossHair::setCrossHairIcon(const std::string& name) { mCrossHairIcon.set(*mSystem, name); }

// Reads the weapon's current values once, so it has to be called again whenever the spread
// changes. The weapon must not be null.
void CrossHair::setSpread(const tal2::world::FireArms* weapon) {
    setSpread(weapon->getMenuCrossHairRadius(), weapon->getMenuCrossHairSize());
}

bool DirectionBar::registerMenuData() {
    MenuPublisher publish(*mSystem);
    publish.data<BoolRefData>("DirectionBar", "ShowDirectionBar", &mShowDirectionBar);
    publish.data<FloatRefData>("DirectionBar", "DirectionBarX", &mDirectionBarX);
    publish.data<FloatRefData>("DirectionBar", "DirectionBarY", &mDirectionBarY);
    publish.data<FloatRefData>("DirectionBar", "DirectionBarYNormal", &mDirectionBarYNormal);
    publish.data<FloatRefData>("DirectionBar", "OldDirectionBarX", &mOldDirectionBarX);
    publish.data<FloatRefData>("DirectionBar", "OldDirectionBarY", &mOldDirectionBarY);
    publish.data<FloatRefData>("DirectionBar", "ArtDofAngle", &mArtDofAngle);
    publish.data<FloatRefData>("DirectionBar", "ArtPosAngle", &mArtPosAngle);
    return true;
}

// Overwrites the current position without keeping the previous one.
void DirectionBar::setDirectionBar(float x, float y, float yNormal) {
    mDirectionBarX = x;
    mDirectionBarY = y;
    mDirectionBarYNormal = yNormal;
}

// Call it before setDirectionBar to keep the position about to be replaced: with x at 10, this
// call and then a new x of 12 leave 10 as the old value and 12 as the current one. The normal y
// has no old counterpart.
void DirectionBar::setOldDirectionBar() {
    mOldDirectionBarX = mDirectionBarX;
    mOldDirectionBarY = mDirectionBarY;
}

}  // namespace quor::gw::menu
