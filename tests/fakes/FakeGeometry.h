#pragma once
// A geometry component whose radius, box and saved lines the test chooses; it records what objects
// hand it. Its meshes, a geometry template library, and two geometry template kinds a class server
// registers where the real ones come later. The test owns the fakes with the reference they start with.
#include "core/IModule.h"
#include "core/IStringInit.h"
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "geom/api/IGeometry.h"
#include "geom/api/ICollision.h"
#include "geom/api/IStandardMeshLightmaps.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "geom/api/ITree.h"
#include "io/api/IStream.h"
#include "rend/api/Color32.h"
#include "rend/api/IRenderView.h"
#include "world/api/IConsoleSaveable.h"
#include "world/object/ScriptText.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tarvos::test {

// A mesh a geometry hands out through queryInterface.
template <class Mesh>
class FakeMesh : public quor::tal2::RefCounted<Mesh> {};

// The geometry part of a mesh fake that draws nothing and has no extent.
template <class Mesh>
class InertGeometry : public Mesh {
public:
    void draw(quor::tal2::rend::IRenderView*, quor::tal2::rend::IRenderContext*) override {}
    int getSortMode() override { return 0; }
    quor::tal2::geom::IGeometryTemplate* getTemplate() override { return nullptr; }
    const quor::tal2::LocalBoundingBox& getBoundingBox() override { return box; }
    float getRadius() override { return 0.0f; }
    void setTransformation(const quor::tal2::Mat4&) override {}
    void setIntensity(float, float) override {}

    quor::tal2::LocalBoundingBox box;
};

// A static mesh instance that records the alphas it is given; its geometry part answers nothing.
class FakeStandardMesh
    : public quor::tal2::RefCountedOn<InertGeometry<quor::tal2::geom::IStandardMesh>, quor::tal2::geom::IStandardMesh> {
public:
    ~FakeStandardMesh() override;
    void setAlpha(unsigned char alpha) override { alphas.push_back(alpha); }
    unsigned char getAlpha() override { return alphas.empty() ? 255 : static_cast<unsigned char>(alphas.back()); }
    void reload() override {}
    void loadLightmap() override {}
    void unloadLightmap() override {}

    std::vector<int> alphas;
};

// Portals of the count given; those with corners in the list have them, the others none.
class FakePortalMesh : public quor::tal2::RefCounted<quor::tal2::geom::IPortalMesh> {
public:
    ~FakePortalMesh() override;
    unsigned int getPortalCount() override { return portals; }
    unsigned int getPortalVertexCount(unsigned int p) override {
        return p < corners.size() ? static_cast<unsigned int>(corners[p].size()) : 0u;
    }
    void getPortal(unsigned int p, std::vector<quor::tal2::Vec3>& vertices) override {
        vertices = p < corners.size() ? corners[p] : std::vector<quor::tal2::Vec3>();
    }
    const quor::tal2::Vec3* getPortalVertex(unsigned int p, unsigned int v) override {
        return p < corners.size() && v < corners[p].size() ? &corners[p][v] : nullptr;
    }
    unsigned int portals = 0;
    std::vector<std::vector<quor::tal2::Vec3>> corners;
};

class FakeGeometry : public quor::tal2::RefCounted<quor::tal2::geom::IGeometry, quor::tal2::world::IConsoleSaveable> {
public:
    using IBase = quor::tal2::IBase;

    explicit FakeGeometry(float radius = 1.0f);
    ~FakeGeometry() override;

    IBase* asBase() { return static_cast<quor::tal2::geom::IGeometry*>(this); }
    IBase* queryInterface(unsigned int iid) override {
        using namespace quor::tal2;
        if (iid == world::IID_IConsoleSaveable && script.empty())
            return nullptr;
        if (IBase* own = RefCountedOn::queryInterface(iid))
            return own;
        if (iid == geom::IID_IPortalMesh)
            return portalMesh;
        if (iid == geom::IID_ICollisionMesh)
            return collisionMesh;
        if (iid == geom::IID_IVectorCollider)
            return collider;
        auto it = extraInterfaces.find(iid);
        return it == extraInterfaces.end() ? nullptr : it->second;
    }
    void draw(quor::tal2::rend::IRenderView* view, quor::tal2::rend::IRenderContext* context) override {
        ++draws;
        drawnWith = view;
        drawnInto = context;
        if (drawLog)
            drawLog->push_back(this);
        if (onDraw)
            onDraw();
    }
    int getSortMode() override { return sortMode; }
    quor::tal2::geom::IGeometryTemplate* getTemplate() override { return geometryTemplate; }
    const quor::tal2::LocalBoundingBox& getBoundingBox() override { return box; }
    float getRadius() override { return radius; }
    void setTransformation(const quor::tal2::Mat4& m) override { transformation = m; }
    void setIntensity(float value, float secondValue) override {
        intensity = value;
        second = secondValue;
    }
    bool makeScript(quor::tal2::io::IStream* stream) override {
        return quor::tal2::world::writeScriptText(stream, script);
    }

    float radius;
    quor::tal2::geom::IGeometryTemplate* geometryTemplate = nullptr;
    quor::tal2::LocalBoundingBox box;
    quor::tal2::Mat4 transformation;
    float intensity = -1000.0f;
    float second = 0.0f;
    std::string script;  // answers IConsoleSaveable when not empty
    quor::tal2::geom::IPortalMesh* portalMesh = nullptr;
    quor::tal2::geom::ICollisionMesh* collisionMesh = nullptr;
    quor::tal2::geom::IVectorCollider* collider = nullptr;
    std::map<unsigned int, IBase*> extraInterfaces;  // further answers of queryInterface
    int sortMode = 0;
    int draws = 0;
    quor::tal2::rend::IRenderView* drawnWith = nullptr;
    quor::tal2::rend::IRenderContext* drawnInto = nullptr;
    std::vector<FakeGeometry*>* drawLog = nullptr;  // every draw appends the geometry
    std::function<void()> onDraw;                   // runs at every draw (a test reading the device then)
};

// A box of the given half width, height and half depth, its origin at the centre of its base, drawn as twelve
// triangles on the render states' device at its transformation (in the colour the states give).
class FakeBoxGeometry : public FakeGeometry {
public:
    explicit FakeBoxGeometry(const quor::tal2::Vec3& halfWidthHeightHalfDepth);
    ~FakeBoxGeometry() override;
    void draw(quor::tal2::rend::IRenderView* view, quor::tal2::rend::IRenderContext* context) override;

    // Three a triangle, as the emulated device draws user triangle lists: position, white, no coordinates.
    struct Corner {
        quor::tal2::Vec3 position;
        quor::tal2::rend::Color32 colour;  // white
        float u = 0, v = 0;
    };
    std::vector<Corner> corners;
};

// A geometry that can be scaled (as the mesh kinds can).
class FakeScaledGeometry : public quor::tal2::RefCountedExtends<FakeGeometry, quor::tal2::geom::IScaleable> {
public:
    using RefCountedExtends::RefCountedExtends;
    ~FakeScaledGeometry() override;

    void setScale(const quor::tal2::Vec3& value) override { scale = value; }
    quor::tal2::Vec3 getScale() override { return scale; }

    quor::tal2::Vec3 scale = quor::tal2::Vec3(1, 1, 1);
};

// A tree that keeps the colour it is given; it draws nothing and has no extent.
class FakeTreeMesh
    : public quor::tal2::RefCountedOn<InertGeometry<quor::tal2::geom::ITreeMesh>, quor::tal2::geom::ITreeMesh> {
public:
    using Vec3 = quor::tal2::Vec3;
    ~FakeTreeMesh() override;
    void setColor(const Vec3& value) override { colour = value; }
    Vec3 getColor() override { return colour; }
    void applySwayForce(float) override {}
    void applySway(const quor::tal2::Vec2&, float) override {}

    Vec3 colour = Vec3(1, 1, 1);
};

// A solid ball around the origin of the transformation it is tested with: a collision mesh with
// levels of detail and the line test, which reports the first point of the piece inside the ball.
class FakeSphereCollider
    : public quor::tal2::RefCounted<quor::tal2::geom::ICollisionMesh, quor::tal2::geom::IVectorCollider> {
public:
    using Vec3 = quor::tal2::Vec3;

    explicit FakeSphereCollider(float radius = 1.0f);
    ~FakeSphereCollider() override;
    void setCollisionLod(unsigned int value) override { level = value; }
    unsigned int getCollisionLod() override { return level; }
    unsigned int getNumCollisionLods() override { return levels; }
    unsigned int getVertexCount() override { return vertices; }
    const quor::tal2::geom::CollisionVertex* getVertices() override { return nullptr; }
    unsigned int getFaceCount() override { return 0; }
    const quor::tal2::geom::CollisionFace* getFaces() override { return nullptr; }

    bool getDistanceToGeometry(bool, const quor::tal2::Mat4& transformation, const Vec3& start, const Vec3& vector,
        Vec3& normal, Vec3& point, float&, float&, float&, int*) override {
        ++tests;
        levelsTested.push_back(level);
        const Vec3 centre = transformation.at(3);
        const Vec3 m = start - centre;
        const float a = vector.getMagnitudeSqr();
        const float b = 2 * m.dot(vector);
        const float c = m.getMagnitudeSqr() - radius * radius;
        float t;
        if (c <= 0) {
            t = 0;
        } else {
            const float disc = b * b - 4 * a * c;
            if (a == 0 || disc < 0)
                return false;
            t = (-b - std::sqrt(disc)) / (2 * a);
            if (t < 0 || t > 1)
                return false;
        }
        point = start + vector * t;
        normal = point - centre;
        normal.normalize();
        return true;
    }

    float radius;
    unsigned int levels = 0;
    unsigned int level = 0;
    unsigned int vertices = 8;
    int tests = 0;
    std::vector<unsigned int> levelsTested;
};

// A collision mesh of the corners and faces the test gives it, with levels of detail; it notes every level it
// is set to.
class FakeTriangleMesh : public quor::tal2::RefCounted<quor::tal2::geom::ICollisionMesh> {
public:
    ~FakeTriangleMesh() override;
    void setCollisionLod(unsigned int value) override { level = value, levelsSet.push_back(value); }
    unsigned int getCollisionLod() override { return level; }
    unsigned int getNumCollisionLods() override { return levels; }
    unsigned int getVertexCount() override { return static_cast<unsigned int>(vertices.size()); }
    const quor::tal2::geom::CollisionVertex* getVertices() override {
        return vertices.empty() ? nullptr : vertices.data();
    }
    unsigned int getFaceCount() override { return static_cast<unsigned int>(faces.size()); }
    const quor::tal2::geom::CollisionFace* getFaces() override { return faces.empty() ? nullptr : faces.data(); }

    std::vector<quor::tal2::geom::CollisionVertex> vertices;
    std::vector<quor::tal2::geom::CollisionFace> faces;
    unsigned int levels = 3;
    unsigned int level = 1;
    std::vector<unsigned int> levelsSet;
};

// A floor of one material: the line test meets the plane at the height above the origin of the
// transformation it is tested with, its normal straight up.
class FakeFloorCollider
    : public quor::tal2::RefCounted<quor::tal2::geom::ICollisionMesh, quor::tal2::geom::IVectorCollider> {
public:
    using Vec3 = quor::tal2::Vec3;

    FakeFloorCollider(float height, int material);
    ~FakeFloorCollider() override;
    void setCollisionLod(unsigned int) override {}
    unsigned int getCollisionLod() override { return 0; }
    unsigned int getNumCollisionLods() override { return 1; }
    unsigned int getVertexCount() override { return 0; }
    const quor::tal2::geom::CollisionVertex* getVertices() override { return nullptr; }
    unsigned int getFaceCount() override { return 0; }
    const quor::tal2::geom::CollisionFace* getFaces() override { return nullptr; }
    bool getDistanceToGeometry(bool, const quor::tal2::Mat4& transformation, const Vec3& start, const Vec3& vector,
        Vec3& normal, Vec3& point, float&, float&, float&, int* hitMaterial) override {
        const float floor = Vec3(transformation.at(3)).y + height;
        if (vector.y == 0.0f)
            return false;
        const float t = (floor - start.y) / vector.y;
        if (t < 0.0f || t > 1.0f)
            return false;
        point = start + vector * t;
        normal = Vec3(0.0f, 1.0f, 0.0f);
        if (hitMaterial)
            *hitMaterial = material;
        return true;
    }

    float height;
    int material;
};

// The standard mesh renderer: records the meshes that register, leave and are queued for drawing.
class FakeStandardMeshRenderer : public quor::tal2::RefCounted<quor::tal2::geom::IStandardMeshRenderer> {
public:
    using IStandardMesh = quor::tal2::geom::IStandardMesh;
    ~FakeStandardMeshRenderer() override;

    void addMesh(IStandardMesh* mesh) override { meshes.push_back(mesh); }
    void removeMesh(IStandardMesh* mesh) override { std::erase(meshes, mesh); }
    void drawMesh(IStandardMesh* mesh, quor::tal2::rend::IRenderView*, quor::tal2::rend::IRenderContext*) override {
        drawn.push_back(mesh);
    }
    void drawAnimatedMesh(IStandardMesh* mesh, quor::tal2::rend::IRenderView*,
        quor::tal2::rend::IRenderContext*) override {
        drawn.push_back(mesh);
    }
    // The rest keeps what it is given.
    void update(float dt) override { time += dt; }
    float getTime() override { return time; }
    bool init() override {
        ++inits;
        return true;
    }
    void drawFov(bool) override {}
    void drawOpaque(bool) override {}
    void drawTransparent(bool) override {}
    void drawSilhouettes() override {}
    void beginSeperateDraw(quor::tal2::rend::IRenderView*, bool) override {}
    void endSeperateDraw() override {}
    void setEnable(bool on) override { enable = on; }
    bool getEnable() override { return enable; }
    void setSwayEnable(bool) override {}
    bool getSwayEnable() override { return true; }
    void setCollisionSwayEnable(bool) override {}
    bool getCollisionSwayEnable() override { return true; }
    void setSwayLodDistance(float) override {}
    float getSwayLodDistance() override { return 40.0f; }
    void setLodDistanceScale(float) override {}
    float getLodDistanceScale() override { return 1.0f; }
    void setLightDirection(const quor::tal2::Vec3& v) override { lightDirection = v; }
    const quor::tal2::Vec3& getLightDirection() override { return lightDirection; }
    void setLightColor(const quor::tal2::Vec3& v) override { lightColor = v; }
    const quor::tal2::Vec3& getLightColor() override { return lightColor; }
    void setShadowColor(const quor::tal2::Vec3& v) override { shadowColor = v; }
    const quor::tal2::Vec3& getShadowColor() override { return shadowColor; }
    void setFogRange(const quor::tal2::Vec2& v) override { fogRange = v; }
    const quor::tal2::Vec2& getFogRange() override { return fogRange; }
    void reloadLightmaps() override {}
    void loadLightmaps() override {}
    void unloadLightmaps() override {}
    void loadLightmapPalette() override {}

    float time = 0.0f;
    int inits = 0;
    quor::tal2::Vec3 lightDirection, lightColor, shadowColor;
    quor::tal2::Vec2 fogRange{8000.0f, 10000.0f};
    bool enable = true;
    std::vector<IStandardMesh*> meshes;  // live meshes, no reference held
    std::vector<IStandardMesh*> drawn;
};

// Geometry templates by name; every geometry made is kept, with a reference of the library's own.
class FakeGeometryLibrary
    : public quor::tal2::RefCounted<quor::tal2::geom::IGeometryTemplateManager, quor::tal2::geom::IGeometryTemplate> {
public:
    using IGeometryTemplate = quor::tal2::geom::IGeometryTemplate;
    ~FakeGeometryLibrary() override;

    void addTemplate(IGeometryTemplate*, const std::string&) override {}
    IGeometryTemplate* createTemplate(unsigned int, const std::string&) override { return nullptr; }
    IGeometryTemplate* getTemplate(const std::string& name) override { return names.count(name) ? this : nullptr; }
    void setActive(IGeometryTemplate*) override {}
    IGeometryTemplate* getActive() override { return nullptr; }
    void deleteAll() override {}
    const std::vector<IGeometryTemplate*>& getAllUsedTemplates() override { return used; }
    std::string getWorkingFolderAndFile(IGeometryTemplate*) override { return std::string(); }
    void preCreateInstances() override {}
    void releasePreCreateInstances() override {}

    unsigned int getClassID() override { return 0; }
    void setName(const std::string&) override {}
    const std::string& getName() override { return name; }
    quor::tal2::geom::IGeometry* createGeometry() override {
        return quor::tal2::addRefed(made.emplace_back(new FakeGeometry()).get()).detach();
    }

    std::set<std::string> names;
    std::vector<quor::tal2::SmartPtr<FakeGeometry>> made;
    std::vector<IGeometryTemplate*> used;
    std::string name;
};

// Class ids of the two template kinds below (test ids, no real class has them).
inline constexpr unsigned int kFakeMeshTemplateClass = 0x7E570001;
inline constexpr unsigned int kFakeShapeTemplateClass = 0x7E570002;

// A geometry template kind shaped like the mesh templates: set up from a file name (IStringInit, false
// for an empty one), written back as console lines, making geometries of its radius (scaleable ones, at
// its scale, when it has one, and with the collision mesh the test gives).
class FakeMeshTemplate : public quor::tal2::RefCounted<quor::tal2::geom::IGeometryTemplate,
                             quor::tal2::world::IConsoleSaveable, quor::tal2::IStringInit> {
public:
    ~FakeMeshTemplate() override;
    unsigned int getClassID() override { return kFakeMeshTemplateClass; }
    void setName(const std::string& value) override { name = value; }
    const std::string& getName() override { return name; }
    quor::tal2::geom::IGeometry* createGeometry() override {
        FakeGeometry* geometry = nullptr;
        if (scale) {
            auto* scaled = new FakeScaledGeometry(radius);
            scaled->scale = *scale;
            geometry = scaled;
        } else {
            geometry = new FakeGeometry(radius);
        }
        geometry->geometryTemplate = this;
        geometry->collisionMesh = collisionMesh;
        made.push_back(geometry);
        return geometry;
    }
    bool init(const std::string& text) override {
        file = text;
        return !text.empty();
    }
    bool makeScript(quor::tal2::io::IStream* stream) override {
        std::string text = "GeometryTemplate.create FakeMesh " + name + "\n";
        if (!file.empty())
            text += "GeometryTemplate.file " + file + "\n";
        return stream->write(text.data(), static_cast<unsigned int>(text.size())) == text.size();
    }
    static quor::tal2::IBase* create(unsigned int iid, quor::tal2::IBase* outer) {
        return quor::tal2::standardFactory<FakeMeshTemplate>(iid, outer);
    }

    std::string name;
    std::string file;
    float radius = 2.0f;
    std::optional<quor::tal2::Vec3> scale;
    quor::tal2::geom::ICollisionMesh* collisionMesh = nullptr;  // given to every geometry made, not held
    std::vector<FakeGeometry*> made;  // every geometry made, without a reference
};

// A geometry template kind with nothing but the template operations: no set-up text, no script.
class FakeShapeTemplate : public quor::tal2::RefCounted<quor::tal2::geom::IGeometryTemplate> {
public:
    ~FakeShapeTemplate() override;
    unsigned int getClassID() override { return kFakeShapeTemplateClass; }
    void setName(const std::string& value) override { name = value; }
    const std::string& getName() override { return name; }
    quor::tal2::geom::IGeometry* createGeometry() override { return nullptr; }
    static quor::tal2::IBase* create(unsigned int iid, quor::tal2::IBase* outer) {
        return quor::tal2::standardFactory<FakeShapeTemplate>(iid, outer);
    }

    std::string name;
};

// A geometry template that tells the class id the test gives it (geometries look at their kind by it).
class FakeKindTemplate : public quor::tal2::RefCounted<quor::tal2::geom::IGeometryTemplate> {
public:
    explicit FakeKindTemplate(unsigned int classId) : classId(classId) {}
    ~FakeKindTemplate() override;
    unsigned int getClassID() override { return classId; }
    void setName(const std::string& value) override { name = value; }
    const std::string& getName() override { return name; }
    quor::tal2::geom::IGeometry* createGeometry() override { return nullptr; }

    unsigned int classId;
    std::string name;
};

// Registers the two kinds under the type names FakeMesh and FakeShape.
class FakeGeometryClasses final : public quor::tal2::RefCounted<quor::tal2::IClassServer> {
public:
    ~FakeGeometryClasses() override;
    void getClassList(std::vector<quor::tal2::ClassRegInfo>& classes) override {
        classes.emplace_back(kFakeMeshTemplateClass, "quor.tal2.geom.GeometryTemplate.FakeMesh",
            &FakeMeshTemplate::create);
        classes.emplace_back(kFakeShapeTemplateClass, "quor.tal2.geom.GeometryTemplate.FakeShape",
            &FakeShapeTemplate::create);
    }
    void getSingletonList(std::vector<quor::tal2::SingletonRegInfo>&) override {}
};

// A standard meshes' renderer that loads lightmaps: logs the loads.
class FakeLightmapRenderer
    : public quor::tal2::RefCountedExtends<FakeStandardMeshRenderer, quor::tal2::geom::IStandardMeshLightmaps> {
public:
    explicit FakeLightmapRenderer(std::vector<std::string>& log);
    ~FakeLightmapRenderer() override;
    void loadLightmapPalette() override { log.push_back("meshes.loadLightmapPalette"); }
    void loadLightmaps() override { log.push_back("meshes.loadLightmaps"); }
    void unloadLightmaps() override { log.push_back("meshes.unloadLightmaps"); }
    // The passes of a view: "meshes.drawOpaque 1", "meshes.drawTransparent 1", "meshes.drawFov 1".
    void drawOpaque(bool on) override { log.push_back(std::string("meshes.drawOpaque ") + (on ? "1" : "0")); }
    void drawTransparent(bool on) override { log.push_back(std::string("meshes.drawTransparent ") + (on ? "1" : "0")); }
    void drawFov(bool on) override { log.push_back(std::string("meshes.drawFov ") + (on ? "1" : "0")); }

    std::vector<std::string>& log;
};

// An animated mesh template that hands out the vertices the test gives it (none: it refuses, as a mesh
// with a skin does).
class FakeAnimatedMeshTemplate
    : public quor::tal2::RefCounted<quor::tal2::geom::IGeometryTemplate, quor::tal2::geom::IAnimatedMeshTemplate> {
public:
    ~FakeAnimatedMeshTemplate() override;
    unsigned int getClassID() override { return quor::tal2::geom::CID_AnimatedMeshTemplate; }
    void setName(const std::string& value) override { name = value; }
    const std::string& getName() override { return name; }
    quor::tal2::geom::IGeometry* createGeometry() override { return nullptr; }
    void setSkin(const quor::tal2::io::GamePath& skin) override { this->skin = skin.str(); }
    bool getVertexData(std::vector<quor::tal2::Vec3>& positions) override {
        if (!vertices)
            return false;
        positions = *vertices;
        return true;
    }

    std::string name;
    std::string skin;
    std::optional<std::vector<quor::tal2::Vec3>> vertices;
};

// A library of one animated mesh template, under the mesh's name.
class FakeAnimatedMeshLibrary : public FakeGeometryLibrary {
public:
    ~FakeAnimatedMeshLibrary() override;
    IGeometryTemplate* getTemplate(const std::string& wanted) override {
        return wanted == mesh.name ? static_cast<IGeometryTemplate*>(&mesh) : nullptr;
    }
    FakeAnimatedMeshTemplate mesh;
};

}  // namespace tarvos::test

namespace tarvos::test {

// A character's collision mesh that reports the last hit the test sets and keeps the offset it is given.
class FakeSkeletonCollisionMesh : public quor::tal2::RefCounted<quor::tal2::geom::ISkeletonCollisionMesh> {
public:
    using Vec3 = quor::tal2::Vec3;
    ~FakeSkeletonCollisionMesh() override;

    void draw(quor::tal2::rend::IRenderView*, quor::tal2::rend::IRenderContext*) override {}
    int getSortMode() override { return 0; }
    quor::tal2::geom::IGeometryTemplate* getTemplate() override { return nullptr; }
    const quor::tal2::LocalBoundingBox& getBoundingBox() override { return box; }
    float getRadius() override { return 1.0f; }
    void setTransformation(const quor::tal2::Mat4&) override {}
    void setIntensity(float, float) override {}
    void setSkeleton(quor::anim::Skeleton*) override {}
    void sampleCollisionSkeleton() override {}
    const Vec3& getLatestCollision(int& bone) override {
        bone = hitBone;
        return hitDirection;
    }
    void setCollisionOffset(const Vec3& value) override { offset = value; }

    quor::tal2::LocalBoundingBox box;
    Vec3 offset{0, 0, 0};  // the last collision offset set
    int hitBone = -1;
    Vec3 hitDirection{0, 0, 0};
};

// The tree renderer's settings as plain values; the billboards it is asked for are kept in order.
class FakeTreeRenderer : public quor::tal2::RefCounted<quor::tal2::geom::ITreeRenderer> {
public:
    using Vec3 = quor::tal2::Vec3;
    using ITreeMesh = quor::tal2::geom::ITreeMesh;
    ~FakeTreeRenderer() override;

    void init() override {}
    void draw(bool drawTrees) override {
        if (log)
            log->push_back(std::string("trees.draw ") + (drawTrees ? "1" : "0"));
    }
    void addTree(ITreeMesh*) override {}
    void removeTree(ITreeMesh*) override {}
    void drawTree(ITreeMesh*, quor::tal2::rend::IRenderView*, quor::tal2::rend::IRenderContext*) override {}
    void update(float step) override { time += step; }
    float getTime() override { return time; }
    void setEnable(bool on) override { enable = on; }
    bool getEnable() override { return enable; }
    void setSpritesEnable(bool on) override { sprites = on; }
    bool getSpritesEnable() override { return sprites; }
    void setSwayEnable(bool on) override { sway = on; }
    bool getSwayEnable() override { return sway; }
    void setCollisionSwayEnable(bool on) override { collisionSway = on; }
    bool getCollisionSwayEnable() override { return collisionSway; }
    void setSwayLodDistance(float distance) override { swayLodDistance = distance; }
    float getSwayLodDistance() override { return swayLodDistance; }
    void setSwayFadeFactor(float factor) override { swayFadeFactor = factor; }
    float getSwayFadeFactor() override { return swayFadeFactor; }
    void setLightDirection(const Vec3& direction) override { lightDirection = direction; }
    const Vec3& getLightDirection() override { return lightDirection; }
    void setBillboardPath(const std::string& path) override { billboardPath = path; }
    const std::string& getBillboardPath() override { return billboardPath; }
    void setBillboardDistanceScale(float scale) override { distanceScale = scale; }
    float getBillboardDistanceScale() override { return distanceScale; }
    void setBillboardFadeScale(float scale) override { fadeScale = scale; }
    float getBillboardFadeScale() override { return fadeScale; }
    void createBillboard(quor::tal2::geom::ITreeMeshTemplate* treeTemplate) override {
        billboards.push_back(treeTemplate);
    }
    void setBillboardLightScale(const Vec3& scale) override { lightScale = scale; }
    const Vec3& getBillboardLightScale() override { return lightScale; }
    void setUseNewBillboardFadeFunc(bool on) override { newFade = on; }
    bool getUseNewBillboardFadeFunc() override { return newFade; }
    void setMipmapBias(float bias) override { mipmapBias = bias; }
    float getMipmapBias() override { return mipmapBias; }
    void setTextureLodBias(float bias) override { textureLodBias = bias; }
    float getTextureLodBias() override { return textureLodBias; }

    std::vector<quor::tal2::geom::ITreeMeshTemplate*> billboards;
    std::vector<std::string>* log = nullptr;  // "trees.draw 1"
    std::string billboardPath;
    bool sway = false;
    float time = 0.0f;
    bool enable = true;
    bool sprites = true;
    bool collisionSway = false;
    float swayLodDistance = 0.0f;
    float swayFadeFactor = 0.0f;
    Vec3 lightDirection{0, -1, 0};
    float distanceScale = 1.0f;
    float fadeScale = 1.0f;
    Vec3 lightScale{1, 1, 1};
    bool newFade = false;
    float mipmapBias = 0.0f;
    float textureLodBias = 0.0f;
};

}  // namespace tarvos::test
