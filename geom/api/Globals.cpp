// The geometry subsystem's globals; the geometry module and the terrain install their objects here.
#include "geom/api/GeomHost.h"
#include "geom/api/IGeometry.h"
#include "geom/api/IHeightMap.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "geom/api/ITerrain.h"
#include "geom/api/ITree.h"

namespace quor::tal2::geom {

IGeomHost* geomHost = nullptr;
IGeometryTemplateManager* geometryTemplateManager = nullptr;
ITerrain* terrainBase = nullptr;
IHeightMap* heightMap = nullptr;
IStandardMeshRenderer* standardMeshRenderer = nullptr;
ITreeRenderer* treeRenderer = nullptr;

}  // namespace quor::tal2::geom
