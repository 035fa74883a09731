// The sphere tree's queries, over its flat copy: the nodes in the order a depth-first walk meets them
// (left before right), each with the index past its subtree, so a walk skips a subtree by a jump and
// otherwise reads on. The objects come out in the walk's order, as the tree's own walk would give them.
#include "world/object/BinTreeCuller.h"

#include "rend/math/Frustum.h"
#include "world/object/ObjectPredicator.h"

#include <cmath>

namespace quor::tal2::world {

namespace {

bool isLeaf(const BinTreeCuller::FlatNode& node, std::size_t index) { return node.mNext == index + 1; }

}  // namespace

const std::vector<BinTreeCuller::FlatNode>& BinTreeCuller::layout() {
    if (!mLayoutStale)
        return mLayout;
    mLayoutStale = false;
    mLayout.clear();
    if (!mRoot)
        return mLayout;
    // Depth first without recursion (a tree that was never balanced may be deep): a node is written when
    // it is first met; an inner node's end is known once its right subtree is written.
    struct Frame {
        Node* node;
        std::uint32_t index;
        bool rightDone;
    };
    std::vector<Frame> frames;
    // Writes the node and the left children below it, down to a leaf.
    auto enter = [this, &frames](Node* node) {
        for (;;) {
            const auto index = static_cast<std::uint32_t>(mLayout.size());
            mLayout.push_back({node->mCentre, node->mRadius, index + 1, node->isLeaf() ? node->mUserValue : nullptr});
            if (node->isLeaf())
                return;
            frames.push_back({node, index, false});
            node = node->mLeft;
        }
    };
    enter(mRoot);
    while (!frames.empty()) {
        if (!frames.back().rightDone) {
            frames.back().rightDone = true;
            enter(frames.back().node->mRight);
            continue;
        }
        mLayout[frames.back().index].mNext = static_cast<std::uint32_t>(mLayout.size());
        frames.pop_back();
    }
    return mLayout;
}

void BinTreeCuller::getAllObjects(Objects& objects) {
    const std::vector<FlatNode>& nodes = layout();
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (isLeaf(nodes[i], i))
            objects.push_back(nodes[i].mUserValue);
}

void BinTreeCuller::getObjects(const Vec3& centre, float radius, Objects& objects, ObjectPredicator* predicator) {
    const std::vector<FlatNode>& nodes = layout();
    for (std::size_t i = 0; i < nodes.size();) {
        const FlatNode& node = nodes[i];
        const float reach = node.mRadius + radius;
        if ((centre - node.mCentre).getMagnitudeSqr() > reach * reach) {
            i = node.mNext;
            continue;
        }
        if (isLeaf(node, i) && (!predicator || predicator->predicate(node.mUserValue)))
            objects.push_back(node.mUserValue);
        ++i;
    }
}

void BinTreeCuller::getObjects(const Frustum& frustum, Objects& inside, Objects& border, ObjectPredicator* predicator) {
    // A filter that asks for visible objects is not asked at all.
    ObjectPredicator* filter = predicator && !(predicator->getFlags() & OFIsVisible) ? predicator : nullptr;
    auto accepts = [filter](const FlatNode& leaf) { return !filter || filter->predicate(leaf.mUserValue); };

    const std::vector<FlatNode>& nodes = layout();
    for (std::size_t i = 0; i < nodes.size();) {
        const FlatNode& node = nodes[i];
        bool outside = false;
        bool whollyInside = true;
        for (int plane : kFrustumTestOrder) {
            const float d = frustum.getPlane(plane).distanceToPoint(node.mCentre);
            if (d > node.mRadius) {
                outside = true;
                break;
            }
            if (!(d + node.mRadius < 0))
                whollyInside = false;
        }
        if (outside) {
            i = node.mNext;
        } else if (isLeaf(node, i)) {
            if (accepts(node))
                (whollyInside ? inside : border).push_back(node.mUserValue);
            ++i;
        } else if (whollyInside) {
            for (std::size_t j = i; j < node.mNext; ++j)
                if (isLeaf(nodes[j], j) && accepts(nodes[j]))
                    inside.push_back(nodes[j].mUserValue);
            i = node.mNext;
        } else {
            ++i;
        }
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

    const std::vector<FlatNode>& nodes = layout();
    for (std::size_t i = 0; i < nodes.size();) {
        const FlatNode& node = nodes[i];
        const Vec3& c = node.mCentre;
        const float r = node.mRadius;
        const float reach = r + half;
        // Written as the negations of the tests that drop a node, so that a NaN drops nothing.
        bool touches = !((mid - c).getMagnitudeSqr() > reach * reach);
        if (touches) {
            const float rr = r * r;
            const bool endInside = (from - c).getMagnitudeSqr() < rr || (end - c).getMagnitudeSqr() < rr;
            if (!endInside) {
                const float t = ray.dot(c - from);
                touches = !(t < 0) && !((from + rayScaled * t - c).getMagnitudeSqr() > rr);
            }
        }
        if (!touches) {
            i = node.mNext;
            continue;
        }
        if (isLeaf(node, i))
            hits.emplace_back(unit.dot(c - from), node.mUserValue);
        ++i;
    }
}

}  // namespace quor::tal2::world
