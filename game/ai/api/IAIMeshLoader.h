#pragma once
// The AI meshes: simplified meshes of world objects, found by the name of the object's mesh, that building a
// path map cuts in place of horizontal slices of the object's collision mesh.
#include "geom/api/IGeometry.h"

#include <string>

namespace quor::gw::ai {

class IAIMeshLoader {
public:
    virtual ~IAIMeshLoader() = default;
    // The AI mesh of the geometry's mesh, or null.
    virtual quor::tal2::geom::ICollisionMesh* getAIMesh(quor::tal2::geom::IGeometry* geometry) = 0;
    // The AI mesh of that name (no extension), or null.
    virtual quor::tal2::geom::ICollisionMesh* getAIMesh(const std::string& name) = 0;
    // Forgets every mesh loaded.
    virtual void reset() = 0;
};

// The one loader while one exists (map building makes one for its duration); null otherwise.
extern IAIMeshLoader* aiMeshLoader;

// Makes a loader of the AI meshes for its caller to own (the AI-mesh display keeps one while it is on); null
// until the path finding's loader is linked in.
extern IAIMeshLoader* (*createAIMeshLoader)();

}  // namespace quor::gw::ai
