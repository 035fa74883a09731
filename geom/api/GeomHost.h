#pragma once
// What geometry imports from the game: the running level's folder (its lightmaps and terrain textures), and
// for drawing the texture mip filter and mip-map bias of the video settings. The game fills the slot while its
// modules run; without it there is no level folder, detail textures filter linearly and trees add no bias.
#include <string>

namespace quor::tal2::geom {

class IGeomHost {
public:
    // Below the game root, ending in '/'; empty without a level.
    virtual std::string getLevelPath() = 0;
    // A Direct3D 8 texture filter (D3DTEXF_*).
    virtual unsigned int getMipFilter() = 0;
    virtual float getMipMapBias() = 0;

protected:
    ~IGeomHost() = default;
};

extern IGeomHost* geomHost;

// The host's level folder; empty without a host.
inline std::string levelPath() { return geomHost ? geomHost->getLevelPath() : std::string(); }

}  // namespace quor::tal2::geom
