#pragma once
// The first-hit walk of a BSP tree, a template so that the caller's face test is inlined: a segment query
// tests a few hundred faces at most, and a call per face shows.
#include "geom/collision/Bsp.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::geom {

template <class HitTest>
void Bsp::findFirstHitBelow(std::int32_t first, const Vec3& start, const Vec3& end, HitTest& test) {
    // The face test and the walk work out where the segment meets a plane each in their own way: a part
    // reaches this far (in the tree's units, plus a share of the segment's coordinates) past its plane, so
    // that rounding loses no hit on or near it.
    constexpr float kPlaneSlack = 1e-3f;
    constexpr float kRelativeSlack = 1e-5f;
    // A part is skipped only when it begins clearly after the nearest hit, so hits at the same distance
    // are all tested.
    constexpr float kBeyondHit = 1e-4f;

    const std::uint32_t query = beginQuery();
    if (first < 0) {
        addCheckedFaces(0);
        return;
    }
    const Vec3 direction = end - start;
    float extent = 0.0f;
    for (int i = 0; i < 3; ++i)
        extent = std::max({extent, std::fabs(start[i]), std::fabs(end[i])});
    const float slack = kPlaneSlack + kRelativeSlack * extent;
    float nearest = 2.0f;
    std::uint64_t tested = 0;
    // The walk goes on down the near side; only far sides wait on the stack.
    std::vector<WalkSpan>& stack = walkStack();
    stack.clear();
    const BspNode* nodes = mNodes.data();
    BspFace* faces = mFaces.data();
    const std::uint32_t* lists = mFaceLists.data();
    WalkSpan span{first, 0.0f, 1.0f};
    for (;;) {
        const BspNode& node = nodes[span.node];
        if (span.from > nearest + kBeyondHit) {
            // Beyond the nearest hit: nothing below can be nearer.
        } else if (node.mCount > 0) {
            // A leaf's faces lie anywhere in the face array: all are sent for before the first is read.
            const std::uint32_t* list = lists + node.mFirst;
            for (std::uint32_t i = 0; i < node.mCount; ++i)
                __builtin_prefetch(&faces[list[i]]);
            for (std::uint32_t i = 0; i < node.mCount; ++i) {
                BspFace& face = faces[list[i]];
                if (face.mStamp == query)
                    continue;
                face.mStamp = query;
                if (face.mNormal.dot(direction) < 0.0f) {
                    ++tested;
                    nearest = test.testFace(face);
                }
            }
        } else {
            // Both children are sent for while this node's plane is worked out.
            if (node.mFront >= 0)
                __builtin_prefetch(&nodes[node.mFront]);
            if (node.mBack >= 0)
                __builtin_prefetch(&nodes[node.mBack]);
            // The ends are classified as getCollidingFaces does, so no face it would leave out is tested.
            const float startSide = (start - node.mPlanePoint).dot(node.mPlaneNormal);
            const float endSide = (end - node.mPlanePoint).dot(node.mPlaneNormal);
            const bool startFront = startSide >= 0.0f, endFront = endSide >= 0.0f;
            const std::int32_t nearChild = startFront ? node.mFront : node.mBack;
            if (startFront == endFront) {
                if (nearChild >= 0) {
                    span.node = nearChild;
                    continue;
                }
            } else {
                const std::int32_t farChild = startFront ? node.mBack : node.mFront;
                const float rise = startSide - endSide;
                const float cross = startSide / rise;  // where the segment meets the plane
                float nearTo = span.to, farFrom = span.from;
                if (cross >= 0.0f && cross <= 1.0f) {  // else not finite: both sides take the whole part
                    const float margin = slack / std::fabs(rise);
                    nearTo = std::min(span.to, cross + margin);
                    farFrom = std::max(span.from, cross - margin);
                }
                if (farChild >= 0 && farFrom <= span.to)
                    stack.push_back({farChild, farFrom, span.to});
                if (nearChild >= 0 && span.from <= nearTo) {
                    span = {nearChild, span.from, nearTo};
                    continue;
                }
            }
        }
        if (stack.empty())
            break;
        span = stack.back();
        stack.pop_back();
    }
    addCheckedFaces(tested);
}

}  // namespace quor::tal2::geom
