#pragma once
// Simple geometry: a sphere, a box or a plane drawn with a named render shader, made from a simple
// geometry template whose settings each instance copies and may change.
#include "core/Vector.h"
#include "geom/api/IGeometry.h"

#include <string>

namespace quor::tal2::geom {

inline constexpr unsigned int IID_ISimpleGeom = 0x6C543CFD;
inline constexpr unsigned int IID_ISimpleGeomTemplate = 0x6A48B0FE;
inline constexpr unsigned int CID_SimpleGeom = 0x53EA10FE;
inline constexpr unsigned int CID_SimpleGeomTemplate = 0x6B6B8FFD;

enum SimpleGeomType : int { SGSphere = 0, SGBox = 1, SGPlane = 2 };

// Columns by rows of the sphere's and the plane's vertex grid.
using Tesselation = BaseVector2<unsigned int>;

// The settings a template and each geometry made from it keep alike.
class SimpleGeomSettings {
public:
    virtual void setType(const SimpleGeomType& type) = 0;
    virtual SimpleGeomType getType() = 0;
    virtual void setShader(const std::string& name) = 0;
    virtual const std::string& getShader() = 0;
    virtual void setColor(const Vec3& color) = 0;
    virtual Vec3 getColor() = 0;
    // A template hands it on to its geometries; a geometry rebuilds its sphere, its plane keeps the grid it
    // was built with.
    virtual void setTesselation(const Tesselation& tesselation) = 0;
    virtual Tesselation getTesselation() = 0;
    // The shader is loaded again (for a template: by every geometry made from it).
    virtual void reloadShader() = 0;

protected:
    ~SimpleGeomSettings() = default;
};

class ISimpleGeomTemplate : public IGeometryTemplate, public SimpleGeomSettings {
public:
    static constexpr unsigned int IID = IID_ISimpleGeomTemplate;
    using BaseInterface = IGeometryTemplate;

protected:
    ~ISimpleGeomTemplate() = default;
};

class ISimpleGeom : public IGeometry, public SimpleGeomSettings {
public:
    static constexpr unsigned int IID = IID_ISimpleGeom;
    using BaseInterface = IGeometry;

protected:
    ~ISimpleGeom() = default;
};

}  // namespace quor::tal2::geom
