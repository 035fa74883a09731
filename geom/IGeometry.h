#pragma once
// The geometry component of a world object and the geometry templates that make one, as far as the
// world object model uses them.
#include "core/BoundingBox.h"
#include "core/IBase.h"
#include "core/Matrix4.h"

#include <string>

namespace quor::tal2::geom {

inline constexpr unsigned int IID_IGeometry = 0x492FE0FE;
inline constexpr unsigned int IID_IPortalMesh = 0xD10DC2FB;
inline constexpr unsigned int IID_ICollisionMesh = 0xD0867DFB;
inline constexpr unsigned int IID_IGeometryTemplate = 0x17701FFF;
inline constexpr unsigned int IID_IGeometryTemplateManager = 0x95AD62FC;

class IGeometry : public IBase {
public:
    virtual const LocalBoundingBox& getBoundingBox() = 0;
    virtual float getRadius() = 0;
    // The absolute transformation of the owning object.
    virtual void setTransformation(const Mat4& transformation) = 0;
    // second: -1 from the terrain sampling, the time step from the drawer.
    virtual void setIntensity(float intensity, float second) = 0;

protected:
    ~IGeometry() = default;
};

// Reached through a geometry's queryInterface.
class IPortalMesh : public IBase {
protected:
    ~IPortalMesh() = default;
};

class ICollisionMesh : public IBase {
protected:
    ~ICollisionMesh() = default;
};

class IGeometryTemplate : public IBase {
public:
    // A new geometry with one reference for the caller, or null.
    virtual IGeometry* createGeometry() = 0;

protected:
    ~IGeometryTemplate() = default;
};

class IGeometryTemplateManager : public IBase {
public:
    virtual IGeometryTemplate* getTemplate(const std::string& name) = 0;

protected:
    ~IGeometryTemplateManager() = default;
};

// The geometry module's singleton; null while there is none.
extern IGeometryTemplateManager* geometryTemplateManager;

}  // namespace quor::tal2::geom
