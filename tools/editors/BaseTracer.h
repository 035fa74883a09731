#pragma once
// The scene side of the lightmap ray tracer: world objects turned into flat records (transformation, world
// bounds, geometry), every candidate occluder of the level in a quad tree over the x-z plane, the objects a
// view can see, the names the tracer skips, and the font its progress is printed with.
#include "core/BoundingBox.h"
#include "core/Matrix4.h"
#include "core/SmartPtr.h"
#include "core/StringHelpers.h"
#include "rend/math/BoundingBox.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quor::tal2 {
class Frustum;
}
namespace quor::tal2::fx {
class IFont;
}
namespace quor::tal2::geom {
class IGeometry;
class IVectorCollider;
}
namespace quor::tal2::world {
class IObject;
}

namespace quor::tal2::tool {

class BaseTracer {
public:
    // One converted world object.
    struct Object {
        world::IObject* object = nullptr;
        // The object's id: a tree kept across a level change is gathered again when an id no longer resolves.
        unsigned int id = 0;
        Vec3 position;
        Mat4 transformation;
        // The centre and radius of the geometry's local box, in the world; the radius at most 20000.
        Vec3 centre;
        float radius = 0.0f;
        BoundingBox box;
        geom::IVectorCollider* collider = nullptr;
        geom::IGeometry* geometry = nullptr;
    };

    struct QuadNode {
        QuadNode();
        LocalBoundingBox box;
        BoundingBox corners;
        Vec3 centre;
        float radius = 0.0f;
        std::unique_ptr<QuadNode[]> children;
        std::vector<Object*> items;
    };

    BaseTracer();
    virtual ~BaseTracer();
    BaseTracer(const BaseTracer&) = delete;
    BaseTracer& operator=(const BaseTracer&) = delete;

    static bool convertObject(world::IObject* object, Object& converted);
    static void addObjects(world::IObject* object, std::vector<Object>& objects);
    // Rebuilds the object list and the tree from every object of the world (the traced object is not consulted).
    void gatherObjects(Object& traced);
    void buildQuadTree(std::vector<Object*>& objects);
    void buildQuadTree(std::vector<Object*>& objects, QuadNode& node, int depth);
    void getVisibleObjects(const Frustum& frustum, std::vector<Object*>& visible);
    static void getNearestObjects(std::vector<Object*>& objects, const Vec3& point, unsigned int max);

    void addIgnoreObject(const std::string& name) { mIgnoreObjects.insert(name); }
    void addIgnoreObjectTemplate(const std::string& name) { mIgnoreTemplates.insert(name); }
    // Remove nothing: a name once ignored stays so.
    bool removeIgnoreObject(const std::string&) { return false; }
    bool removeIgnoreObjectTemplate(const std::string&) { return false; }
    bool isIgnoredObject(const std::string& name) const { return mIgnoreObjects.count(name) != 0; }
    bool isIgnoredTemplate(const std::string& name) const { return mIgnoreTemplates.count(name) != 0; }

    // The font is held with one reference; null lets the one held go.
    void setFont(fx::IFont* font);
    fx::IFont* getFont() const { return mFont; }

    const QuadNode* getRoot() const { return mRoot.get(); }
    const std::vector<Object>& getObjects() const { return mObjects; }
    // True when a tree was gathered and every object in it still is the world's object of its id.
    bool treeIsCurrent() const;
    void freeQuadTree();

protected:
    std::vector<Object> mObjects;
    std::vector<Object*> mObjectPointers;
    std::unique_ptr<QuadNode> mRoot;
    std::set<std::string, NoCaseStringCompare> mIgnoreObjects;
    std::set<std::string, NoCaseStringCompare> mIgnoreTemplates;
    fx::IFont* mFont = nullptr;
};

// False only when the sphere lies wholly beyond one side of the box.
bool isInside(const LocalBoundingBox& box, const Vec3& point, float radius);
// 1 when the box is inside or across the frustum, else 2.
int frustumTest(const Frustum& frustum, const BoundingBox& box);

}  // namespace quor::tal2::tool
