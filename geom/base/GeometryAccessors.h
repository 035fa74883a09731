#pragma once
// How geometry console commands find what they act on: the active geometry template, or the geometry
// of the active world object, asked for one interface. No reference is added; null when there is no
// manager, nothing active, or it does not answer the interface.
#include "geom/api/IGeometry.h"
#include "geom/api/ISimpleGeom.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "rend/api/IShader.h"
#include "world/api/IObjectManager.h"

namespace quor::tal2::geom {

template <class I>
I* queryActiveGeometryTemplate() {
    IGeometryTemplate* active = geometryTemplateManager ? geometryTemplateManager->getActive() : nullptr;
    return active ? static_cast<I*>(active->queryInterface(I::IID)) : nullptr;
}

template <class I>
I* queryActiveObjectGeometry() {
    world::IObject* active = world::objectManager ? world::objectManager->getActiveObject() : nullptr;
    return active ? static_cast<I*>(active->queryComponent(IID_IGeometry, I::IID)) : nullptr;
}

// The active geometry template, and the geometry of the active object.
inline IGeometryTemplate* getGeometryTemplate() { return queryActiveGeometryTemplate<IGeometryTemplate>(); }
inline IGeometry* getGeometry() { return queryActiveObjectGeometry<IGeometry>(); }

// The active template, or the active object's geometry, as one kind.
inline IAnimatedMeshTemplate* getAnimatedMeshTemplate() { return queryActiveGeometryTemplate<IAnimatedMeshTemplate>(); }
inline ISimpleGeomTemplate* getSimpleGeomTemplate() { return queryActiveGeometryTemplate<ISimpleGeomTemplate>(); }
inline IStandardMeshTemplate* getStandardMeshTemplate() { return queryActiveGeometryTemplate<IStandardMeshTemplate>(); }
inline IScaleable* getScaleableTemplate() { return queryActiveGeometryTemplate<IScaleable>(); }
inline ISimpleGeom* getSimpleGeom() { return queryActiveObjectGeometry<ISimpleGeom>(); }
inline IStandardMesh* getStandardMesh() { return queryActiveObjectGeometry<IStandardMesh>(); }
inline IScaleable* getScaleable() { return queryActiveObjectGeometry<IScaleable>(); }

// The shader manager's "StandardMesh" builder; null when there is none.
inline IStandardMeshShaderBuilder* getStandardMeshShaderBuilder() {
    rend::ISubShaderBuilder* builder = rend::shaderManager ? rend::shaderManager->getBuilder("StandardMesh") : nullptr;
    return builder ? static_cast<IStandardMeshShaderBuilder*>(builder->queryInterface(IID_IStandardMeshShaderBuilder))
                   : nullptr;
}

}  // namespace quor::tal2::geom
