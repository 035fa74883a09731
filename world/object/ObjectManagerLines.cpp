// The object manager's line tests: the exact nearest hit, the chance hit of the bots' line tests and
// the ray cast against collision meshes.
#include "world/object/ObjectManager.h"

#include "core/Random.h"
#include "geom/api/IGeometry.h"
#include "world/api/ICompositeObject.h"
#include "world/api/ICuller.h"
#include "world/object/ObjectPredicator.h"
#include "world/object/ObjectTree.h"
#include "world/object/ObjectPosition.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

// The part [t0, t1] of the line start + u t, 0 <= t <= length, that lies inside the sphere; false when
// there is none.
bool clipToSphere(const Vec3& start, const Vec3& u, float length, const Vec3& centre, float radius, float& t0,
    float& t1) {
    // Putting the line into the sphere's equation gives t * t + b * t + c = 0, which needs u to
    // have length 1. With the centre 10 units ahead and radius 2, b = -20, c = 96 and disc = 16,
    // so the line is inside from t0 = 8 to t1 = 12; a length of 9 cuts t1 to 9.
    const Vec3 m = start - centre;
    const float b = 2 * m.dot(u);
    const float c = m.getMagnitudeSqr() - radius * radius;
    const float disc = b * b - 4 * c;
    // A line that only touches the sphere has disc 0 and counts as a miss; the negated comparison
    // also turns away NaN.
    if (!(disc > 0))
        return false;
    const float root = std::sqrt(disc);
    t1 = (-b + root) / 2;
    t0 = (-b - root) / 2;
    if (t1 <= 0 || t0 >= length)
        return false;
    // A start inside the sphere gives a negative t0, which becomes 0 so that nothing behind the
    // start is tested.
    t0 = std::max(t0, 0.0f);
    t1 = std::min(t1, length);
    return t0 != t1;
}

// Returns null for null geometry as well as for geometry without a collider, so callers need one
// check for both.
geom::IVectorCollider* colliderOf(IBase* geometry) {
    IBase* part = geometry ? geometry->queryInterface(geom::IID_IVectorCollider) : nullptr;
    return static_cast<geom::IVectorCollider*>(part);
}

bool askCollider(geom::IVectorCollider* collider, IObject* object, const Vec3& from, const Vec3& piece, Vec3& point,
    Vec3& normal) {
    // The collider's three extra results are not used by the line tests and are dropped here.
    float first, second, third;
    return collider->getDistanceToGeometry(false, object->getAbsoluteTransformation(), from, piece, normal, point,
        first, second, third, nullptr);
}

// Every object reachable through the child and sibling links below first whose flags hold all of mask.
void appendBelowWithFlags(ICompositeObject* first, unsigned int mask, ObjectVector& objects) {
    // Siblings are walked by the loop and children by recursion. An object that fails the mask is
    // left out but its children are still visited, and a mask of 0 takes everything.
    for (ICompositeObject* object = first; object; object = object->getSibling()) {
        if ((object->getFlags() & mask) == mask)
            objects.push_back(object);
        appendBelowWithFlags(object->getChild(), mask, objects);
    }
}

// The exact test of one candidate: its collider is asked about the part of the line inside its bounding
// sphere, in pieces of about two units, nearest piece first.
bool hitsCandidate(IObject* object, ObjectPredicator* predicator, const Vec3& start, const Vec3& u, float length,
    Vec3& point, Vec3& normal) {
    if (!predicator->predicate(object))
        return false;
    geom::IVectorCollider* collider = colliderOf(getGeometry(object));
    if (!collider)
        return false;
    float t0, t1;
    if (!clipToSphere(start, u, length, positionOf(object), object->getBoundingRadius(), t0, t1))
        return false;
    Vec3 from = start + u * t0;
    const Vec3 part = u * (t1 - t0);
    // The cap keeps the conversion to int in range for huge spheres and rays. A part 7.3 units
    // long gives whole = 7 and steps = 4, so pieces of about 1.8 units; anything shorter than 2
    // units is asked as a single piece.
    const int whole = static_cast<int>(std::min(part.getMagnitude(), 1.0e9f));
    const int steps = whole / 2 + 1;
    const Vec3 piece = part * (1.0f / float(steps));
    for (int i = 0; i < steps; ++i) {
        if (askCollider(collider, object, from, piece, point, normal))
            return true;
        from += piece;
    }
    return false;
}

}  // namespace

void ObjectManager::lineCandidates(IObject* object, ObjectVector& list, ObjectPredicator* predicator,
    ObjectPredicator* secondPredicator) {
    list.clear();
    // When only roots are wanted, the object itself is the sole candidate and secondPredicator is
    // not consulted.
    if (predicator && predicator->asksForRootsOnly()) {
        if (predicator->predicate(object))
            list.push_back(object);
        return;
    }
    getChilds(object, list, predicator, secondPredicator);
}

bool ObjectManager::intersectLine(IObject*& hitObject, Vec3& hitPoint, Vec3& hitNormal, int&, const Pos3& start,
    const Vec3& ray, ObjectPredicator* predicator) {
    if (!predicator)
        return false;
    const float length = ray.getMagnitude();
    // A zero ray has no direction, and the division below would fail on it. On this and the other
    // early returns hitObject keeps the caller's value; it is set to null only once the cullers
    // have found something.
    if (length == 0)
        return false;
    const Vec3 u = ray * (1.0f / length);
    const Vec3 from(start);
    if (!findAlongLine(start, ray))
        return false;
    std::sort(mSortedHits.begin(), mSortedHits.end(), DistanceSortPredicate());
    hitObject = nullptr;

    // Found roots and their descendants go into one list, so a child competes with its parent for
    // the nearest hit. The flag mask is a first filter; hitsCandidate still asks the predicator
    // about each one.
    mTempObjects.clear();
    for (const auto& [distance, object] : mSortedHits) {
        mTempObjects.push_back(object);
        if (!predicator->asksForRootsOnly())
            appendBelowWithFlags(object->getChild(), predicator->getFlags(), mTempObjects);
    }

    IObject* best = nullptr;
    Vec3 bestPoint, bestNormal;
    float bestDistance = 0;  // squared
    for (IObject* candidate : mTempObjects) {
        if (best) {
            // Skip spheres whose nearest point lies beyond the best hit.
            const float gap = (from - positionOf(candidate)).getMagnitude() - candidate->getBoundingRadius();
            // With a best hit 8 units away (64 squared), a sphere 12 away with radius 3 has a gap
            // of 9, and 81 > 64 skips it. A gap of 0 or less means the start is inside the sphere,
            // so it is always tested.
            if (gap > 0 && gap * gap > bestDistance)
                continue;
        }
        Vec3 point, normal;
        if (!hitsCandidate(candidate, predicator, from, u, length, point, normal))
            continue;
        const float distance = (point - from).getMagnitudeSqr();
        // The comparison is strict, so of two equally distant hits the earlier candidate stays.
        if (!best || distance < bestDistance) {
            best = candidate;
            bestPoint = point;
            bestNormal = normal;
            bestDistance = distance;
        }
    }
    if (!best)
        return false;
    hitObject = best;
    hitPoint = bestPoint;
    hitNormal = bestNormal;
    return true;
}

bool ObjectManager::intersectLineWithSpheres(IObject*& hitObject, Vec3& hitPoint, Vec3& hitNormal, int&,
    const Pos3& start, const Vec3& ray, ObjectPredicator* predicator, ObjectPredicator* secondPredicator,
    float factor) {
    mTempObjects.clear();
    if (!findAlongLine(start, ray))
        return false;
    hitObject = nullptr;
    Vec3 u = ray;
    u.normalize();
    const float length = ray.getMagnitude();
    const Vec3 from(start);
    // The hits are taken in the order the cullers gave them, without sorting, and the first
    // accepted candidate ends the search, so the result need not be the nearest object.
    for (const auto& [distance, found] : mSortedHits) {
        lineCandidates(found, mLineCandidates, predicator, secondPredicator);
        for (IObject* object : mLineCandidates) {
            IGeometry* geometry = getGeometry(object);
            // The collider is only required to exist; the test itself uses nothing but the
            // geometry's radius and the object's position.
            if (!geometry || !colliderOf(geometry))
                continue;
            const float radius = geometry->getRadius();
            if (!(radius > 0))
                continue;
            // Closeness: 0 when the line passes through the centre, 1 at the rim.
            const Vec3 centre = positionOf(object);
            // This is the point of the line segment nearest the centre. For a ray of 10 units
            // along x from the origin and a centre at (14, 3, 0), t is clamped from 14 to 10, the
            // offset is (4, 3, 0) with length 5, and a radius of 10 gives a closeness of 0.5.
            const float t = std::clamp(u.dot(centre - from), 0.0f, length);
            const Vec3 offset = centre - (from + u * t);
            const float closeness = offset.getMagnitude() / radius;
            if (closeness >= 1)
                continue;
            if ((0.25f + 0.75f * (1 - closeness)) * factor < Rand.getUniform()) {
                Vec3 away = -offset;
                away.normalize();
                hitObject = object;
                hitPoint = centre;
                hitNormal = Vec3(-away.z, away.y, away.x);
                return true;
            }
        }
    }
    return false;
}

bool ObjectManager::raycast(const Pos3& start, const Vec3& ray, ObjectPredicator* predicator,
    ObjectPredicator* secondPredicator, unsigned int* lod) {
    const float length = ray.getMagnitude();
    if (length == 0)
        return false;
    const Vec3 u = ray * (1.0f / length);
    const Vec3 from(start);
    if (!findAlongLine(start, ray))
        return false;
    // Any hit will do, so the list needs no sorting. mSortedHits and mLineCandidates are members
    // shared with the other line tests, so a predicator must not start another line query while
    // this loop runs.
    for (const auto& [distance, found] : mSortedHits) {
        lineCandidates(found, mLineCandidates, predicator, secondPredicator);
        for (IObject* object : mLineCandidates) {
            geom::ICollisionMesh* mesh = getCollisionMesh(object);
            if (!mesh)
                continue;
            // Requiring at least one level also keeps the unsigned count - 1 below from wrapping
            // round. With three levels, a requested level of 5 becomes 2.
            const bool chooseLevel = lod && mesh->getNumCollisionLods() > 0;
            const unsigned int savedLevel = chooseLevel ? mesh->getCollisionLod() : 0;
            if (chooseLevel)
                mesh->setCollisionLod(std::min(*lod, mesh->getNumCollisionLods() - 1));
            bool hit = false;
            float t0, t1;
            if (geom::IVectorCollider* collider = colliderOf(mesh)) {
                if (clipToSphere(from, u, length, positionOf(object), object->getBoundingRadius(), t0, t1)) {
                    Vec3 point, normal;
                    // The whole clipped part is asked in one call, not in short pieces as in
                    // hitsCandidate.
                    hit = askCollider(collider, object, from + u * t0, u * (t1 - t0), point, normal);
                }
            }
            // The mesh's own level is put back before the early return, so a hit and a miss both
            // leave the mesh as it was.
            if (chooseLevel)
                mesh->setCollisionLod(savedLevel);
            if (hit)
                return true;
        }
    }
    return false;
}

}  // namespace quor::tal2::world
