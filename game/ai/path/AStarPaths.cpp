// What a finished search hands out: its path from the start to the last node, into a buffer, an array or a
// ring, and the closed nodes it reached.
#include "game/ai/path/AStar.h"

#include <algorithm>

namespace quor::gw::ai {

std::vector<const SearchNode*> AStar::pathBackwards() const {
    std::vector<const SearchNode*> path;
    // A parent chain is never longer than the nodes handed out; the bound keeps a damaged chain finite.
    for (const SearchNode* node = mLastNode; node && path.size() <= mAllNodes.size(); node = node->parent)
        path.push_back(node);
    return path;
}

int AStar::makePath(IPathBuffer& buffer) {
    const std::vector<const SearchNode*> path = pathBackwards();
    for (auto node = path.rbegin(); node != path.rend(); ++node)
        buffer.push_back((*node)->position);
    restoreLists();
    return static_cast<int>(path.size());
}

int AStar::makePath(MapPos* out, int max, int* tags) {
    const std::vector<const SearchNode*> path = pathBackwards();
    const int count = std::min(static_cast<int>(path.size()), std::max(max, 0));
    for (int i = 0; i < count; ++i) {
        const SearchNode* node = path[path.size() - 1 - std::size_t(i)];
        out[i] = node->position;
        if (tags)
            tags[i] = node->tag;
    }
    return count;
}

int AStar::makePath(quor::tal2::WrappedArray<MapPos>& ring, int, int*) {
    const std::vector<const SearchNode*> path = pathBackwards();
    const int length = static_cast<int>(path.size());
    const int capacity = ring.getCapacity();
    if (capacity <= 0)
        return length;
    const int size = ring.size();
    // A ring holds capacity - 1 elements at most: growing to capacity would leave it empty.
    const int grow = std::max(0, std::min(length, capacity - 1 - size));
    ring.setEnd(ring.getEnd() + grow);
    const int newSize = ring.size();
    // From the last node back towards the start, into the slots before the end that the ring holds.
    for (int i = 0; i < length; ++i) {
        const int offset = newSize - 1 - i;
        if (offset < 0 || offset >= newSize)
            break;
        ring.at(offset) = path[std::size_t(i)]->position;
    }
    return length;
}

int AStar::makeFillPath(MapPos* out, int max, int* tags) {
    int count = 0;
    for (const SearchNode* node = mClosedHead; node && count < max; node = node->closedNext) {
        out[count] = node->position;
        if (tags)
            tags[count] = node->tag;
        ++count;
    }
    return count;
}

}  // namespace quor::gw::ai
