/*
 * Creates a lens flare template's sprite entries from its flare and corona counts, and loads a
 * texture for an entry on request. An entry's name starts as a numbered placeholder and becomes
 * the texture's name once one is set.
 */
#include "core/StringHelpers.h"
#include "fx/effects/LensFlareTemplate.h"

#include <string>

namespace quor::tal2::world {

void LensFlareTemplate::initLensFlares() {
    if (mNumFlares == 0 && mNumCoronas == 0)
        return;
    mTotSprites = mNumFlares + mNumCoronas;
    mFlareScaleDistance = kDefaultScaleDistance;
    mBuilds.push_back({mNumFlares, mNumCoronas});
    // Flares come first and coronas after them: 3 flares and 2 coronas give flare0 to flare4, with
    // kCorona on flare3 and flare4.
    for (int i = 0; i < mTotSprites; ++i) {
        auto entry = std::make_unique<Flare>();
        entry->mName = "flare" + std::to_string(i);
        entry->mFlags = i >= mNumFlares ? Flare::kCorona : 0;
        mFlares.push_back(std::move(entry));
    }
}

void LensFlareTemplate::setTexture(Flare* entry, const std::string& name) {
    // The name doubles as a record of the texture last asked for, so asking for it again, in any
    // letter case, loads nothing.
    if (!entry || equalsIgnoreCase(entry->mName, name))
        return;
    // Without a texture manager the texture becomes null, but the name is still recorded.
    entry->mTexture.reset(rend::textureManager ? rend::textureManager->load("texture/" + name) : nullptr);
    entry->mName = name;
}

}  // namespace quor::tal2::world
