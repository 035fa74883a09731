// The sphere tree's queries, over its compact copy: wide nodes in the order a depth-first walk meets them
// (left before right), each carrying the spheres of a tree node's children and grandchildren, so that a
// visit tests two levels at once, lane by lane exactly as the tree's own walk tests one node; the leaves'
// objects and centres, in walk order. The objects come out in the walk's order, as the tree's own walk
// gives them. A short segment (a shot's step) or a small sphere looks in the leaves' bins instead of walking
// from the root.
#include "world/object/BinTreeCuller.h"

#include "rend/math/Frustum.h"
#include "world/object/CullerLanes.h"
#include "world/object/ObjectPredicator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace quor::tal2::world {

namespace {

using namespace lanes;

// On a reference in the walks: the node lies wholly inside, every leaf below it is taken without a test.
constexpr std::uint32_t kInsideBit = 0x40000000u;

bool isLeafRef(std::uint32_t ref) { return ref & BinTreeCuller::kLeafBit; }

// The two children's values, each in the two lanes of its own children.
Lanes childLanes(const float (&values)[2]) { return Lanes{values[0], values[0], values[1], values[1]}; }

// The spheres of a node's lanes, and of the children above them.
struct LaneSpheres {
    Lanes x, y, z, r;
};
LaneSpheres grandchildren(const BinTreeCuller::WideNode& node) {
    return {lanesOf(node.mX), lanesOf(node.mY), lanesOf(node.mZ), lanesOf(node.mR)};
}
LaneSpheres children(const BinTreeCuller::WideNode& node) {
    return {childLanes(node.mChildX), childLanes(node.mChildY), childLanes(node.mChildZ), childLanes(node.mChildR)};
}

// The lanes a visit meets, from test(spheres, inside) → met of one level: a lane is met when its child is
// and the lane itself is, or its child lies wholly inside (its leaves are then all met without a test).
// inside: the lanes whose leaves are all met.
// The lanes' references come back with kInsideBit where their leaves are all met.
template <class Test>
Mask meetLanes(const BinTreeCuller::WideNode& node, Test test, Refs& refs) {
    std::memcpy(&refs, node.mRef, sizeof refs);
    Mask childInside, laneInside;
    const Mask childMet = test(children(node), childInside);
    if (!anyLane(childMet))
        return childMet;  // and the lanes below are not tested
    const Mask laneMet = test(grandchildren(node), laneInside);
    const Mask used = refs != BinTreeCuller::kNoLane;
    refs |= Refs(childInside | laneInside) & kInsideBit;
    return used & childMet & (childInside | laneMet);
}

// The walk from the root (met already): reached(first, end, inside) for the leaves met, in walk order: a
// run of leaves below a node that lies wholly inside, or one leaf.
// test(spheres, inside) answers which lanes of one level are met, and in inside those whose leaves are all
// met without a test (a lane pushed with kInsideBit). Whether a lane is met is as good as random, so it
// is pushed without a jump: written always, kept when met.
template <class Test, class Reached>
void walk(const std::vector<BinTreeCuller::WideNode>& wide, std::uint32_t* pending, std::uint32_t root, Test test,
    Reached reached) {
    std::size_t top = 0;
    pending[top++] = root;
    while (top) {
        const std::uint32_t taken = pending[--top];
        const std::uint32_t ref = taken & ~kInsideBit;
        const bool inside = taken & kInsideBit;
        if (isLeafRef(ref)) {
            const std::uint32_t leaf = ref & ~BinTreeCuller::kLeafBit;
            reached(leaf, leaf + 1, inside);
            continue;
        }
        const BinTreeCuller::WideNode& node = wide[ref];
        if (inside) {
            reached(node.mFirstLeaf, node.mEndLeaf, true);
            continue;
        }
        // The wide nodes waiting right below are tested alongside, so that their fetches overlap; their
        // lanes go below this node's, deepest first, where they would have gone had each been taken after
        // the subtrees above it.
        constexpr int kAlongside = 8;
        const BinTreeCuller::WideNode* batch[kAlongside] = {&node};
        int count = 1;
        while (count < kAlongside && top && !(pending[top - 1] & (BinTreeCuller::kLeafBit | kInsideBit)))
            batch[count++] = &wide[pending[--top]];
        Mask met[kAlongside];
        Refs refs[kAlongside];
        for (int i = 0; i < count; ++i)
            met[i] = meetLanes(*batch[i], test, refs[i]);
        for (int i = count - 1; i >= 0; --i) {
            for (int lane = 3; lane >= 0; --lane) {
                pending[top] = refs[i][lane];
                top -= std::size_t(std::make_signed_t<std::size_t>(met[i][lane]));
            }
        }
    }
}

}  // namespace

bool BinTreeCuller::layout() {
    if (!mLayoutStale)
        return mRoot != nullptr;
    mLayoutStale = false;
    mWide.clear();
    mLeafObjects.clear();
    mLeafCentres.clear();
    mLeafPlaces.clear();
    mWidePlaces.clear();
    if (!mRoot)
        return false;
    std::vector<float> leafRadii;
    auto leafRef = [this, &leafRadii](const Node* leaf) {
        mLeafObjects.push_back(leaf->mUserValue);
        mLeafCentres.push_back(leaf->mCentre);
        mLeafPlaces.emplace_back();
        leafRadii.push_back(leaf->mRadius);
        return static_cast<std::uint32_t>(mLeafObjects.size() - 1) | kLeafBit;
    };
    mRootSphere = {mRoot->mCentre, mRoot->mRadius};
    if (mRoot->isLeaf()) {
        mRootRef = leafRef(mRoot);
        mBins.build(mLeafCentres, leafRadii);
        return true;
    }
    // Depth first without recursion (a tree that was never balanced may be deep): a wide node is numbered
    // when its tree node is first met, and its leaves are known once its four lanes are done.
    struct Frame {
        const Node* node;
        std::uint32_t index;
        int nextLane;
    };
    std::vector<Frame> frames;
    auto open = [this, &frames](const Node* node) {
        const auto index = static_cast<std::uint32_t>(mWide.size());
        WideNode& wide = mWide.emplace_back();
        mWidePlaces.emplace_back();
        for (int c = 0; c < 2; ++c) {
            const Node* child = c ? node->mRight : node->mLeft;
            wide.mChildX[c] = child->mCentre.x, wide.mChildY[c] = child->mCentre.y;
            wide.mChildZ[c] = child->mCentre.z, wide.mChildR[c] = child->mRadius;
        }
        wide.mFirstLeaf = static_cast<std::uint32_t>(mLeafObjects.size());
        frames.push_back({node, index, 0});
        return index;
    };
    mRootRef = open(mRoot);
    while (!frames.empty()) {
        const Frame top = frames.back();
        if (top.nextLane == 4) {
            mWide[top.index].mEndLeaf = static_cast<std::uint32_t>(mLeafObjects.size());
            frames.pop_back();
            continue;
        }
        const int lane = frames.back().nextLane++;
        const Node* child = lane < 2 ? top.node->mLeft : top.node->mRight;
        const Node* held = child->isLeaf() ? (lane & 1 ? nullptr : child) : (lane & 1 ? child->mRight : child->mLeft);
        const Sphere sphere = held ? Sphere{held->mCentre, held->mRadius} : Sphere{};
        std::uint32_t ref = kNoLane;
        if (held) {
            ref = held->isLeaf() ? leafRef(held) : open(held);  // may move the frames and the wide nodes
            LanePlace& place = isLeafRef(ref) ? mLeafPlaces[ref & ~kLeafBit] : mWidePlaces[ref];
            place = {top.index, static_cast<std::uint32_t>(lane)};
        }
        WideNode& wide = mWide[top.index];
        wide.mX[lane] = sphere.mCentre.x, wide.mY[lane] = sphere.mCentre.y, wide.mZ[lane] = sphere.mCentre.z;
        wide.mR[lane] = sphere.mRadius;
        wide.mRef[lane] = ref;
    }
    mBins.build(mLeafCentres, leafRadii);
    return true;
}

template <class Touches>
bool BinTreeCuller::reachedThroughBins(const Vec3& centre, float around, Touches touches) {
    mCandidates.clear();
    if (!mBins.gather(centre.x - around, centre.z - around, centre.x + around, centre.z + around, mCandidates))
        return false;
    std::size_t kept = 0;
    for (std::uint32_t leaf : mCandidates)
        if (reachedByWalk(leaf, touches))
            mCandidates[kept++] = leaf;
    mCandidates.resize(kept);
    std::sort(mCandidates.begin(), mCandidates.end());
    return true;
}

template <class Touches>
bool BinTreeCuller::reachedByWalk(std::uint32_t leaf, Touches touches) const {
    for (LanePlace place = mLeafPlaces[leaf]; place.wide != kNoLane; place = mWidePlaces[place.wide]) {
        const WideNode& wide = mWide[place.wide];
        const std::uint32_t lane = place.lane, child = lane >> 1;
        const Sphere childSphere{Vec3(wide.mChildX[child], wide.mChildY[child], wide.mChildZ[child]),
            wide.mChildR[child]};
        const Sphere laneSphere{Vec3(wide.mX[lane], wide.mY[lane], wide.mZ[lane]), wide.mR[lane]};
        if (!touches(laneSphere) || !touches(childSphere))
            return false;
    }
    return true;
}

std::uint32_t* BinTreeCuller::walkStack() {
    // What waits on the stack are nodes none of which lies below another, so never more than the leaves;
    // a push writes one place beyond before it keeps what it wrote.
    mWalk.resize(mLeafObjects.size() + 4);
    return mWalk.data();
}

void BinTreeCuller::getAllObjects(Objects& objects) {
    layout();
    objects.insert(objects.end(), mLeafObjects.begin(), mLeafObjects.end());
}

void BinTreeCuller::getObjects(const Vec3& centre, float radius, Objects& objects, ObjectPredicator* predicator) {
    auto meets = [&centre, radius](const Sphere& s) {
        const float reach = s.mRadius + radius;
        return !((centre - s.mCentre).getMagnitudeSqr() > reach * reach);
    };
    // A sphere that lies inside the query's, with room to spare for the rounding of the spheres below it,
    // has every leaf below it met: they are taken in walk order without a test.
    const float slack = 0.05f + 1.0e-4f * (std::abs(centre.x) + std::abs(centre.y) + std::abs(centre.z) + radius);
    auto test = [x = splat(centre.x), y = splat(centre.y), z = splat(centre.z), radius = splat(radius),
                    shrunk = splat(radius - slack)](const LaneSpheres& s, Mask& inside) {
        const Lanes reach = s.r + radius;
        const Lanes dx = x - s.x, dy = y - s.y, dz = z - s.z;
        const Lanes distanceSqr = dx * dx + dy * dy + dz * dz;
        const Lanes room = shrunk - s.r;
        inside = (room > 0.0f) & (distanceSqr < room * room);
        return ~(distanceSqr > reach * reach);
    };
    if (!layout() || !meets(mRootSphere))
        return;
    // A small sphere takes the leaves of the bins around it that the walk would reach, in its order.
    if (reachedThroughBins(centre, radius + slack, meets)) {
        for (std::uint32_t leaf : mCandidates)
            if (!predicator || predicator->predicate(mLeafObjects[leaf]))
                objects.push_back(mLeafObjects[leaf]);
        return;
    }
    // The objects are written to the scratch first (never more than the leaves) and appended at once.
    mFound.resize(mLeafObjects.size());
    IObject** found = mFound.data();
    std::size_t count = 0;
    walk(mWide, walkStack(), mRootRef, test, [&](std::uint32_t first, std::uint32_t end, bool) {
        IObject* const* leaves = mLeafObjects.data();
        if (!predicator) {
            if (end - first == 1)
                found[count] = leaves[first];
            else
                std::copy(leaves + first, leaves + end, found + count);
            count += end - first;
            return;
        }
        for (std::uint32_t leaf = first; leaf < end; ++leaf) {
            found[count] = leaves[leaf];
            count += predicator->predicate(leaves[leaf]);
        }
    });
    objects.insert(objects.end(), found, found + count);
}

void BinTreeCuller::getObjects(const Frustum& frustum, Objects& inside, Objects& border, ObjectPredicator* predicator) {
    // A filter that asks for visible objects is not asked at all.
    ObjectPredicator* filter = predicator && !(predicator->getFlags() & OFIsVisible) ? predicator : nullptr;
    // Outside as soon as a plane has the centre farther than the radius in front; wholly inside when every
    // plane has the whole sphere behind it.
    auto mark = [&frustum](const Sphere& s, bool& whollyInside) {
        whollyInside = true;
        for (int plane : kFrustumTestOrder) {
            const float d = frustum.getPlane(plane).distanceToPoint(s.mCentre);
            if (d > s.mRadius)
                return false;
            if (!(d + s.mRadius < 0))
                whollyInside = false;
        }
        return true;
    };
    auto test = [&frustum](const LaneSpheres& s, Mask& whollyInside) {
        Mask outside = {0, 0, 0, 0};
        whollyInside = ~outside;
        for (int plane : kFrustumTestOrder) {
            const BasePlane3<float>& p = frustum.getPlane(plane);
            const Lanes d = (p.normal.x * s.x + p.normal.y * s.y + p.normal.z * s.z) + p.d;
            outside |= d > s.r;
            whollyInside &= d + s.r < 0.0f;
        }
        return ~outside;
    };
    bool rootInside = false;
    if (!layout() || !mark(mRootSphere, rootInside))
        return;
    walk(mWide, walkStack(), mRootRef | (rootInside ? kInsideBit : 0), test,
        [&](std::uint32_t first, std::uint32_t end, bool whollyInside) {
            Objects& objects = whollyInside ? inside : border;
            for (std::uint32_t leaf = first; leaf < end; ++leaf)
                if (!filter || filter->predicate(mLeafObjects[leaf]))
                    objects.push_back(mLeafObjects[leaf]);
        });
}

void BinTreeCuller::getObjects(const Pos3& start, const Vec3& ray, Hits& hits) {
    const Vec3 from(start);
    const Vec3 mid = from + ray * 0.5f;
    const float half = (ray * 0.5f).getMagnitude();
    if (half < 0.001f)
        return;
    const Vec3 end = from + ray;
    const float lengthSqr = ray.getMagnitudeSqr();
    const Vec3 rayScaled = ray * (1.0f / lengthSqr);
    const Vec3 unit = ray * (1.0f / std::sqrt(lengthSqr));
    // Written as the negations of the tests that drop a node, so that a NaN drops nothing. It runs on the
    // root and on the spheres above a leaf the bins offer, which mostly pass: the tests stop once one
    // decides.
    auto touches = [&](const Sphere& s) {
        const Vec3& c = s.mCentre;
        const float r = s.mRadius;
        const float reach = r + half;
        if ((mid - c).getMagnitudeSqr() > reach * reach)
            return false;
        const float rr = r * r;
        if ((from - c).getMagnitudeSqr() < rr || (end - c).getMagnitudeSqr() < rr)
            return true;
        const float t = ray.dot(c - from);
        return !(t < 0) && !((from + rayScaled * t - c).getMagnitudeSqr() > rr);
    };
    // The same tests on four spheres at once; no sphere is taken whole. ray . (c - from) is the negated
    // ray . (from - c), to the bit.
    auto test = [fx = splat(from.x), fy = splat(from.y), fz = splat(from.z), ex = splat(end.x), ey = splat(end.y),
                    ez = splat(end.z), mx = splat(mid.x), my = splat(mid.y), mz = splat(mid.z), rx = splat(ray.x),
                    ry = splat(ray.y), rz = splat(ray.z), qx = splat(rayScaled.x), qy = splat(rayScaled.y),
                    qz = splat(rayScaled.z), half = splat(half)](const LaneSpheres& s, Mask& inside) {
        inside = Mask{0, 0, 0, 0};
        const Lanes reach = s.r + half;
        const Lanes rr = s.r * s.r;
        const Lanes sx = fx - s.x, sy = fy - s.y, sz = fz - s.z;
        const Lanes t = -(rx * sx + ry * sy + rz * sz);
        const Lanes dx = mx - s.x, dy = my - s.y, dz = mz - s.z;
        const Mask nearMiddle = ~(dx * dx + dy * dy + dz * dz > reach * reach);
        if (!anyLane(nearMiddle))
            return nearMiddle;
        const Lanes gx = ex - s.x, gy = ey - s.y, gz = ez - s.z;
        const Mask endInside = (sx * sx + sy * sy + sz * sz < rr) | (gx * gx + gy * gy + gz * gz < rr);
        const Lanes px = (fx + qx * t) - s.x, py = (fy + qy * t) - s.y, pz = (fz + qz * t) - s.z;
        const Mask passes = ~(t < 0.0f) & ~(px * px + py * py + pz * pz > rr);
        return nearMiddle & (endInside | passes);
    };
    if (!layout() || !touches(mRootSphere))
        return;
    // A short segment takes the leaves of the bins around it that the walk would reach, in the walk's
    // order: every leaf it reports meets the sphere around the segment, and so lies in those bins.
    const float slack = 0.05f + 1.0e-3f * (std::abs(mid.x) + std::abs(mid.z) + half);
    const float around = half + slack;
    if (reachedThroughBins(mid, around, touches)) {
        for (std::uint32_t leaf : mCandidates)
            hits.emplace_back(unit.dot(mLeafCentres[leaf] - from), mLeafObjects[leaf]);
        return;
    }
    walk(mWide, walkStack(), mRootRef, test, [&](std::uint32_t leaf, std::uint32_t, bool) {
        hits.emplace_back(unit.dot(mLeafCentres[leaf] - from), mLeafObjects[leaf]);
    });
}

}  // namespace quor::tal2::world
