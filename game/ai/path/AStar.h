#pragma once
// The A* engine of path finding, built for time slices: a search stops when its budget for this frame runs
// out, keeps its lists, and goes on with the next call until it finds the goal or fails. Open and closed
// nodes are found again through two fixed hash tables; the open list is a binary heap whose ties a coin
// breaks, so equally good paths do not always come out the same. Main thread only.
#include "core/WrappedArray.h"
#include "game/ai/api/IPathBuffer.h"
#include "game/ai/path/AStarType.h"
#include "game/ai/path/SearchNode.h"

#include <memory>
#include <vector>

namespace quor::gw::ai {

// The open list: a heap of nodes from slot 1 on (slot 0 holds none).
class PriQueue {
public:
    PriQueue();
    std::size_t size() const { return mHeap.size() - 1; }
    bool isInQueue(const SearchNode& node) const {
        return node.heapSlot != 0 && node.heapSlot < mHeap.size() && mHeap[node.heapSlot] == &node;
    }
    void push(SearchNode* node);
    // Moves a node whose f fell towards the top.
    void notify(SearchNode* node);
    SearchNode* top() const { return mHeap.size() > 1 ? mHeap[1] : nullptr; }
    SearchNode* pop();
    void clear();

private:
    void place(SearchNode* node, std::size_t slot) {
        mHeap[slot] = node;
        node->heapSlot = static_cast<unsigned int>(slot);
    }
    std::vector<SearchNode*> mHeap;
};

class AStar {
public:
    static constexpr int kHashSize = 1009;
    static constexpr int kNodeLimit = 16384;

    // The program's two shared engines: the local searches' and the strategic map's.
    static AStar Local;
    static AStar Strategic;

    AStar();
    ~AStar();
    AStar(const AStar&) = delete;
    AStar& operator=(const AStar&) = delete;

    // A search without a time limit: whether a path was found.
    bool search(AStarType& kind);
    // True when the goal was found or the search stopped for time (then timedOut is set and the next call
    // passes resume); false when it failed, which leaves the engine reset. A resumed call ignores the kind.
    bool performSearch(AStarType& kind, bool resume, bool& timedOut, const double& budget);

    // Hands the path from the start to the last node to the buffer, resets the engine and returns the count.
    int makePath(IPathBuffer& buffer);
    // The first min(path length, max) nodes from the start, with their tags when asked; no reset.
    int makePath(MapPos* out, int max, int* tags = nullptr);
    // Appends the path to the ring (as far as it has room, the nodes nearest the goal kept); returns the
    // path's length.
    int makePath(quor::tal2::WrappedArray<MapPos>& ring, int, int* tags = nullptr);
    // The closed nodes, most recently closed first, at most max.
    int makeFillPath(MapPos* out, int max, int* tags = nullptr);
    void restore() { restoreLists(); }

    // Whether the engine holds a search stopped for time.
    bool isSearching() const { return mKind != nullptr && mSuspended; }
    SearchNode* getLastNode() const { return mLastNode; }
    int getNodeCount() const { return mNodeCount; }

    // Node and list primitives.
    SearchNode* getNewNode();
    void pushOnOpenList(SearchNode* node);
    SearchNode* topFromOpenList() const { return mOpen.top(); }
    SearchNode* popFromOpenList();
    void pushOnClosedList(SearchNode* node);
    void popFromClosedList(SearchNode* node);
    bool isInHash(const SearchNode& node, SearchNode* const* table) const;
    SearchNode* getNode(SearchNode* candidate, bool& foundOpen, bool& foundClosed);

private:
    static int bucketOf(const SearchNode& node);
    static SearchNode* findIn(SearchNode* const* table, const SearchNode& node);
    static void unlinkFrom(SearchNode** table, SearchNode* node);
    void restoreLists();
    // The path from the last node back to the start.
    std::vector<const SearchNode*> pathBackwards() const;
    bool ensureNeighbourBuffers(int count);

    PriQueue mOpen;
    std::vector<SearchNode*> mAllNodes;
    std::unique_ptr<SearchNode*[]> mOpenHash;
    SearchNode* mClosedHead = nullptr;
    std::unique_ptr<SearchNode*[]> mClosedHash;
    int mNodeCount = 0;
    SearchNode* mLastNode = nullptr;
    SearchNode* mStartNode = nullptr;
    SearchNode* mGoalNode = nullptr;
    int mIterationsLeft = 0;
    int mNeighbourCount = 0;
    SearchNode* mNeighbours[AStarType::kNeighbourBuffers] = {};
    float mCosts[AStarType::kNeighbourBuffers] = {};
    std::unique_ptr<AStarType> mKind;  // the search's own copy while it runs
    bool mSuspended = false;
};

}  // namespace quor::gw::ai
