#pragma once
// The level's lightmaps as the level loader asks the standard meshes' renderer for them: the renderer
// answers this interface (queried on geom::standardMeshRenderer) once it loads lightmaps.
#include "core/IBase.h"

namespace quor::tal2::geom {

inline constexpr unsigned int IID_IStandardMeshLightmaps = 0x822B0400;

class IStandardMeshLightmaps : public IBase {
public:
    static constexpr unsigned int IID = IID_IStandardMeshLightmaps;

    virtual void loadLightmapPalette() = 0;
    virtual void loadLightmaps() = 0;

protected:
    ~IStandardMeshLightmaps() = default;
};

}  // namespace quor::tal2::geom
