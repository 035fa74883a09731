#pragma once
// The standard meshes' renderer as the level loader meets it: the level's lightmap palette and
// lightmaps.
namespace quor::tal2::geom {

class IStandardMeshRenderer {
public:
    virtual void loadLightmapPalette() = 0;
    virtual void loadLightmaps() = 0;

protected:
    ~IStandardMeshRenderer() = default;
};

// Null in a program that draws nothing.
extern IStandardMeshRenderer* standardMeshRenderer;

}  // namespace quor::tal2::geom
