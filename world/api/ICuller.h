#pragma once
// A spatial index of spheres. Each entry has a centre, a radius and the object it stands for; the
// queries append the objects whose entries they touch and never empty their vectors. The object
// manager keeps four cullers: sphere trees for the static objects, quad trees for the moving ones.
#include "core/IPersist.h"
#include "core/Vector.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace quor::tal2 {
class Frustum;
}

namespace quor::tal2::world {

class IObject;
class ObjectPredicator;

inline constexpr unsigned int IID_ICuller = 50005;
inline constexpr unsigned int CID_QuadTreeCuller = 50006;
inline constexpr unsigned int CID_BinTreeCuller = 50007;

// An entry's address; pointer-sized.
using CullerHandle = std::uintptr_t;
inline constexpr CullerHandle kNoCullerEntry = 0;
// updateObject: the entry stayed where it was and its handle is still valid.
inline constexpr CullerHandle kCullerEntryKept = ~CullerHandle(0);

// Direction-query results: the distance of the entry's centre projected onto the ray, and the object.
using CullerHit = std::pair<float, IObject*>;

class ICuller : public IPersist {
public:
    static constexpr unsigned int IID = IID_ICuller;
    using BaseInterface = IPersist;

    using CullerAlloc = std::allocator<IObject*>;
    using Objects = std::vector<IObject*, CullerAlloc>;
    using Hits = std::vector<CullerHit>;

    // The new entry's handle, or kNoCullerEntry when the culler refuses it.
    virtual CullerHandle createObject(const Vec3& centre, float radius, IObject* object) = 0;
    // Sets up a quad tree; the sphere trees need nothing.
    virtual void initQuadTree(const Vec3& centre, float size, float minRadius, float radius) = 0;
    // A handle of 0 is ignored.
    virtual void destroyObject(CullerHandle handle) = 0;
    // The moved entry's handle, or kCullerEntryKept.
    virtual CullerHandle updateObject(CullerHandle handle, const Vec3& centre, float radius) = 0;
    virtual void optimize() = 0;
    virtual void clear() = 0;
    virtual void getAllObjects(Objects& objects) = 0;
    // Entries the line from start along ray touches.
    virtual void getObjects(const Pos3& start, const Vec3& ray, Hits& hits) = 0;
    // Entries whose spheres meet the sphere.
    virtual void getObjects(const Vec3& centre, float radius, Objects& objects, ObjectPredicator* predicator) = 0;
    // Entries wholly inside the frustum go to inside, those that cross its border to border.
    virtual void getObjects(const Frustum& frustum, Objects& inside, Objects& border, ObjectPredicator* predicator) = 0;
    // Starts a new series of appendGetObjects.
    virtual void clearGetObjects() = 0;
    // A sphere query that leaves out what earlier calls of the series reported.
    virtual void appendGetObjects(const Vec3& centre, float radius, Objects& objects, ObjectPredicator* predicator) = 0;

protected:
    ~ICuller() = default;
};

}  // namespace quor::tal2::world
