// The sphere tree's queries, over its compact copy: the inner nodes in the order a depth-first walk meets
// them (left before right), each carrying its two children's spheres, so a walk tests a child without
// reading it and enters only what it meets; the leaves' objects and centres, in the same order. The objects
// come out in the walk's order, as the tree's own walk gives them.
#include "world/object/BinTreeCuller.h"

#include "rend/math/Frustum.h"
#include "world/object/ObjectPredicator.h"

#include <cmath>
#include <cstring>

namespace quor::tal2::world {

namespace {

// On a reference in the frustum and sphere walks: the node lies wholly inside, every leaf below it is taken
// without a test.
constexpr std::uint32_t kInsideBit = 0x40000000u;

bool isLeafRef(std::uint32_t ref) { return ref & BinTreeCuller::kLeafBit; }

// The two children of a node side by side: each test runs on both at once, lane for lane the same
// arithmetic as on one sphere. A lane of a mask is all ones where the child is met.
typedef float Pair __attribute__((vector_size(8)));
typedef std::int32_t PairMask __attribute__((vector_size(8)));

Pair pairOf(const float (&values)[2]) {
    Pair pair;
    std::memcpy(&pair, values, sizeof pair);
    return pair;
}

// The walk from the root (met already): reached (leaf index) for each leaf met, in walk order.
// meets(node, inside) answers which of the node's children are met, and in inside those whose leaves are
// all met without a test (a child pushed with kInsideBit). Whether a child is met is as good as random, so
// it is pushed without a jump: written always, kept when met.
template <class Meets, class Reached>
void walk(const std::vector<BinTreeCuller::FlatNode>& inner, std::uint32_t* pending, std::uint32_t root, Meets meets,
    Reached reached) {
    std::size_t top = 0;
    pending[top++] = root;
    auto expand = [&](const BinTreeCuller::FlatNode& node, PairMask met, PairMask inside) {
        pending[top] = node.mChildRef[1] | (std::uint32_t(inside[1]) & kInsideBit);
        top += std::size_t(met[1] & 1);
        pending[top] = node.mChildRef[0] | (std::uint32_t(inside[0]) & kInsideBit);
        top += std::size_t(met[0] & 1);
    };
    while (top) {
        const std::uint32_t taken = pending[--top];
        const std::uint32_t ref = taken & ~kInsideBit;
        if (isLeafRef(ref)) {
            reached(ref & ~BinTreeCuller::kLeafBit);
            continue;
        }
        const BinTreeCuller::FlatNode& node = inner[ref];
        if (taken & kInsideBit) {
            for (std::uint32_t leaf = node.mFirstLeaf; leaf < node.mEndLeaf; ++leaf)
                reached(leaf);
            continue;
        }
        // The inner nodes waiting right below are tested alongside, so that their fetches overlap; their
        // children go below this node's, deepest first, where they would have gone had each been taken
        // after the subtrees above it.
        constexpr int kAlongside = 4;
        const BinTreeCuller::FlatNode* batch[kAlongside] = {&node};
        int count = 1;
        while (count < kAlongside && top && !(pending[top - 1] & (BinTreeCuller::kLeafBit | kInsideBit)))
            batch[count++] = &inner[pending[--top]];
        PairMask met[kAlongside], inside[kAlongside];
        for (int i = 0; i < count; ++i)
            met[i] = meets(*batch[i], inside[i]);
        for (int i = count - 1; i >= 0; --i)
            expand(*batch[i], met[i], inside[i]);
    }
}

}  // namespace

bool BinTreeCuller::layout() {
    if (!mLayoutStale)
        return mRoot != nullptr;
    mLayoutStale = false;
    mInner.clear();
    mLeafObjects.clear();
    mLeafCentres.clear();
    if (!mRoot)
        return false;
    // Depth first without recursion (a tree that was never balanced may be deep): a node is numbered when
    // it is first met, and an inner node's leaves are known once both its children are done.
    struct Frame {
        Node* node;
        std::uint32_t index;
        int nextChild;
    };
    std::vector<Frame> frames;
    auto refer = [this, &frames](Node* node) {
        if (node->isLeaf()) {
            mLeafObjects.push_back(node->mUserValue);
            mLeafCentres.push_back(node->mCentre);
            return static_cast<std::uint32_t>(mLeafObjects.size() - 1) | kLeafBit;
        }
        const auto index = static_cast<std::uint32_t>(mInner.size());
        mInner.push_back({});
        mInner[index].mFirstLeaf = static_cast<std::uint32_t>(mLeafObjects.size());
        frames.push_back({node, index, 0});
        return index;
    };
    mRootSphere = {mRoot->mCentre, mRoot->mRadius};
    mRootRef = refer(mRoot);
    while (!frames.empty()) {
        Frame& top = frames.back();
        const std::uint32_t index = top.index;
        if (top.nextChild == 2) {
            mInner[index].mEndLeaf = static_cast<std::uint32_t>(mLeafObjects.size());
            frames.pop_back();
            continue;
        }
        const int c = top.nextChild++;
        Node* child = c ? top.node->mRight : top.node->mLeft;
        const std::uint32_t ref = refer(child);  // may move the frames and the inner nodes
        mInner[index].setChild(c, child->mCentre, child->mRadius);
        mInner[index].mChildRef[c] = ref;
    }
    return true;
}

std::uint32_t* BinTreeCuller::walkStack() {
    // What waits on the stack are nodes none of which lies below another, so never more than the leaves
    // (one more than the inner nodes); a push writes one place beyond before it keeps what it wrote.
    mWalk.resize(mInner.size() + 2);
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
    // A child whose sphere lies inside the query's, with room to spare for the rounding of the spheres
    // below it, has every leaf below it met: they are taken in walk order without a test.
    const float slack = 0.05f + 1.0e-4f * (std::abs(centre.x) + std::abs(centre.y) + std::abs(centre.z) + radius);
    auto meetsBoth = [x = centre.x, y = centre.y, z = centre.z, radius, slack](const FlatNode& node, PairMask& inside) {
        const Pair r = pairOf(node.mR);
        const Pair reach = r + radius;
        const Pair dx = x - pairOf(node.mX), dy = y - pairOf(node.mY), dz = z - pairOf(node.mZ);
        const Pair distanceSqr = dx * dx + dy * dy + dz * dz;
        const Pair room = (radius - slack) - r;
        inside = (room > 0.0f) & (distanceSqr < room * room);
        return ~(distanceSqr > reach * reach);
    };
    if (!layout() || !meets(mRootSphere))
        return;
    walk(mInner, walkStack(), mRootRef, meetsBoth, [&](std::uint32_t leaf) {
        IObject* object = mLeafObjects[leaf];
        if (!predicator || predicator->predicate(object))
            objects.push_back(object);
    });
}

void BinTreeCuller::getObjects(const Frustum& frustum, Objects& inside, Objects& border, ObjectPredicator* predicator) {
    // A filter that asks for visible objects is not asked at all.
    ObjectPredicator* filter = predicator && !(predicator->getFlags() & OFIsVisible) ? predicator : nullptr;
    auto accepts = [filter](IObject* object) { return !filter || filter->predicate(object); };
    // The sphere's reference for the walk, with kInsideBit when it lies wholly inside; 0 when outside.
    auto mark = [&frustum](const Sphere& s, std::uint32_t ref, std::uint32_t& marked) {
        bool whollyInside = true;
        for (int plane : kFrustumTestOrder) {
            const float d = frustum.getPlane(plane).distanceToPoint(s.mCentre);
            if (d > s.mRadius)
                return false;
            if (!(d + s.mRadius < 0))
                whollyInside = false;
        }
        marked = whollyInside ? ref | kInsideBit : ref;
        return true;
    };
    std::uint32_t marked = 0;
    if (!layout() || !mark(mRootSphere, mRootRef, marked))
        return;
    std::uint32_t* pending = walkStack();
    std::size_t top = 0;
    pending[top++] = marked;
    while (top) {
        const std::uint32_t taken = pending[--top];
        const bool whollyInside = taken & kInsideBit;
        const std::uint32_t ref = taken & ~kInsideBit;
        if (isLeafRef(ref)) {
            IObject* object = mLeafObjects[ref & ~kLeafBit];
            if (accepts(object))
                (whollyInside ? inside : border).push_back(object);
            continue;
        }
        const FlatNode& node = mInner[ref];
        if (whollyInside) {
            for (std::uint32_t leaf = node.mFirstLeaf; leaf < node.mEndLeaf; ++leaf)
                if (accepts(mLeafObjects[leaf]))
                    inside.push_back(mLeafObjects[leaf]);
            continue;
        }
        const bool left = mark(node.child(0), node.mChildRef[0], marked);
        const std::uint32_t leftMarked = marked;
        const bool right = mark(node.child(1), node.mChildRef[1], marked);
        pending[top] = marked;
        top += right;
        pending[top] = leftMarked;
        top += left;
    }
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
    // Written as the negations of the tests that drop a node, so that a NaN drops nothing. Every test is
    // made and the answers combined without a jump: which of them decides is as good as random.
    auto touches = [&](const Sphere& s) {
        const Vec3& c = s.mCentre;
        const float r = s.mRadius;
        const float reach = r + half;
        const float rr = r * r;
        const float t = ray.dot(c - from);
        const bool nearMiddle = !((mid - c).getMagnitudeSqr() > reach * reach);
        const bool endInside = ((from - c).getMagnitudeSqr() < rr) | ((end - c).getMagnitudeSqr() < rr);
        const bool passes = !(t < 0) & !((from + rayScaled * t - c).getMagnitudeSqr() > rr);
        return nearMiddle & (endInside | passes);
    };
    // The same tests on both children at once; no child is taken whole.
    auto touchBoth = [&](const FlatNode& node, PairMask& inside) {
        inside = PairMask{0, 0};
        const Pair cx = pairOf(node.mX), cy = pairOf(node.mY), cz = pairOf(node.mZ);
        const Pair r = pairOf(node.mR);
        const Pair reach = r + half;
        const Pair rr = r * r;
        const Pair t = ray.x * (cx - from.x) + ray.y * (cy - from.y) + ray.z * (cz - from.z);
        const Pair mx = mid.x - cx, my = mid.y - cy, mz = mid.z - cz;
        const PairMask nearMiddle = ~(mx * mx + my * my + mz * mz > reach * reach);
        const Pair sx = from.x - cx, sy = from.y - cy, sz = from.z - cz;
        const Pair ex = end.x - cx, ey = end.y - cy, ez = end.z - cz;
        const PairMask endInside = (sx * sx + sy * sy + sz * sz < rr) | (ex * ex + ey * ey + ez * ez < rr);
        const Pair px = (from.x + rayScaled.x * t) - cx, py = (from.y + rayScaled.y * t) - cy,
                   pz = (from.z + rayScaled.z * t) - cz;
        const PairMask passes = ~(t < 0.0f) & ~(px * px + py * py + pz * pz > rr);
        return nearMiddle & (endInside | passes);
    };
    if (!layout() || !touches(mRootSphere))
        return;
    walk(mInner, walkStack(), mRootRef, touchBoth, [&](std::uint32_t leaf) {
        hits.emplace_back(unit.dot(mLeafCentres[leaf] - from), mLeafObjects[leaf]);
    });
}

}  // namespace quor::tal2::world
