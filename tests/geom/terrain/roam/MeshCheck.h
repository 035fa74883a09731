#pragma once
// Walks a ROAM terrain's split trees after a frame and reports what breaks the mesh: a link to a node
// that is not a leaf, a link that is not returned, neighbours that do not share the whole edge, and
// T-junctions (a leaf's corner in the middle of another leaf's edge).
#include "geom/terrain/roam/RoamTerrain.h"

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarvos::test {

class MeshCheck {
public:
    using BinTree = quor::tal2::geom::BinTree;
    using Corner = std::pair<int, int>;  // doubled sample coordinates

    explicit MeshCheck(quor::tal2::geom::RoamTerrain& terrain) {
        const int n = quor::tal2::geom::Base::mPatchSize - 1;
        for (quor::tal2::geom::BinTriPatch* patch : terrain.getVisiblePatches()) {
            const int ox = patch->mOriginX, oz = patch->mOriginZ;
            walk(patch->mLeftRoot, {2 * ox, 2 * oz}, {2 * ox, 2 * (oz + n)}, {2 * (ox + n), 2 * oz});
            walk(patch->mRightRoot, {2 * (ox + n), 2 * (oz + n)}, {2 * (ox + n), 2 * oz}, {2 * ox, 2 * (oz + n)});
        }
    }

    std::size_t leafCount() const { return mLeaves.size(); }

    // Empty when the mesh is sound; else the first fault found.
    std::string fault() const {
        std::set<Corner> corners;
        for (const auto& [tri, leaf] : mLeaves)
            corners.insert(std::begin(leaf.c), std::end(leaf.c));
        for (const auto& [tri, leaf] : mLeaves) {
            // Edges: hypotenuse (left, right), left leg (apex, left), right leg (apex, right).
            const std::pair<Corner, Corner> edges[3] = {{leaf.c[1], leaf.c[2]}, {leaf.c[0], leaf.c[1]}, {leaf.c[0], leaf.c[2]}};
            BinTree* const links[3] = {tri->mBaseNeighbor, tri->mLeftNeighbor, tri->mRightNeighbor};
            for (int e = 0; e < 3; ++e) {
                const Corner middle{(edges[e].first.first + edges[e].second.first) / 2,
                    (edges[e].first.second + edges[e].second.second) / 2};
                if (corners.count(middle))
                    return "T-junction";
                if (!links[e])
                    continue;
                auto other = mLeaves.find(links[e]);
                if (other == mLeaves.end())
                    return "a link to a node that is not a drawn leaf";
                const int back = other->second.edgeOf(edges[e]);
                if (back < 0)
                    return "neighbours that do not share the edge";
                BinTree* const otherLinks[3] = {links[e]->mBaseNeighbor, links[e]->mLeftNeighbor,
                    links[e]->mRightNeighbor};
                if (otherLinks[back] != tri)
                    return "a link that is not returned";
            }
        }
        return {};
    }

private:
    struct Leaf {
        Corner c[3];  // apex, left end, right end
        int edgeOf(const std::pair<Corner, Corner>& edge) const {
            const std::pair<Corner, Corner> mine[3] = {{c[1], c[2]}, {c[0], c[1]}, {c[0], c[2]}};
            for (int e = 0; e < 3; ++e)
                if ((mine[e].first == edge.first && mine[e].second == edge.second) ||
                    (mine[e].first == edge.second && mine[e].second == edge.first))
                    return e;
            return -1;
        }
    };

    void walk(BinTree* tri, Corner apex, Corner left, Corner right) {
        if (!tri->mLeftChild) {
            mLeaves[tri] = Leaf{{apex, left, right}};
            return;
        }
        const Corner middle{(left.first + right.first) / 2, (left.second + right.second) / 2};
        walk(tri->mLeftChild, middle, apex, left);
        walk(tri->mRightChild, middle, right, apex);
    }

    std::map<BinTree*, Leaf> mLeaves;
};

}  // namespace tarvos::test
