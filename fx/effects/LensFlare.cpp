/*
 * Builds lens flare objects on top of their template's entries and keeps the list of those that
 * have sprites, along with the sun's geometry. The constructor registers an object and the
 * destructor takes it out again.
 */
#include "fx/effects/LensFlare.h"

#include "core/StringHelpers.h"
#include "fx/effects/LensFlareGeom.h"
#include "fx/effects/LensFlareTemplate.h"
#include "world/object/ObjectPools.h"

#include <algorithm>

namespace quor::tal2::world {

static_assert(sizeof(LensFlare) <= kObjectBlockSize, "a lens flare must fit a block of the object pool");

LensFlareDB gLensFlareDB;

namespace {

bool isSun(LensFlare& lensFlare) { return lensFlare.getIsSun() || equalsIgnoreCase(lensFlare.getName(), "sun"); }

}  // namespace

LensFlare::LensFlare(const LensFlareTemplate* lensFlareTemplate) : SimpleObject(lensFlareTemplate) {
    const int entries = lensFlareTemplate->getNumEntries();
    if (entries == 0)
        return;
    mIsSun = lensFlareTemplate->getIsSun();
    updateFlags(kLensFlareFlag, 0);
    const int sprites = lensFlareTemplate->getNumFlares() + lensFlareTemplate->getNumCoronas();
    // Bounds the loop below by the entries that exist: 3 flares and 2 coronas with 4 entries give
    // 4 sprites.
    mTotSprites = std::clamp(sprites, 0, entries);
    mFlares.reserve(static_cast<std::size_t>(mTotSprites));
    for (int i = 0; i < mTotSprites; ++i) {
        Flare* entry = lensFlareTemplate->getEntry(i);
        entry->mIndex = i;
        entry->mOwner = this;
        mFlares.push_back(entry);
    }
    // Needs mTotSprites, from which the geometry sizes its vertices, and must come before
    // registration, which reads the geometry of a sun.
    mGeom.reset(new LensFlareGeom(*this));
    gLensFlareDB.addLensFlareObject(this);
}

LensFlare::~LensFlare() { gLensFlareDB.removeLensFlareObject(this); }

void LensFlareDB::addLensFlareObject(LensFlare* lensFlare) {
    if (isSun(*lensFlare))
        mSunGeom = lensFlare->getGeometry();
    mLensFlares.push_back(lensFlare);
}

void LensFlareDB::removeLensFlareObject(LensFlare* lensFlare) {
    std::erase(mLensFlares, lensFlare);
    // mSunGeom holds no reference, so it must be cleared before the geometry goes. If a later sun
    // has replaced this one, its pointer stays.
    if (lensFlare->getGeometry() && lensFlare->getGeometry() == mSunGeom)
        mSunGeom = nullptr;
}

}  // namespace quor::tal2::world
