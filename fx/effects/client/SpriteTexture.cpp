/*
 * Loads the sprite's texture, with the manager's mipmap switch off meanwhile if this template
 * wants none, then restores the switch because other loads share it.
 */
#include "fx/effects/SpriteParticleNewTemplate.h"
#include "rend/api/ITexture.h"

namespace quor::tal2::world {

void SpriteParticleNewTemplate::setTexture(const std::string& name) {
    rend::ITextureManager* textures = rend::textureManager;
    const bool managerMipMaps = textures ? textures->getMipmapsEnable() : true;
    if (textures && !mUseMipMaps)
        textures->setMipmapsEnable(false);
    mParticleSystemTemplate->setTexture(name);
    if (textures && !mUseMipMaps)
        textures->setMipmapsEnable(managerMipMaps);
    // Without a texture the flag keeps its earlier value.
    if (mParticleSystemTemplate->getSpriteState()->mTexture)
        mTextureHasMipMaps = mUseMipMaps;
}

}  // namespace quor::tal2::world
