/*
 * Loads textures by name and narrows them to the two-dimensional interface, giving an empty
 * pointer when a step fails.
 */
#include "geom/terrain/TerrainTextures.h"

namespace quor::tal2::geom {

SmartPtr<rend::ITexture2D> loadTexture2D(const std::string& name) {
    SmartPtr<rend::ITexture> texture(rend::textureManager ? rend::textureManager->load(name) : nullptr);
    SmartPtr<rend::ITexture2D> texture2D;
    if (texture)
        texture2D.share(static_cast<rend::ITexture2D*>(texture->queryInterface(rend::IID_ITexture2D)));
    return texture2D;
}

SmartPtr<rend::ITexture2D> loadTexture2DFullDetail(const std::string& name) {
    if (rend::textureManager)
        rend::textureManager->setSkipMipmapsTemp(0);
    SmartPtr<rend::ITexture2D> texture = loadTexture2D(name);
    // The skip is state of the manager, not an argument of load, so it is put to the default
    // whether or not a texture was found.
    if (rend::textureManager)
        rend::textureManager->setSkipMipmapsTemp(rend::kDefaultSkipMipmaps);
    return texture;
}

}  // namespace quor::tal2::geom
