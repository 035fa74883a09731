/*
 * Finds paths with A* in slices that can stop for time and go on later. A fresh search copies its
 * kind, seeds a start node and then repeatedly takes the node of lowest f, lets the kind fill in
 * its neighbours, opens those reached at no greater cost and closes the node. Nodes come from a
 * shared pool and carry their own heap slot, hash link and closed-list links, so one node can be
 * in one hash table at a time. The result is the parent chain from mLastNode, which must be read
 * before restoreLists releases the nodes.
 */
#include "game/ai/path/AStar.h"

#include "core/Debug.h"
#include "core/Random.h"
#include "game/ai/api/IAITimer.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <new>

namespace quor::gw::ai {

// The pool goes before the engines that hand its nodes back, so it is made first and destroyed last.
MemoryPool SearchNode::s_pool(sizeof(SearchNode), 4096, 28);
AStar AStar::Local;
AStar AStar::Strategic;

namespace {

// Slot 0 is never used for a node, so this leaves room for 4000 open nodes before the heap has to
// grow.
constexpr int kOpenReserve = 4001;

// Deadlines are made and tested with this same clock, so just the difference between two readings
// matters.
double timeNow() {
    if (aiTimer)
        return aiTimer->getUpdateTime();
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// The cast runs no constructor, so the fields hold nothing useful until getNewNode and the search
// set them.
SearchNode* newNode() { return static_cast<SearchNode*>(SearchNode::s_pool.allocate(sizeof(SearchNode))); }

// Converting a double outside the int range is undefined, so the sum stops at the limits:
// 2147483000 + 1000 gives INT_MAX and does not wrap.
int clampedSum(double sum) { return sum >= double(INT_MAX) ? INT_MAX : sum <= double(INT_MIN) ? INT_MIN : int(sum); }

// A step's cost is truncated to an integer; sums stay in the int range.
int addCost(int g, float cost) { return clampedSum(double(g) + (std::isnan(cost) ? 0.0 : std::trunc(double(cost)))); }

}  // namespace

bool operator<(const SearchNode& a, const SearchNode& b) {
    if (a.f != b.f)
        return a.f < b.f;
    // Two calls on the same tied pair can disagree, so this must not serve std::sort or an ordered
    // container, which need a consistent order.
    return quor::tal2::Rand.getUniform() < 0.5f;
}

// --- open list ---

PriQueue::PriQueue() {
    mHeap.reserve(kOpenReserve);
    // The empty slot 0 makes the parent of slot i simply i / 2 and its children 2i and 2i + 1. It
    // also lets a heapSlot of 0 mean that a node is not queued.
    mHeap.push_back(nullptr);
}

// Keeps slot 0 and touches no node, so it may run after the nodes have gone back to the pool.
void PriQueue::clear() { mHeap.resize(1); }

// Moves the node up past larger parents, from slot 5 to 2 to 1 at most. It never moves a node
// down, so it suits an f that fell, not one that rose.
void PriQueue::notify(SearchNode* node) {
    std::size_t slot = node->heapSlot;
    while (slot != 1 && *node < *mHeap[slot / 2]) {
        place(mHeap[slot / 2], slot);
        slot /= 2;
        place(node, slot);
    }
}

void PriQueue::push(SearchNode* node) {
    if (isInQueue(*node)) {
        notify(node);
        return;
    }
    mHeap.push_back(node);
    node->heapSlot = static_cast<unsigned int>(mHeap.size() - 1);
    notify(node);
}

SearchNode* PriQueue::pop() {
    if (mHeap.size() < 2)
        return nullptr;
    SearchNode* top = mHeap[1];
    top->heapSlot = 0;
    SearchNode* held = mHeap.back();
    mHeap.pop_back();
    held->heapSlot = 0;
    // The node was the last one, so there is no hole to fill.
    if (held == top)
        return top;
    const std::size_t count = mHeap.size();
    // With f values 1, 3, 2, 7 in slots 1 to 4, 7 is held and 1 leaves. The smaller child 2 moves
    // up to slot 1, and 7 lands in slot 3, giving 2, 3, 7.
    std::size_t hole = 1;
    // The walk always goes to the bottom: a child that is not smaller than the held node takes its place
    // in hand.
    for (std::size_t child = 2; child < count; child = 2 * hole) {
        if (child + 1 < count && *mHeap[child + 1] < *mHeap[child])
            ++child;
        if (*mHeap[child] < *held) {
            place(mHeap[child], hole);
        } else {
            SearchNode* next = mHeap[child];
            place(held, hole);
            held = next;
        }
        hole = child;
    }
    if (hole < count)
        place(held, hole);
    return top;
}

// --- engine ---

AStar::AStar()
    : mOpenHash(new (std::nothrow) SearchNode*[kHashSize]()), mClosedHash(new (std::nothrow) SearchNode*[kHashSize]()) {
    mAllNodes.reserve(kNodeLimit);
    // A failed allocation is reported but leaves a usable object; performSearch then refuses to
    // run.
    if (!mOpenHash || !mClosedHash)
        quor::tal2::debugError() << "AI::Allocation failed";
    restoreLists();
}

AStar::~AStar() {
    for (SearchNode* node : mAllNodes)
        SearchNode::s_pool.release(node, sizeof(SearchNode));
}

void AStar::restoreLists() {
    // An engine that handed out no nodes has clean tables, so the two fills are skipped.
    if (mNodeCount > 0 || !mAllNodes.empty()) {
        if (mOpenHash)
            std::fill(mOpenHash.get(), mOpenHash.get() + kHashSize, nullptr);
        if (mClosedHash)
            std::fill(mClosedHash.get(), mClosedHash.get() + kHashSize, nullptr);
        mClosedHead = nullptr;
        for (SearchNode* node : mAllNodes)
            SearchNode::s_pool.release(node, sizeof(SearchNode));
        mAllNodes.clear();
        mNodeCount = 0;
    }
    mOpen.clear();
    std::fill(std::begin(mNeighbours), std::end(mNeighbours), nullptr);
    mStartNode = mGoalNode = mLastNode = nullptr;
    // The copied kind is not dropped here, but with this flag cleared a resume is refused.
    mSuspended = false;
}

int AStar::bucketOf(const SearchNode& node) {
    // The sum is taken in 64 bits so that large coordinates cannot overflow. Position (100, 100)
    // gives 4800, which is bucket 764. Since y is left out, nodes that differ only there share a
    // bucket, and sameIdentity has to tell entries apart. A node's x and z must not change while
    // it is linked, or unlinkFrom would look in the wrong chain.
    const long long mixed = (long long)node.position.x * 17 + (long long)node.position.z * 31;
    return static_cast<int>(std::llabs(mixed % kHashSize));
}

SearchNode* AStar::findIn(SearchNode* const* table, const SearchNode& node) {
    for (SearchNode* entry = table[bucketOf(node)]; entry; entry = entry->hashNext)
        if (entry->sameIdentity(node))
            return entry;
    return nullptr;
}

void AStar::unlinkFrom(SearchNode** table, SearchNode* node) {
    for (SearchNode** link = &table[bucketOf(*node)]; *link; link = &(*link)->hashNext)
        if (*link == node) {
            *link = node->hashNext;
            node->hashNext = nullptr;
            return;
        }
}

bool AStar::isInHash(const SearchNode& node, SearchNode* const* table) const { return findIn(table, node) != nullptr; }

SearchNode* AStar::getNewNode() {
    // At the limit the caller gets null. Nodes are not returned one by one: mAllNodes owns them
    // until restoreLists or the destructor releases the lot.
    if (mAllNodes.size() >= std::size_t(kNodeLimit))
        return nullptr;
    SearchNode* node = newNode();
    if (!node)
        return nullptr;
    ++mNodeCount;
    mAllNodes.push_back(node);
    node->tag = 0;
    node->heapSlot = 0;
    node->closedPrevious = node->closedNext = node->hashNext = node->parent = nullptr;
    return node;
}

void AStar::pushOnOpenList(SearchNode* node) {
    // A node already queued is in its chain too; linking it twice could make the chain loop.
    if (!mOpen.isInQueue(*node)) {
        const int bucket = bucketOf(*node);
        node->hashNext = mOpenHash[bucket];
        mOpenHash[bucket] = node;
    }
    mOpen.push(node);
}

SearchNode* AStar::popFromOpenList() {
    SearchNode* top = mOpen.pop();
    // Leaving the heap and the hash together frees hashNext for the closed table.
    if (top)
        unlinkFrom(mOpenHash.get(), top);
    return top;
}

// The node must already be off the open list, because both tables use the same hashNext.
void AStar::pushOnClosedList(SearchNode* node) {
    node->closedPrevious = nullptr;
    node->closedNext = mClosedHead;
    if (mClosedHead)
        mClosedHead->closedPrevious = node;
    mClosedHead = node;
    const int bucket = bucketOf(*node);
    node->hashNext = mClosedHash[bucket];
    mClosedHash[bucket] = node;
}

void AStar::popFromClosedList(SearchNode* node) {
    if (node->closedPrevious)
        node->closedPrevious->closedNext = node->closedNext;
    else if (mClosedHead == node)
        mClosedHead = node->closedNext;
    if (node->closedNext)
        node->closedNext->closedPrevious = node->closedPrevious;
    node->closedPrevious = node->closedNext = nullptr;
    unlinkFrom(mClosedHash.get(), node);
}

// Returns the known node for the candidate's identity, or the candidate itself when there is none;
// performSearch recognises a new node by that.
SearchNode* AStar::getNode(SearchNode* candidate, bool& foundOpen, bool& foundClosed) {
    foundOpen = foundClosed = false;
    if (SearchNode* open = findIn(mOpenHash.get(), *candidate)) {
        foundOpen = true;
        return open;
    }
    if (SearchNode* closed = findIn(mClosedHash.get(), *candidate)) {
        foundClosed = true;
        return closed;
    }
    return candidate;
}

bool AStar::ensureNeighbourBuffers(int count) {
    // Fills just the empty slots, so candidates not taken up in the last round are used again.
    for (int i = 0; i < count; ++i)
        if (!mNeighbours[i] && !(mNeighbours[i] = getNewNode()))
            return false;
    return true;
}

bool AStar::search(AStarType& kind) {
    bool timedOut = false;
    // In the steady clock's seconds this budget is about 115 days, so in practice the search ends
    // by itself.
    return performSearch(kind, false, timedOut, 10000000.0);
}

bool AStar::performSearch(AStarType& kind, bool resume, bool& timedOut, const double& budget) {
    timedOut = false;
    const double deadline = timeNow() + budget;
    if (!mOpenHash || !mClosedHash)
        return false;
    if (!resume) {
        // The copy lets callers set up their shared kind for something else while this search is
        // suspended.
        mKind.reset(kind.clone());
        restoreLists();
        mGoalNode = mKind ? getNewNode() : nullptr;
        mStartNode = mGoalNode ? getNewNode() : nullptr;
        if (!mStartNode) {
            mKind.reset();
            restoreLists();
            return false;
        }
        mKind->getGoalNode(*mGoalNode);
        mGoalNode->g = mGoalNode->h = mGoalNode->f = 0;
        mGoalNode->parent = nullptr;
        mKind->getStartNode(*mStartNode);
        mStartNode->g = 0;
        mStartNode->h = mKind->distanceEstimateToGoal(mStartNode->position);
        mStartNode->f = mStartNode->h;
        mStartNode->parent = nullptr;
        // Set on a fresh start and carried through resumed slices, so slicing does not buy more
        // iterations. The count is lowered before it is tested: a limit of 5 allows 4 nodes to be
        // taken.
        mIterationsLeft = std::min(mKind->getMaxIterations(), kNodeLimit);
        mNeighbourCount = std::clamp(mKind->getMaxNeighbours(), 0, AStarType::kNeighbourBuffers);
        pushOnOpenList(mStartNode);
    } else if (!mKind || !mSuspended) {
        return false;
    }
    mSuspended = false;
    bool found = false;
    SearchNode* taken = nullptr;
    const int buffers = std::clamp(mKind->getMaxNeighbours(), 0, AStarType::kNeighbourBuffers);
    for (;;) {
        // Tested before a node is taken, so a suspended search has its whole state in the lists
        // and loses no work.
        if (timeNow() >= deadline) {
            mSuspended = true;
            break;
        }
        if (mOpen.size() == 0 || --mIterationsLeft <= 0)
            break;
        SearchNode* top = popFromOpenList();
        taken = top;
        if (mKind->isGoal(*top)) {
            found = true;
            break;
        }
        // Running out of nodes ends the search as a failure.
        if (!ensureNeighbourBuffers(buffers))
            break;
        mNeighbourCount = std::clamp(mKind->newPositionsAndCosts(*top, mNeighbours, mCosts), 0, buffers);
        for (int i = 0; i < mNeighbourCount; ++i) {
            SearchNode* candidate = mNeighbours[i];
            bool open = false, closed = false;
            SearchNode* node = getNode(candidate, open, closed);
            const int g = addCost(top->g, mCosts[i]);
            // An equal cost takes the new way.
            if ((open || closed) && node->g < g)
                continue;
            node->parent = top;
            node->g = g;
            node->h = candidate->h;
            node->f = clampedSum(double(g) + double(candidate->h));
            node->tag = candidate->tag;
            if (node == candidate) {
                // The node now belongs to the open list, so its slot is emptied or the next round
                // would overwrite it.
                mNeighbours[i] = nullptr;
                pushOnOpenList(node);
            } else if (closed) {
                // A closed node reached as cheaply or better is opened again, so that its own
                // neighbours are reconsidered with the new g.
                popFromClosedList(node);
                pushOnOpenList(node);
            } else {
                mOpen.notify(node);
            }
        }
        pushOnClosedList(top);
    }
    // A slice that ran out of time before taking a node keeps the last node of the slice before.
    if (taken)
        mLastNode = taken;
    if (mSuspended) {
        timedOut = true;
        return true;
    }
    mKind.reset();
    // The lists stay in place after a success, because makePath and makeFillPath still need them;
    // a failure gives the nodes back.
    if (found)
        return true;
    restoreLists();
    return false;
}

}  // namespace quor::gw::ai
