/*
 * Keeps the skid mark store's state and forwards drawing settings to the attached drawer. Whether
 * the store is active is worked out from the enable switch and the two attachments each time
 * attach() or setEnable() changes one of them. Trigger levels are kept in the store itself and so
 * can be set before a drawer is attached, whereas drawing settings given without a drawer are
 * dropped.
 */
#include "fx/effects/WheelTrackDB.h"

#include "core/Debug.h"

namespace quor::tal2::world {

// The constructor copies kDefaultTrigLevels, an inline variable defined earlier in the header,
// which is why that value is initialised before this object.
WheelTrackDB gWheelTrackDB;

WheelTrackDB::WheelTrackDB() { mTrigLevels.fill(kDefaultTrigLevels); }

WheelTrackDB::~WheelTrackDB() {
    close();
    mTracks.clear();
}

// Passing null for either one leaves the store inactive.
void WheelTrackDB::attach(IBase* component, fx::ISkidMarkDrawer* drawer) {
    mComponent.share(component);
    mDrawer.share(drawer);
    updateActive();
}

// Any non-zero value counts as on. Without attachments getEnable() then gives true while
// isActive() stays false.
void WheelTrackDB::setEnable(int enable) {
    mEnabled = enable != 0;
    updateActive();
}

void WheelTrackDB::setPatchSize(float size) {
    if (mDrawer)
        mDrawer->setPatchSize(size);
}

float WheelTrackDB::getPatchSize() const { return mDrawer ? mDrawer->getPatchSize() : 0.0f; }

void WheelTrackDB::setNumPatches(unsigned int count) {
    if (mDrawer)
        mDrawer->setNumPatches(count);
}

unsigned int WheelTrackDB::getNumPatches() const { return mDrawer ? mDrawer->getNumPatches() : 0; }

void WheelTrackDB::setShowBump(bool show) {
    if (mDrawer)
        mDrawer->setShowBump(show);
}

bool WheelTrackDB::getShowBump() const { return mDrawer && mDrawer->getShowBump(); }

void WheelTrackDB::setTexture(std::string name) {
    if (mDrawer)
        mDrawer->setTexture(std::move(name));
}

void WheelTrackDB::setBumpTexture(std::string name) {
    if (mDrawer)
        mDrawer->setBumpTexture(std::move(name));
}

void WheelTrackDB::setMaterialSkidMarkExtraWidth(unsigned int material, float width) {
    if (mDrawer)
        mDrawer->setMaterialSkidMarkExtraWidth(material, width);
}

void WheelTrackDB::setMaterialTrigLevels(unsigned int material, float a, float b, float c, float d) {
    // Material 31 is the last one accepted; 32 is reported and leaves the table alone.
    if (material >= kMaterials) {
        debugError() << "skidMark.setMaterialTrigLevels: material " << material << " is out of range (0 to "
                     << kMaterials - 1 << ")";
        return;
    }
    mTrigLevels[material] = Vec4(a, b, c, d);
}

// Tracks are reset while the component and drawer are still held. mEnabled keeps its value, so a
// later attach() can make the store active again.
void WheelTrackDB::close() {
    mActive = false;
    reset();
    mComponent.reset();
    mDrawer.reset();
}

// The list holds plain pointers that are called here, so a track must stay alive while registered.
// Afterwards it has to be added again to be reached by the next reset.
void WheelTrackDB::reset() {
    for (fx::IWheelTrack* track : mTracks)
        track->reset();
    mTracks.clear();
}

}  // namespace quor::tal2::world
