#pragma once
// The geometry component of a world object, its meshes and line test, the geometry templates that make
// one and the registry of those templates.
#include "core/BoundingBox.h"
#include "core/IBase.h"
#include "core/IPersist.h"
#include "core/Matrix4.h"

#include <string>
#include <vector>

namespace quor::tal2::rend {
class IRenderView;
class IRenderContext;
}

namespace quor::tal2::geom {

struct CollisionVertex;
struct CollisionFace;

inline constexpr unsigned int IID_IGeometry = 0x492FE0FE;
inline constexpr unsigned int IID_IPortalMesh = 0xD10DC2FB;
inline constexpr unsigned int IID_ICollisionMesh = 0xD0867DFB;
inline constexpr unsigned int IID_IGeometryTemplate = 0x17701FFF;
inline constexpr unsigned int IID_IGeometryTemplateManager = 0x95AD62FC;
inline constexpr unsigned int IID_IVectorCollider = 0xB54616FC;
inline constexpr unsigned int IID_IScaleable = 0xEBC881FA;
inline constexpr unsigned int IID_IStandardMesh = 0x282B76FF;
inline constexpr unsigned int IID_IViewModifier = 0xF0E2BBFA;
inline constexpr unsigned int IID_ITreeMesh = 0xA5C048FC;
inline constexpr unsigned int CID_GeometryTemplateManager = 0x72F091FD;

class IGeometryTemplate;

// How the object drawer orders a geometry: at once, front to back, or back to front after the others.
enum GeometrySortMode : int { GSMDrawAtOnce = 0, GSMFrontToBack = 1, GSMBackToFront = 2 };

class IGeometry : public IBase {
public:
    static constexpr unsigned int IID = IID_IGeometry;

    virtual void draw(rend::IRenderView* view, rend::IRenderContext* context) = 0;
    // A GeometrySortMode; values other than 0 and 2 sort front to back.
    virtual int getSortMode() = 0;
    // The template the geometry was made from; no reference added.
    virtual IGeometryTemplate* getTemplate() = 0;
    virtual const LocalBoundingBox& getBoundingBox() = 0;
    virtual float getRadius() = 0;
    // The absolute transformation of the owning object.
    virtual void setTransformation(const Mat4& transformation) = 0;
    // While on, setTransformation is ignored; a geometry without its own version ignores the call.
    virtual void overideTransformation(bool on) {}
    // second: -1 from the terrain sampling, the time step from the drawer.
    virtual void setIntensity(float intensity, float second) = 0;

protected:
    ~IGeometry() = default;
};

// Reached through a geometry's queryInterface.
class IPortalMesh : public IBase {
public:
    static constexpr unsigned int IID = IID_IPortalMesh;

    virtual unsigned int getPortalCount() = 0;
    // 0 for a portal that does not exist.
    virtual unsigned int getPortalVertexCount(unsigned int portal) = 0;
    // Copies the portal's corners into vertices (emptied for a portal that does not exist).
    virtual void getPortal(unsigned int portal, std::vector<Vec3>& vertices) = 0;
    // Null for a portal or corner that does not exist.
    virtual const Vec3* getPortalVertex(unsigned int portal, unsigned int vertex) = 0;

protected:
    ~IPortalMesh() = default;
};

// A collision mesh also answers IVectorCollider.
class ICollisionMesh : public IBase {
public:
    static constexpr unsigned int IID = IID_ICollisionMesh;

    virtual void setCollisionLod(unsigned int level) = 0;
    virtual unsigned int getCollisionLod() = 0;
    virtual unsigned int getNumCollisionLods() = 0;
    // The raw triangles (geom/api/ICollision.h); null pointers when the mesh has none.
    virtual unsigned int getVertexCount() = 0;
    virtual const CollisionVertex* getVertices() = 0;
    virtual unsigned int getFaceCount() = 0;
    virtual const CollisionFace* getFaces() = 0;

protected:
    ~ICollisionMesh() = default;
};

// One piece of line's answer from IVectorCollider::getFanDistancesToGeometry: getDistanceToGeometry's
// result and outputs. The material goes in as getDistanceToGeometry's material pointer's value.
struct VectorHit {
    Vec3 normal, point;
    float facing = 0, depth = 0, distance = 0;
    int material = 1;
    bool hit = false;
};

// The line test of a geometry or collision mesh placed by a transformation.
class IVectorCollider : public IBase {
public:
    static constexpr unsigned int IID = IID_IVectorCollider;

    // True when the piece of line from start along vector hits; normal and point describe the hit.
    // The three floats and the material are further results the world's queries do not read: facing
    // (normal . vector, where a collider gives it), depth (the end's signed distance from the plane hit,
    // zero or negative) and distance (minus the length from the hit to the end). Outputs are written on
    // a hit; a material pointer may be null.
    virtual bool getDistanceToGeometry(bool flag, const Mat4& transformation, const Vec3& start, const Vec3& vector,
        Vec3& normal, Vec3& point, float& facing, float& depth, float& distance, int* material) = 0;
    // The pieces of line from start to each end, answered as that many calls of getDistanceToGeometry in
    // turn answer them (vector = end - start); a collider may share the work of pieces that begin together.
    virtual void getFanDistancesToGeometry(bool flag, const Mat4& transformation, const Vec3& start, const Vec3* ends,
        unsigned int count, VectorHit* hits) {
        for (unsigned int i = 0; i < count; ++i) {
            VectorHit& h = hits[i];
            h.hit = getDistanceToGeometry(flag, transformation, start, ends[i] - start, h.normal, h.point, h.facing,
                h.depth, h.distance, &h.material);
        }
    }

protected:
    ~IVectorCollider() = default;
};

class IScaleable : public IBase {
public:
    static constexpr unsigned int IID = IID_IScaleable;

    virtual void setScale(const Vec3& scale) = 0;
    virtual Vec3 getScale() = 0;

protected:
    ~IScaleable() = default;
};

// An own field of view of a geometry (-1: the view's own), in the render view's unit.
class IViewModifier : public IBase {
public:
    static constexpr unsigned int IID = IID_IViewModifier;

    virtual void setFieldOfView(float fov) = 0;
    virtual float getFieldOfView() = 0;

protected:
    ~IViewModifier() = default;
};

// A standard or animated mesh instance.
class IStandardMesh : public IGeometry {
public:
    static constexpr unsigned int IID = IID_IStandardMesh;
    using BaseInterface = IGeometry;

    // The template reads its file again.
    virtual void reload() = 0;
    // 255 is opaque.
    virtual void setAlpha(unsigned char alpha) = 0;
    virtual unsigned char getAlpha() = 0;
    // The object lightmap of this instance, for templates with object lightmaps.
    virtual void loadLightmap() = 0;
    virtual void unloadLightmap() = 0;

protected:
    ~IStandardMesh() = default;
};

// A named description from which geometries are made; its class id is its kind (IPersist).
class IGeometryTemplate : public IPersist {
public:
    static constexpr unsigned int IID = IID_IGeometryTemplate;
    using BaseInterface = IPersist;

    virtual void setName(const std::string& name) = 0;
    virtual const std::string& getName() = 0;
    // A new geometry with one reference for the caller, or null.
    virtual IGeometry* createGeometry() = 0;

    // Whether the template was looked up by name since it was made; kept by the template manager only.
    bool mUsed = false;

protected:
    ~IGeometryTemplate() = default;
};

// The registry of geometry templates: by name (letter case ignored), with the active template that the
// template commands act on. It holds one reference on each template and one on the active template.
class IGeometryTemplateManager : public IBase {
public:
    static constexpr unsigned int IID = IID_IGeometryTemplateManager;

    // Registers the template under the name (replacing what was there), names it and makes it active;
    // nothing for null.
    virtual void addTemplate(IGeometryTemplate* geometryTemplate, const std::string& name) = 0;
    // A new template of the class, registered, named and active; null (and no active template) when
    // the name is taken or the class cannot be made. The caller gets no reference of its own.
    virtual IGeometryTemplate* createTemplate(unsigned int classId, const std::string& name) = 0;
    // The template of that name, marked used; a name "type:text" that is not registered makes a
    // template of that type set up from the text. Null when there is none.
    virtual IGeometryTemplate* getTemplate(const std::string& name) = 0;
    virtual void setActive(IGeometryTemplate* geometryTemplate) = 0;
    virtual IGeometryTemplate* getActive() = 0;
    // Releases the active template and every registered one.
    virtual void deleteAll() = 0;
    // The used templates in name order; valid until the next call.
    virtual const std::vector<IGeometryTemplate*>& getAllUsedTemplates() = 0;
    // The script the template was created from; empty when none ran.
    virtual std::string getWorkingFolderAndFile(IGeometryTemplate* geometryTemplate) = 0;
    // Makes one geometry of every template and keeps it; the release lets them go.
    virtual void preCreateInstances() = 0;
    virtual void releasePreCreateInstances() = 0;

protected:
    ~IGeometryTemplateManager() = default;
};

// The geometry module's singleton; null while there is none.
extern IGeometryTemplateManager* geometryTemplateManager;

}  // namespace quor::tal2::geom
